/// A bundle is a zip file of assets, named by their lower-case paths. Its entries are only ever
/// read into memory, so no name inside it can reach the file system.
#pragma once

#include "engine/assets/assets.h"

#include <map>
#include <typeindex>

namespace Engine {

/// Something being loaded in the background. Routines can await it.
template <class T>
struct Loading {
    bool isDone = false;
    /// Null when it could not be loaded.
    std::shared_ptr<T> result;

    bool IsDone() const { return isDone; }
};

/// What to load, for code that is not a template.
struct AssetKind {
    template <class T>
    static AssetKind Of() {
        AssetKind kind{typeid(T), {""}, [](const AssetFile& file) -> std::shared_ptr<Asset> {
                           return T::Load(file);
                       }};
        if constexpr (requires { T::kExtensions; }) {
            kind.extensions.assign(T::kExtensions.begin(), T::kExtensions.end());
        }
        return kind;
    }

    std::type_index type;
    std::vector<std::string_view> extensions;
    Assets::Detail::Loader loader;
};

class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    struct Entry {
        std::string path;
        std::string bytes;
    };
    class Archive;

    /// Null when the file is absent, or damaged, which is logged. The bundle's scenes become known
    /// to the scene manager under their file names.
    static std::shared_ptr<Bundle> Open(const std::string& path);
    static std::shared_ptr<Loading<Bundle>> OpenAsync(const std::string& path);
    /// Writes a bundle file; the same entries always give the same bytes. Throws when it cannot.
    static void Write(const std::string& path, const std::vector<Entry>& entries);

    explicit Bundle(std::shared_ptr<Archive> archive);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    /// Every open bundle forgets the assets that nobody but it holds; true when any went.
    /// `Assets::ReleaseUnused` calls this: a bundle stays open from visit to visit, and would
    /// otherwise keep every sound and picture that any visit asked of it.
    static bool ReleaseUnused();

    std::vector<std::string> AssetNames() const;

    /// `name` is a path or a bare file name, with or without extension, in any letter case. Null
    /// when there is no such asset, or it is damaged, which is logged. The bundle keeps what it has
    /// loaded, and answers it again, until `Assets::ReleaseUnused` finds that nobody else holds it.
    std::shared_ptr<Asset> Load(const AssetKind& kind, const std::string& name);
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), name));
    }
    /// Null when there is no such asset. The load goes on even if the bundle is unloaded.
    std::shared_ptr<Loading<Asset>> LoadAsync(const AssetKind& kind, const std::string& name);

    /// Lets an asset outlive `Unload(true)`.
    void Disown(const std::shared_ptr<Asset>& asset);
    /// Afterwards nothing loads from the bundle. What was loaded stays usable, unless
    /// `withLoadedObjects` is set.
    void Unload(bool withLoadedObjects);

private:
    const AssetFile* FindFile(const AssetKind& kind, const std::string& name) const;
    std::shared_ptr<Asset> MakeAsset(const AssetKind& kind, const AssetFile& file);

    /// By lower-case path.
    std::map<std::string, AssetFile> files;
    Assets::Detail::LoadedAssets loaded;
};

} // namespace Engine
