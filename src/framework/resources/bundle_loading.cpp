/// The half of `AssetBundleManager` that loads, unloads and answers what is there.
#include "engine/core/log.h"
#include "framework/platform/basic_entry.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/google_bundle_extension.h"
#include "framework/routines/behaviour_extension.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

namespace Log = Engine::Log;

// Native entries lie in the packaged folder, the others in the download folder. The file name
// carries the version, while the bundle tables are keyed by the plain name.
std::string FileOf(const ResourcesManifest::BundleEntry& entry) {
    const std::string file = entry.AssetBundleNameWithVersion();
    return entry.IsNative ? Common::GetInitialFileFullName(file) : Common::GetFileFullName(file);
}

void WarnOfDependency(const std::string& bundleName, const std::string& dependency) {
    Log::Warning(bundleName + "'s Dependencie AssetBundle can't find. Name is " + dependency + "!");
}

void UnloadAll(std::map<std::string, BundleHandle>& table, bool withLoadedObjects) {
    // The table is emptied before the first bundle is unloaded, so anything that looks at it
    // meanwhile finds no half-unloaded entries.
    for (const auto& [name, bundle] : std::exchange(table, {})) {
        // Tables can hold null handles, since `LoadAssetBundle` records failed opens too.
        if (bundle) bundle->Unload(withLoadedObjects);
    }
}

/// Runs a load; one that throws is logged and answers nothing.
template <class Load>
auto Attempt(const std::string& subject, Load load) -> decltype(load()) {
    // The return type of the lambda decides what nothing means: a null pointer for assets and
    // requests, false for `LoadScene`.
    try {
        return load();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("AssetBundleManager.LoadAsset is falid!{}{}\n{}",
                               subject.empty() ? "" : " ", subject, error.what()));
        return {};
    }
}

} // namespace

// Finds the table by name alone, so an entry with a null handle counts as present. If a name is in
// both the cache and the temporary table, the cache answers.
AssetBundleManager::Table* AssetBundleManager::TableOf(const std::string& bundleName) {
    for (Table* table : {&permanent, &cache, &temporary}) {
        if (table->contains(bundleName)) return table;
    }
    return nullptr;
}

BundleHandle AssetBundleManager::OpenFile(const ResourcesManifest::BundleEntry& entry) const {
    const std::string& name = entry.AssetBundleName;
    // A split bundle is tried only on Android, with the switch on and a fitting name. If it does
    // not load, control falls through to the ordinary file.
    if (EnableGoogleBundle && BasicEntry::IsAndroidPlatform() &&
        GoogleBundleExtension::IsPathValid(name)) {
        if (BundleHandle split = GoogleBundleExtension::LoadAssetBundleFromPath(name)) return split;
        Log::Info("google_bundle_load error: " + name);
        Log::Error("无法加载谷歌bundle文件，恢复成默认bundle加载方式");
    }
    BundleHandle bundle = Engine::Bundle::Open(FileOf(entry));
    if (!bundle) Log::Error(FileOf(entry) + " is error");
    return bundle;
}

BundleHandle AssetBundleManager::LoadAssetBundle(const std::string& bundleName) {
    if (!manifest) return nullptr;
    // May return null for a known name: a bundle that failed to open is not tried again until its
    // entry leaves the table.
    if (const Table* table = TableOf(bundleName)) return table->at(bundleName);
    const auto* entry = manifest->Find(bundleName);
    if (!entry) return nullptr;
    const BundleHandle bundle = OpenFile(*entry);
    // Stored even when null, which is what makes the lookup above remember failures.
    AddAssetBundle(bundleName, bundle);
    return bundle;
}

BundleHandle AssetBundleManager::LoadAssetBundleAndDependencies(const std::string& bundleName) {
    if (!manifest) return nullptr;
    // Dependencies are opened before the bundle itself. The first one that fails ends the load,
    // and those opened before it stay in their tables.
    for (const std::string& dependency : manifest->GetAllDependencies(bundleName)) {
        if (LoadAssetBundle(dependency)) continue;
        WarnOfDependency(bundleName, dependency);
        return nullptr;
    }
    return LoadAssetBundle(bundleName);
}

BundleRequest AssetBundleManager::LoadAssetBundleAsync(const std::string& bundleName) {
    // Null has several meanings here: no manifest, a name already in a table, an unknown name or,
    // further down, a file that is not there. A caller that cares must look in the tables first,
    // as `GetAssetBundleAsyncByName` does.
    const auto* entry = manifest && !TableOf(bundleName) ? manifest->Find(bundleName) : nullptr;
    if (!entry) return nullptr;
    const std::string file = FileOf(*entry);
    if (ZanFileUtil::IsFileExists(file)) return Engine::Bundle::OpenAsync(file);
    Log::Error(file + " is error");
    return nullptr;
}

