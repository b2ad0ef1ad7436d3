/// "ResourcesManifest.cfg": every bundle with its assets, scenes, dependencies and version.
#pragma once

#include "engine/reflect/type.h"
#include "framework/files/zan_file_util.h"
#include "framework/util/ordered_map.h"

namespace Zandrel::Orvo::AssetBundleManager {

using Names = std::vector<std::string>;

/// The fields' names are the file's keys.
struct ResourcesManifestData {
    struct BundleEntry {
        static void Describe(Engine::TypeBuilder<BundleEntry>& type);

        /// The bundle's file name: "ui/main_3".
        std::string AssetBundleNameWithVersion() const;

        std::string AssetBundleName;
        Names Assets; ///< In lower case.
        Names Scenes;
        Names Dependencies; ///< All that it needs: their own dependencies are not followed.
        bool IsExternalBundle = false;
        std::string HashCode;
        int VersionCode = 0;
        std::int64_t Size = 0;
        std::int64_t CompressSize = 0;
        bool IsCompress = false;
        bool IsNative = false; ///< Ships with the game, rather than being downloaded.
        bool IsPermanent = false;
        std::string Md5;
    };

    struct SceneEntry {
        static void Describe(Engine::TypeBuilder<SceneEntry>& type);

        std::string SceneLevelName;
        std::string ScenePath;
        bool IsExternalScene = false;
    };

    static void Describe(Engine::TypeBuilder<ResourcesManifestData>& type);

    int Version = 0;
    OrderedMap<std::string, BundleEntry> AssetBundles;
    OrderedMap<std::string, SceneEntry> Scenes;
};

class ResourcesManifest {
public:
    using BundleEntry = ResourcesManifestData::BundleEntry;
    using SceneEntry = ResourcesManifestData::SceneEntry;

    ResourcesManifestData Data;
    /// Asset path to the bundles that hold it, and scene path to the first that does.
    std::unordered_map<std::string, Names> AssetTable;
    std::unordered_map<std::string, std::string> SceneTable;
    /// Of the bytes that it was read from.
    std::string Md5String;

    /// A bundle whose name leads out of the bundle folders is left out.
    bool Load(const std::string& fileFullName);
    bool LoadFromBytes(ByteSpan bytes);
    bool Save(const std::string& fileFullName) const;

    BundleEntry* Find(const std::string& bundleName) { return Data.AssetBundles.Find(bundleName); }
    const BundleEntry* Find(const std::string& bundleName) const {
        return Data.AssetBundles.Find(bundleName);
    }
    const SceneEntry* FindScene(const std::string& levelName) const {
        return Data.Scenes.Find(levelName);
    }

    std::optional<Names> GetAllAssetBundleName(const std::string& asset) const;
    Names GetAllDependencies(const std::string& bundleName) const;
    std::optional<std::string> GetAssetBundleNameByScene(const std::string& scenePath) const;
    std::optional<std::string>
    GetAssetBundleNameBySceneLevelName(const std::string& levelName) const;

    bool IsPermanent(const std::string& bundleName) const;
    std::int64_t GetAssetBundleSize(const std::string& bundleName) const;
    std::int64_t GetAssetBundleCompressSize(const std::string& bundleName) const;

private:
    void BuildTables();
};

} // namespace Zandrel::Orvo::AssetBundleManager
