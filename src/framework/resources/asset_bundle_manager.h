/// The one bundle manager: reads the two manifests at start-up, then finds, opens and remembers
/// the bundles that assets and scenes come from. Main thread only.
///
/// An open bundle sits in one of three tables. A permanent one stays. Any other is temporary until
/// the load that opened it ends, and is then unloaded or, without `unloadAssetBundle`, cached. A
/// bundle that could not be opened is remembered in the same way, and not tried again meanwhile.
#pragma once

#include "engine/assets/bundle.h"
#include "engine/scene/scene_manager.h"
#include "framework/objects/singletons.h"
#include "framework/resources/common.h"
#include "framework/resources/resources_packages.h"
#include "framework/startup/app_initializer.h"

namespace Zandrel::Orvo::AssetBundleManager {

using BundleHandle = std::shared_ptr<Engine::Bundle>;
using BundleRequest = std::shared_ptr<Engine::Loading<Engine::Bundle>>;
using AssetRequest = std::shared_ptr<Engine::Loading<Engine::Asset>>;

enum class TaskState { Initial, Running, Done, Cancelled, Failed };

class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    /// Lets localized audio bundles come from language splits.
    static inline bool EnableGoogleBundle = false;

    int Version() const { return version; }
    bool IsReady() const { return isReady; }
    emErrorCode ErrorCode() const { return errorCode; }
    bool IsFailed() const { return errorCode != emErrorCode::None; }
    /// Both are null until the first launch has ended.
    const std::shared_ptr<ResourcesManifest>& GetResourcesManifest() const { return manifest; }
    const std::shared_ptr<ResourcesPackages>& GetResourcesPackages() const { return packages; }

    /// Both set `ErrorCode`; the second logs the text.
    std::string ErrorStr(emErrorCode code, std::string_view message);
    void Error(emErrorCode code, std::string_view message);

    // Launching.
    void LaunchPre();
    void LaunchSync();
    Engine::Routine LaunchNotAnd();
    Engine::Routine LaunchAnd();
    /// Starts the platform's launch, which runs for as long as `owner` lives.
    std::shared_ptr<const TaskState> StartLaunch(Engine::Ref<Engine::Object> owner);
    /// False while a launch is running.
    bool Relaunch();
    void ShutDown() { UnloadAllAssetBundle(true); }
    bool WaitForLaunch() const { return IsReady() || IsFailed(); }
    /// Installs those that are given and differ from the installed ones.
    void RefreshConfig(std::shared_ptr<ResourcesManifest> newManifest,
                       std::shared_ptr<ResourcesPackages> newPackages);

    // Loading. A failure is logged, and answers null or false.
    BundleHandle LoadAssetBundle(const std::string& bundleName);
    BundleHandle LoadAssetBundleAndDependencies(const std::string& bundleName);
    BundleHandle GetAssetBundleByName(const std::string& bundleName) {
        return LoadAssetBundleAndDependencies(bundleName);
    }
    /// Null for a bundle that is in a table. The caller records the result with `AddAssetBundle`.
    BundleRequest LoadAssetBundleAsync(const std::string& bundleName);
    /// The same, but also loads and records its dependencies.
    BundleRequest GetAssetBundleAsyncByName(const std::string& bundleName);
    void AddAssetBundle(const std::string& bundleName, BundleHandle bundle);

    /// The answer stays valid whatever the flags say.
    std::shared_ptr<Engine::Asset> LoadAsset(const Engine::AssetKind& kind,
                                             const std::string& asset, bool unloadAssetBundle,
                                             bool unloadAllLoadedObjects);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& asset, bool unloadAssetBundle,
                                 bool unloadAllLoadedObjects) {
        return std::static_pointer_cast<T>(LoadAsset(Engine::AssetKind::Of<T>(), asset,
                                                     unloadAssetBundle, unloadAllLoadedObjects));
    }
    /// Asynchronous loads leave their bundles in the temporary table.
    AssetRequest LoadAssetAsync(const Engine::AssetKind& kind, const std::string& asset);
    bool LoadScene(const std::string& sceneName, Engine::LoadMode mode, bool unloadAssetBundle,
                   bool unloadAllLoadedObjects);
    std::shared_ptr<Engine::SceneLoad> LoadSceneAsync(const std::string& sceneName,
                                                      Engine::LoadMode mode);

    // Unloading.
    void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
    void UnloadAssetBundleCache(bool unloadAllLoadedObjects);
    void UnloadAssetBundlePermanent(bool unloadAllLoadedObjects);
    void UnloadAssetBundleTemporary(bool unloadAllLoadedObjects);
    /// All but the temporary ones.
    void UnloadAllAssetBundle(bool unloadAllLoadedObjects);
    void SaveAssetBundleToCache();
    void DisposeAssetBundleTemporary(bool unloadAssetBundle, bool unloadAllLoadedObjects);
    Engine::Routine WaitUnloadAssetBundleCacheFor(Engine::PointsAtFinishing auto operation) {
        const Engine::Ref self(this);
        co_await operation;
        if (self) UnloadAssetBundleCache(false);
    }

    // Queries. All but the last answer false or nothing until the manager is ready.
    bool IsExist(const std::string& bundleName) const;
    /// An unknown package counts as present.
    bool IsExistPackage(const std::string& packageName) const;
    bool IsExistPackage(const Names& packageNames) const;
    /// Unlike a load, these two take the path as it is, so it must be in lower case.
    bool IsAssetExist(const std::string& asset) const;
    std::optional<Names> FindAllAssetBundleNameByAsset(const std::string& asset) const;
    bool IsSceneExist(const std::string& sceneName) const;
    std::optional<std::string> FindAssetBundleNameByScene(const std::string& sceneName) const;
    std::optional<Names> FindAllAssetBundleFilesNameByPackage(const std::string& packageName) const;
    /// Opens the bundle, and leaves it in its table.
    std::optional<Names> FindAllAssetNames(const std::string& bundleName);

protected:
    void OnAwake() override;
    void OnDestroying() override { ShutDown(); }

private:
    using Table = std::map<std::string, BundleHandle>;
    struct Launch;

    void Install(const Launch& launch);
    Engine::Routine CopyMissingBundles();

    Table* TableOf(const std::string& bundleName);
    BundleHandle OpenFile(const ResourcesManifest::BundleEntry& entry) const;
    /// The first of the asset's bundles that loads, with its name.
    std::pair<std::string, BundleHandle> LoadBundleOfAsset(const std::string& path);
    bool LoadBundleOfScene(const std::string& bundleName);

    int version = 0;
    bool isReady = false;
    emErrorCode errorCode = emErrorCode::None;
    std::shared_ptr<ResourcesManifest> manifest;
    std::shared_ptr<ResourcesPackages> packages;
    Table permanent;
    Table cache;
    Table temporary;
};

/// Creates the manager at start-up and launches it.
class AssetBundleManagerInitializer : public IAppAsyncInitializer, public Engine::Object {
public:
    static void Describe(Engine::TypeBuilder<AssetBundleManagerInitializer>& type);

    void Initialize() override;
    /// Also after a failure: ask the manager whether it is ready.
    bool Done() const override { return !task || *task > TaskState::Running; }

private:
    std::shared_ptr<const TaskState> task;
};

} // namespace Zandrel::Orvo::AssetBundleManager
