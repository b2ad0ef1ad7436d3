/*
 * Registers static wrappers by name and forwards each call to the manager that
 * `AssetBundleManager::Ins()` returns at that moment, so the wrappers keep no state of their own.
 * Loads arrive with a runtime type, which a fixed table turns into the asset kind the manager
 * wants and, for a synchronous load, into a function that wraps the result as a typed pointer.
 * Const queries mostly go through one helper that supplies the empty answer. Calls that may change
 * the manager fetch it themselves and test it for null first.
 */
#include "framework/resources/asset_bundle_manager_uni_api.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using Engine::Type;
using Engine::Value;
using Api = AssetBundleManagerUniApi;

/// A kind of asset that can be asked for with a type argument.
struct NamedKind {
    template <class T>
    static NamedKind Of() {
        // Both `T` and `shared_ptr<T>` lead to the same row, so a caller may name either form.
        return {{&Engine::TypeOf<T>(), &Engine::TypeOf<std::shared_ptr<T>>()},
                Engine::AssetKind::Of<T>(),
                [](std::shared_ptr<Engine::Asset> asset) {
                    // The cast is unchecked. It holds because the asset was loaded with the kind
                    // from this same row, so `kind` and `box` must stay paired.
                    return Value(std::static_pointer_cast<T>(asset));
                }};
    }

    // Compared by address in `KindOf`, not by name.
    std::array<const Type*, 2> types;
    Engine::AssetKind kind;
    Value (*box)(std::shared_ptr<Engine::Asset>);
};

const NamedKind& KindOf(const Type* type) {
    // Static, because `KindOf` hands out references into it. A new kind of asset needs a row here
    // before it can be loaded by type.
    static const std::array kKinds = {NamedKind::Of<Engine::AudioClip>(),
                                      NamedKind::Of<Engine::Template>(),
                                      NamedKind::Of<Engine::TextAsset>()};
    for (const NamedKind& each : kKinds) {
        if (std::ranges::count(each.types, type) > 0) return each;
    }
    // A null type matches no row and ends here as well.
    throw Engine::ArgumentError("bundles hold no assets of that type");
}

// `Params` and `Args` are deduced apart, so an argument need not have the exact parameter type of
// the query. Only const member functions fit.
template <class Result, class... Params, class... Args>
Result Ask(Result (AssetBundleManager::*query)(Params...) const, const Args&... args) {
    const auto manager = AssetBundleManager::Ins();
    // `Result()` is false for a bool and an empty optional for a list of names.
    return manager ? (*manager.*query)(args...) : Result();
}

/// The facade finds a method by its number of arguments, so each default needs a form of its own.
template <auto Load>
void AddLoadForms(Engine::TypeBuilder<Api>& type, const char* name) {
    using Path = const std::string&;
    // The plus sign turns the lambda into a plain function pointer. With only a path both flags
    // are true; with a path and false, the call becomes `Load(t, path, false, true)`.
    type.Method(
        name, +[](const Type* t, Path path) { return Load(t, path, true, true); }, 1);
    type.Method(
        name, +[](const Type* t, Path path, bool unload) { return Load(t, path, unload, true); },
        1);
    type.Method(name, Load, 1);
}

} // namespace

void Api::Describe(Engine::TypeBuilder<Api>& type) {
    AddLoadForms<&LoadAsset>(type, "LoadAsset");
    AddLoadForms<&LoadAssetAsync>(type, "LoadAssetAsync");
    // `CheckPackageExists` has two overloads, so each of its entries needs a cast to say which one
    // it means.
    type.Method("IsReady", &IsReady)
        .Method("CheckBundleExists", &CheckBundleExists)
        .Method("CheckPackageExists", static_cast<bool (*)(const Names&)>(&CheckPackageExists))
        .Method("CheckPackageExists",
                static_cast<bool (*)(const std::string&)>(&CheckPackageExists))
        .Method("IsAssetExists", &IsAssetExists)
        .Method("FindAllAssetNames", &FindAllAssetNames)
        .Method("FindAllAssetBundleNameByAsset", &FindAllAssetBundleNameByAsset)
        .Method("UnloadAllAssetBundle", &UnloadAllAssetBundle)
        .Method("UnloadAssetBundleCache", &UnloadAssetBundleCache)
        .Method("UnloadAssetBundle", &UnloadAssetBundle);
}

bool Api::IsReady() { return Ask(&AssetBundleManager::IsReady); }

Value Api::LoadAsset(const Type* type, const std::string& asset, bool unloadAssetBundle,
                     bool unloadAllLoadedObjects) {
    // Looked up before the manager, so an unsupported type throws even when there is no manager.
    // `LoadAssetAsync` looks it up only once it has one.
    const NamedKind& named = KindOf(type);
    const auto manager = AssetBundleManager::Ins();
    // A null asset is boxed too, so the caller gets a null pointer of the requested type.
    return named.box(
        manager ? manager->LoadAsset(named.kind, asset, unloadAssetBundle, unloadAllLoadedObjects)
                : nullptr);
}

AssetRequest Api::LoadAssetAsync(const Type* type, const std::string& asset, bool, bool) {
    const auto manager = AssetBundleManager::Ins();
    return manager ? manager->LoadAssetAsync(KindOf(type).kind, asset) : nullptr;
}

bool Api::CheckBundleExists(const std::string& assetBundleName) {
    return Ask(&AssetBundleManager::IsExist, assetBundleName);
}

bool Api::CheckPackageExists(const Names& packageNames) {
    // `IsReady` is false without a manager, so the second `Ins()` is not dereferenced then. Once
    // the manager is ready, an empty list answers true.
    return IsReady() && AssetBundleManager::Ins()->IsExistPackage(packageNames);
}

bool Api::CheckPackageExists(const std::string& packageName) {
    return CheckPackageExists(Names{packageName});
}

bool Api::IsAssetExists(const std::string& asset) {
    return Ask(&AssetBundleManager::IsAssetExist, asset);
}

std::optional<Names> Api::FindAllAssetNames(const std::string& assetBundleName) {
    const auto manager = AssetBundleManager::Ins();
    // This query may open the bundle and is therefore not const, which is why it cannot go through
    // `Ask`.
    return manager ? manager->FindAllAssetNames(assetBundleName) : std::nullopt;
}

std::optional<Names> Api::FindAllAssetBundleNameByAsset(const std::string& asset) {
    return Ask(&AssetBundleManager::FindAllAssetBundleNameByAsset, asset);
}

void Api::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
    const auto manager = AssetBundleManager::Ins();
    if (manager) manager->UnloadAllAssetBundle(unloadAllLoadedObjects);
}

void Api::UnloadAssetBundleCache(bool unloadAllLoadedObjects) {
    const auto manager = AssetBundleManager::Ins();
    if (manager) manager->UnloadAssetBundleCache(unloadAllLoadedObjects);
}

void Api::UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    const auto manager = AssetBundleManager::Ins();
    if (manager) manager->UnloadAssetBundle(assetBundleName, unloadAllLoadedObjects);
}

} // namespace Zandrel::Orvo::AssetBundleManager
