/// The bundle manager as the service facade reaches it, by name. Without a manager, every call
/// answers false or nothing.
#pragma once

#include "framework/resources/asset_bundle_manager.h"
#include "framework/uni_api/uni_api_attributes.h"

namespace Zandrel::Orvo::AssetBundleManager {

class AssetBundleManagerUniApi {
public:
    static constexpr Zandrel::Orvo::UniApi::UniApiModuleAttribute kModule{"AssetBundle",
                                                                          "资源包的加载与卸载"};

    static void Describe(Engine::TypeBuilder<AssetBundleManagerUniApi>& type);

    static bool IsReady();

    /// `type` is a kind of asset, or a shared pointer to one; the answer is that pointer.
    static Engine::Value LoadAsset(const Engine::Type* type, const std::string& asset,
                                   bool unloadAssetBundle = true,
                                   bool unloadAllLoadedObjects = true);
    /// The flags have no effect, since the asset is still loading when the call ends.
    static AssetRequest LoadAssetAsync(const Engine::Type* type, const std::string& asset,
                                       bool unloadAssetBundle = true,
                                       bool unloadAllLoadedObjects = true);

    static bool CheckBundleExists(const std::string& assetBundleName);
    static bool CheckPackageExists(const Names& packageNames);
    static bool CheckPackageExists(const std::string& packageName);
    static bool IsAssetExists(const std::string& asset);
    static std::optional<Names> FindAllAssetNames(const std::string& assetBundleName);
    static std::optional<Names> FindAllAssetBundleNameByAsset(const std::string& asset);

    static void UnloadAllAssetBundle(bool unloadAllLoadedObjects);
    static void UnloadAssetBundleCache(bool unloadAllLoadedObjects);
    static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects);
};

} // namespace Zandrel::Orvo::AssetBundleManager