// Starts one request for each dependency that is not loaded and then one for the bundle. The
// request returned covers the bundle alone: it does not wait for the dependencies, and nothing
// here puts its result in a table.
BundleRequest AssetBundleManager::GetAssetBundleAsyncByName(const std::string& bundleName) {
    if (!manifest) return nullptr;
    for (const std::string& dependency : manifest->GetAllDependencies(bundleName)) {
        // The handle is tested as well as the name. A dependency recorded as null goes on to
        // `LoadAssetBundleAsync`, which refuses names already in a table, so the whole call ends
        // with the warning.
        if (const Table* table = TableOf(dependency); table && table->at(dependency)) continue;
        const BundleRequest request = LoadAssetBundleAsync(dependency);
        if (!request) {
            WarnOfDependency(bundleName, dependency);
            return nullptr;
        }
        BehaviourExtension::InvokeWaitForYieldInstruction(
            this, [this, dependency, request] { AddAssetBundle(dependency, request->result); },
            request);
    }
    return LoadAssetBundleAsync(bundleName);
}

void AssetBundleManager::AddAssetBundle(const std::string& bundleName, BundleHandle bundle) {
    // New bundles go to the permanent or the temporary table. The cache is filled only by
    // `SaveAssetBundleToCache`.
    Table& table = manifest && manifest->IsPermanent(bundleName) ? permanent : temporary;
    table[bundleName] = std::move(bundle);
}

std::pair<std::string, BundleHandle>
AssetBundleManager::LoadBundleOfAsset(const std::string& path) {
    // An asset may be listed in several bundles. They are tried in the manifest's order, and the
    // first that loads with its dependencies wins.
    for (const std::string& name : FindAllAssetBundleNameByAsset(path).value_or(Names())) {
        // The name goes back with the handle because `LoadAsset` needs it to find the table that
        // holds the bundle.
        if (BundleHandle bundle = LoadAssetBundleAndDependencies(name)) return {name, bundle};
    }
    return {};
}

std::shared_ptr<Engine::Asset> AssetBundleManager::LoadAsset(const Engine::AssetKind& kind,
                                                             const std::string& asset,
                                                             bool unloadAssetBundle,
                                                             bool unloadAllLoadedObjects) {
    // Lowered once and used both for the manifest lookup and for the load, so the caller's upper
    // or lower case does not matter.
    const std::string path = Text::ToLower(asset);
    // Leaves before any bundle is opened or disposed of, so asking for an unlisted asset does not
    // disturb the temporary table.
    if (!FindAllAssetBundleNameByAsset(path)) return nullptr;
    return Attempt(path, [&] {
        std::shared_ptr<Engine::Asset> loaded;
        if (const auto [name, bundle] = LoadBundleOfAsset(path); bundle) {
            if (EnableGoogleBundle && GoogleBundleExtension::IsPathValid(name)) {
                loaded = bundle->Load(kind, GoogleBundleExtension::ConvertLangByPath(path));
            }
            // The normal file, which stands in for a missing split, keeps the manifest's paths.
            if (!loaded) loaded = bundle->Load(kind, path);
            // Has to come before the dispose below, which empties the temporary table. A bundle in
            // the permanent table or the cache stays loaded, so its asset is not disowned.
            if (unloadAssetBundle && TableOf(name) == &temporary) bundle->Disown(loaded);
        }
        // Also runs when no asset was found, so dependencies opened for a failed load are unloaded
        // or cached like the others.
        DisposeAssetBundleTemporary(unloadAssetBundle, unloadAllLoadedObjects);
        return loaded;
    });
}

// Disposes of nothing, because the request still needs its bundle after the return. Bundles opened
// here stay in their tables until a later dispose or unload.
AssetRequest AssetBundleManager::LoadAssetAsync(const Engine::AssetKind& kind,
                                                const std::string& asset) {
    const std::string path = Text::ToLower(asset);
    return Attempt("", [&]() -> AssetRequest {
        const BundleHandle bundle = LoadBundleOfAsset(path).second;
        if (!bundle) return nullptr;
        AssetRequest request = bundle->LoadAsync(kind, path);
        if (!request) Log::Error(path + " is null");
        return request;
    });
}

bool AssetBundleManager::LoadBundleOfScene(const std::string& bundleName) {
    // `value_or("")` in the callers turns an unknown scene into an empty name, which ends here
    // without the warning.
    if (bundleName.empty()) return false;
    if (LoadAssetBundleAndDependencies(bundleName)) return true;
    Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle(" + bundleName + ")");
    return false;
}

bool AssetBundleManager::LoadScene(const std::string& sceneName, Engine::LoadMode mode,
                                   bool unloadAssetBundle, bool unloadAllLoadedObjects) {
    return Attempt("", [&] {
        // The scene is looked up only after its bundle has loaded. If either step fails, the
        // answer is false and the temporary table is left as it is.
        if (!LoadBundleOfScene(FindAssetBundleNameByScene(sceneName).value_or("")) ||
            !Engine::SceneManager::Exists(sceneName)) {
            return false;
        }
        Engine::SceneManager::Load(sceneName, mode);
        DisposeAssetBundleTemporary(unloadAssetBundle, unloadAllLoadedObjects);
        return true;
    });
}

