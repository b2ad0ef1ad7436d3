/// Content files, loaded by path ("hub/pool.glb") and shared until nobody holds them.
#pragma once

#include "engine/core/error.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Data;

/// What an asset is made from: a file of the content folder, or an entry of a bundle.
struct AssetFile {
    std::string path;
    /// What followed '#' in the path that was asked for: "wave" in "clips.glb#wave".
    std::string part;
    /// Set when the bytes do not come from the content folder.
    std::function<std::string()> source;

    /// These throw `ContentError`.
    std::string Read() const;
    Data ReadData() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    /// This file of the content folder, as one that cannot be read for `problem`; nothing for one
    /// that does not come from there.
    std::optional<UnreadableFile> Unreadable(const std::string& problem) const;

    /// The file's name without its folder and last extension.
    std::string Stem() const;
};

/// Base of everything loaded from content. A kind of asset has
///
///     static std::shared_ptr<T> Load(const AssetFile& file);
///
/// which throws when the file is damaged, and may list the endings of its files as
/// `static constexpr std::array kExtensions`, so that a built-in resource is found by kind. With
/// `static std::shared_ptr<T> FromData(const Data&)` a field may also hold one written in place.
class Asset {
public:
    virtual ~Asset() = default;

    std::string name;
};

/// A file's bytes as they are.
class TextAsset : public Asset {
public:
    static std::shared_ptr<TextAsset> Load(const AssetFile& file);

    std::string text;
};

namespace Assets {

/// Adds a folder to look in; later ones are searched first.
void AddRoot(const std::string& folder);
/// Where a content path lies on disk; nothing when it is absent or leads outside the roots.
std::optional<std::string> Locate(const std::string& path);
/// Every content path, sorted.
const std::vector<std::string>& List();
/// Forgets the assets that nobody else holds, here and in every open bundle.
void ReleaseUnused();

namespace Detail {
using Loader = std::shared_ptr<Asset> (*)(const AssetFile&);
using StandIn = std::shared_ptr<Asset> (*)();
std::shared_ptr<Asset> Load(const std::type_info& kind, const std::string& path, Loader loader,
                            StandIn standIn);

/// Loaded assets by kind and path. A null one could not be loaded, and stays known as such.
using LoadedAssets = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>;
/// Forgets the assets that nobody else holds. Those that share an owner, as the clips of one model
/// file do, go together once nobody but the cache holds any of them. True when any went.
bool ForgetUnheld(LoadedAssets& loaded);
} // namespace Detail

/// Throws `ContentError`, naming the file, when it is missing or damaged. A kind of asset that has
/// `static std::shared_ptr<T> StandIn()` answers that in place of a file of the package that is
/// damaged, which is logged once.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const Detail::Loader loader = [](const AssetFile& file) -> std::shared_ptr<Asset> {
        return T::Load(file);
    };
    Detail::StandIn standIn = nullptr;
    if constexpr (requires { T::StandIn(); }) {
        standIn = []() -> std::shared_ptr<Asset> { return T::StandIn(); };
    }
    return std::static_pointer_cast<T>(Detail::Load(typeid(T), path, loader, standIn));
}

} // namespace Assets

/// Built-in resources: the files below any "resources" folder of the content, by their path from
/// there, without extension and in any letter case ("DressBG/UI/0").
namespace Resources {

/// The content paths that a resource path stands for.
std::vector<std::string> Locate(const std::string& resource);

namespace Detail {
void ReportMissing(const std::string& resource);
/// Call it inside a catch block.
void ReportDamaged();

template <class T>
std::shared_ptr<T> Find(const std::string& resource, bool isNeeded) {
    for (const std::string& path : Locate(resource)) {
        if constexpr (requires { T::kExtensions; }) {
            bool fits = false;
            for (const auto& extension : T::kExtensions) fits = fits || path.ends_with(extension);
            if (!fits) continue;
        }
        try {
            return Assets::Load<T>(path);
        } catch (...) {
            if (isNeeded && UnreadableCause()) throw;
            Detail::ReportDamaged();
        }
    }
    return nullptr;
}
} // namespace Detail

/// For a resource that may well be absent: null when it is. A damaged one is logged.
template <class T>
std::shared_ptr<T> Find(const std::string& resource) {
    return Detail::Find<T>(resource, false);
}

/// As `Find`, but an absent resource is also reported as missing, and one that the package holds
/// but that cannot be read throws `ContentError` as `Assets::Load` does: its caller cannot do
/// without it.
template <class T>
std::shared_ptr<T> Load(const std::string& resource) {
    auto asset = Detail::Find<T>(resource, true);
    if (!asset) Detail::ReportMissing(resource);
    return asset;
}

} // namespace Resources

} // namespace Engine
