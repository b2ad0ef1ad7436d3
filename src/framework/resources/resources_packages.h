/// "ResourcesPackage.cfg": groups of bundles, scenes, assets and loose files that are downloaded
/// together.
#pragma once

#include "framework/resources/resources_manifest.h"

namespace Zandrel::Orvo::AssetBundleManager {

enum class emPackAssetType { AssetBundle, File, NormalAsset };
void Describe(Engine::TypeBuilder<emPackAssetType>& type);

/// The fields' names are the file's keys.
struct ResourcesPackagesData {
    struct AssetData {
        static void Describe(Engine::TypeBuilder<AssetData>& type);

        AssetData() = default;
        AssetData(std::string name, bool isAssetBundle, bool isScene, emPackAssetType type,
                  std::int64_t size);

        std::string Name;
        bool IsAssetBundle = false;
        bool IsScene = false;
        emPackAssetType AssetType = emPackAssetType::AssetBundle;
        std::int64_t Size = 0;
    };

    struct Package {
        static void Describe(Engine::TypeBuilder<Package>& type);

        std::string Name;
        OrderedMap<std::string, AssetData> AssetsAndBundles;
        bool IsExternalPackage = false;
    };

    static void Describe(Engine::TypeBuilder<ResourcesPackagesData>& type);

    OrderedMap<std::string, Package> Packages;
};

/// One file to download, named from the bundle folder.
struct AssetDownloadItem {
    std::string Name;
    std::int64_t Size = 0;
    bool IsCompress = false;

    bool operator==(const AssetDownloadItem&) const = default;
};

class ResourcesPackages {
public:
    ResourcesPackagesData Data;
    /// Of the bytes that it was read from.
    std::string Md5String;

    bool Load(const std::string& fileFullPath);
    bool LoadFromBytes(ByteSpan bytes);
    bool Save(const std::string& fileFullPath) const;

    const ResourcesPackagesData::Package* Find(const std::string& packageName) const {
        return Data.Packages.Find(packageName);
    }
    /// The bundles that hold the package's items; nothing when there are none.
    std::optional<Names> FindAssetBundles(const std::string& packageName,
                                          const ResourcesManifest& manifest) const;
    /// Its bundles that do not ship with the game, then its loose files.
    std::vector<AssetDownloadItem> FindDownloadFullNames(const std::string& packageName,
                                                         const ResourcesManifest* manifest) const;
};

} // namespace Zandrel::Orvo::AssetBundleManager