// Like `LoadAssetAsync`, it keeps the bundles open, since the scene is still loading when this
// returns.
std::shared_ptr<Engine::SceneLoad> AssetBundleManager::LoadSceneAsync(const std::string& sceneName,
                                                                      Engine::LoadMode mode) {
    if (!isReady) return nullptr;
    return Attempt("", [&] {
        const std::string bundleName = FindAssetBundleNameByScene(sceneName).value_or("");
        Log::Info(bundleName);
        return LoadBundleOfScene(bundleName) ? Engine::SceneManager::LoadAsync(sceneName, mode)
                                             : nullptr;
    });
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName,
                                           bool unloadAllLoadedObjects) {
    Table* table = TableOf(bundleName);
    if (!table) return;
    // Taken out of the table before it is unloaded. `TableOf` has just found the name, so the
    // extracted node is not empty and `mapped` may be called.
    const BundleHandle bundle = table->extract(bundleName).mapped();
    if (bundle) bundle->Unload(unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAssetBundleCache(bool unloadAllLoadedObjects) {
    UnloadAll(cache, unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAssetBundlePermanent(bool unloadAllLoadedObjects) {
    UnloadAll(permanent, unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAssetBundleTemporary(bool unloadAllLoadedObjects) {
    UnloadAll(temporary, unloadAllLoadedObjects);
}

// Covers the cache and the permanent table. Temporary bundles are dealt with by
// `DisposeAssetBundleTemporary`.
void AssetBundleManager::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
    UnloadAssetBundleCache(unloadAllLoadedObjects);
    UnloadAssetBundlePermanent(unloadAllLoadedObjects);
}

void AssetBundleManager::SaveAssetBundleToCache() {
    // Of two bundles with one name, the cached one stays: its assets may be in use.
    cache.merge(temporary);
    // `merge` moves only names the cache lacks. With a in the cache and a and b in the temporary
    // table, b moves over and the second a stays behind to be unloaded here. False keeps the
    // objects already loaded from it.
    UnloadAssetBundleTemporary(false);
}

// Ends a load by either unloading the temporary bundles or moving them to the cache. The second
// flag matters only when they are unloaded.
void AssetBundleManager::DisposeAssetBundleTemporary(bool unloadAssetBundle,
                                                     bool unloadAllLoadedObjects) {
    if (unloadAssetBundle) {
        UnloadAssetBundleTemporary(unloadAllLoadedObjects);
    } else {
        SaveAssetBundleToCache();
    }
}

bool AssetBundleManager::IsExist(const std::string& bundleName) const {
    // `isReady` stands in for null checks on `manifest` and `packages` throughout these queries,
    // so it may be true only while both are set.
    const auto* entry = isReady ? manifest->Find(bundleName) : nullptr;
    // A native bundle counts as present without a look at the disk; any other needs its file in
    // the download folder.
    return entry && (entry->IsNative || ZanFileUtil::IsFileExists(FileOf(*entry)));
}

bool AssetBundleManager::IsExistPackage(const std::string& packageName) const {
    if (!isReady || packageName.empty()) return false;
    // True when each listed file is in the download folder, and so also when the list is empty.
    return std::ranges::all_of(packages->FindDownloadFullNames(packageName, manifest.get()),
                               [](const AssetDownloadItem& file) {
                                   return ZanFileUtil::IsFileExists(
                                       Common::GetFileFullName(file.Name));
                               });
}

bool AssetBundleManager::IsExistPackage(const Names& packageNames) const {
    return isReady && std::ranges::all_of(packageNames, [this](const std::string& name) {
               return IsExistPackage(name);
           });
}

bool AssetBundleManager::IsAssetExist(const std::string& asset) const {
    // One bundle that is present is enough, just as `LoadAsset` needs only one that loads.
    return std::ranges::any_of(FindAllAssetBundleNameByAsset(asset).value_or(Names()),
                               [this](const std::string& name) { return IsExist(name); });
}

std::optional<Names>
AssetBundleManager::FindAllAssetBundleNameByAsset(const std::string& asset) const {
    return isReady ? manifest->GetAllAssetBundleName(asset) : std::nullopt;
}

bool AssetBundleManager::IsSceneExist(const std::string& sceneName) const {
    return FindAssetBundleNameByScene(sceneName).has_value();
}

std::optional<std::string>
AssetBundleManager::FindAssetBundleNameByScene(const std::string& sceneName) const {
    return isReady ? manifest->GetAssetBundleNameBySceneLevelName(sceneName) : std::nullopt;
}

std::optional<Names>
AssetBundleManager::FindAllAssetBundleFilesNameByPackage(const std::string& packageName) const {
    return isReady ? packages->FindAssetBundles(packageName, *manifest) : std::nullopt;
}

std::optional<Names> AssetBundleManager::FindAllAssetNames(const std::string& bundleName) {
    // Opens the bundle without its dependencies if it is not loaded yet, and leaves it in its
    // table afterwards.
    const BundleHandle bundle = LoadAssetBundle(bundleName);
    return bundle ? std::optional(bundle->AssetNames()) : std::nullopt;
}

} // namespace Zandrel::Orvo::AssetBundleManager
