/*
 * Loads assets and scenes from the bundle manager, from the engine's built-in content, or from one
 * after the other, as the load pattern allows. For assets the header's template makes that choice
 * and calls the helpers here; for scenes one function makes both attempts and the other overloads
 * pass on to it. The manager is asked for at each call, so it may be created after the first one.
 */
#include "framework/resources/resources_manager.h"

#include "engine/core/log.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/file_helper.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo::AssetBundleManager {

std::shared_ptr<Engine::Asset> ResourcesManager::LoadFromBundle(const Engine::AssetKind& kind,
                                                                const std::string& asset) {
    if (const auto manager = AssetBundleManager::Ins()) {
        return manager->LoadAsset(kind, asset, true, false);
    }
    // Null lets the `All` pattern go on to the built-in resources, so this message does not mean
    // that the whole load failed.
    Engine::Log::Error("AssetBundleManager.LoadAsset is falid! " + Text::ToLower(asset) +
                       "\nThere is no bundle manager yet.");
    return nullptr;
}

std::string ResourcesManager::ResourcePathOf(const std::string& asset) {
    return FileHelper::AbsoluteToRelativePath(RESOURCES_LOCAL_DIRECTORY,
                                              FileHelper::GetPathWithoutExtension(asset));
}

bool SceneResourcesManager::LoadSceneAsync(Operation& operation, const std::string& sceneName,
                                           Loaded callback, Engine::LoadMode mode) {
    const emLoadPattern pattern = LoadPattern->SceneLoadPattern();
    const auto manager = AssetBundleManager::Ins();
    // Cleared first, so that a handle left from an earlier load cannot pass for a bundle hit
    // below.
    operation = nullptr;
    if (pattern != emLoadPattern::Original && manager) {
        operation = manager->LoadSceneAsync(sceneName, mode);
    }
    // Reached with `Original`, or with `All` when the bundles gave no operation; `AssetBundle`
    // never falls back.
    if (!operation && pattern != emLoadPattern::AssetBundle &&
        Engine::SceneManager::Exists(sceneName)) {
        operation = Engine::SceneManager::LoadAsync(sceneName, mode);
    }
    if (!operation) return false;
    // The callback is handed over only once a load has started, so it is not called after a false
    // result.
    CoroutineExecutor::Create(operation,
                              Engine::Unowned([callback, sceneName] { callback(sceneName); }));
    return true;
}

bool SceneResourcesManager::LoadSceneAsync(const std::string& sceneName, Loaded callback,
                                           Engine::LoadMode mode) {
    Operation operation;
    return LoadSceneAsync(operation, sceneName, std::move(callback), mode);
}

SceneResourcesManager::Operation SceneResourcesManager::LoadSceneAsync(const std::string& sceneName,
                                                                       Engine::LoadMode mode) {
    Operation operation;
    LoadSceneAsync(operation, sceneName, nullptr, mode);
    return operation;
}

} // namespace Zandrel::Orvo::AssetBundleManager
