/*
 * Hands the reflected classes of bundle loading to the engine's module in one call; a class left
 * out of the list is not registered here.
 */
#include "framework/resources/module.h"

#include "framework/resources/asset_bundle_manager_uni_api.h"
#include "framework/resources/bundle_json.h"
#include "framework/resources/google_bundle_extension.h"
#include "framework/resources/key_value_list.h"

namespace Zandrel::Orvo::AssetBundleManager {

void RegisterResources(Engine::Module& module) {
    module.Add<DefaultAssetBundleJsonReader, KeyValueList, AssetBundleManagerInitializer,
               AssetBundleManagerUniApi, GoogleBundleExtension>();
}

} // namespace Zandrel::Orvo::AssetBundleManager
