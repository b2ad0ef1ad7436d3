/*
 * Reads the bundle manifest and answers questions about it: which bundles hold an asset or a
 * scene, what a bundle needs and how big it is. Loading fills Data and then derives two lookup
 * tables from it, so code that changes the bundles in Data by hand leaves the tables behind.
 * Queries about a bundle go straight to Data, while those that start from an asset or a scene go
 * through the tables. Saving writes Data alone, as the tables can be derived again.
 */
#include "framework/resources/resources_manifest.h"

#include "framework/resources/bundle_json.h"
#include "framework/resources/common.h"
#include "framework/resources/file_helper.h"

#include <fmt/format.h>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

// Copies the value out, so the result outlives a later rebuild of the table.
template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

void ResourcesManifestData::BundleEntry::Describe(Engine::TypeBuilder<BundleEntry>& type) {
    type.Field("AssetBundleName", &BundleEntry::AssetBundleName)
        .Field("Assets", &BundleEntry::Assets)
        .Field("Scenes", &BundleEntry::Scenes)
        .Field("Dependencies", &BundleEntry::Dependencies)
        .Field("IsExternalBundle", &BundleEntry::IsExternalBundle)
        .Field("HashCode", &BundleEntry::HashCode)
        .Field("VersionCode", &BundleEntry::VersionCode)
        .Field("Size", &BundleEntry::Size)
        .Field("CompressSize", &BundleEntry::CompressSize)
        .Field("IsCompress", &BundleEntry::IsCompress)
        .Field("IsNative", &BundleEntry::IsNative)
        .Field("IsPermanent", &BundleEntry::IsPermanent)
        .Field("Md5", &BundleEntry::Md5);
}

void ResourcesManifestData::SceneEntry::Describe(Engine::TypeBuilder<SceneEntry>& type) {
    type.Field("SceneLevelName", &SceneEntry::SceneLevelName)
        .Field("ScenePath", &SceneEntry::ScenePath)
        .Field("IsExternalScene", &SceneEntry::IsExternalScene);
}

void ResourcesManifestData::Describe(Engine::TypeBuilder<ResourcesManifestData>& type) {
    type.Field("Version", &ResourcesManifestData::Version)
        .Field("AssetBundles", &ResourcesManifestData::AssetBundles)
        .Field("Scenes", &ResourcesManifestData::Scenes);
}

std::string ResourcesManifestData::BundleEntry::AssetBundleNameWithVersion() const {
    return fmt::format("{}_{}", AssetBundleName, VersionCode);
}

bool ResourcesManifest::Load(const std::string& fileFullName) {
    Md5String = FileHelper::GetMd5(fileFullName);
    if (!AssetBundleJsonReader::ReadFromFile(Data, fileFullName)) return false;
    BuildTables();
    return true;
}

bool ResourcesManifest::LoadFromBytes(ByteSpan bytes) {
    Md5String = FileHelper::ToMd5(bytes);
    const bool isRead = AssetBundleJsonReader::ReadFromBytes(Data, bytes);
    // Runs even after a failed read, so that the tables match whatever Data holds by then.
    BuildTables();
    return isRead;
}

bool ResourcesManifest::Save(const std::string& fileFullName) const {
    return AssetBundleJsonWriter::WriteToFile(Engine::Value::View(Data), fileFullName);
}

void ResourcesManifest::BuildTables() {
    AssetTable.clear();
    SceneTable.clear();
    // The map is emptied and refilled with the accepted entries only. A rejected bundle is thus
    // missing from Data as well as from the tables: Find returns null for it, and Save does not
    // write it.
    for (auto& [name, entry] : std::exchange(Data.AssetBundles, {})) {
        if (!Common::IsSafeName(entry.AssetBundleName)) continue;
        // An asset may lie in several bundles: if "a" and then "b" list it, its names are {"a",
        // "b"}, in the manifest's order.
        for (const auto& asset : entry.Assets) AssetTable[asset].push_back(entry.AssetBundleName);
        // Unlike the assets, a scene gets one bundle: emplace leaves an existing key alone, so
        // with "a" before "b" the answer stays "a".
        for (const auto& scene : entry.Scenes) SceneTable.emplace(scene, entry.AssetBundleName);
        // Must come last, since the move empties the entry that the two loops above read.
        Data.AssetBundles.emplace(name, std::move(entry));
    }
}

// The match is exact and the manifest lists assets in lower case, so the caller has to lower the
// path first.
std::optional<Names> ResourcesManifest::GetAllAssetBundleName(const std::string& asset) const {
    return Lookup(AssetTable, asset);
}

// An unknown bundle gives the same empty list as one without dependencies; use Find to tell them
// apart.
Names ResourcesManifest::GetAllDependencies(const std::string& bundleName) const {
    const BundleEntry* entry = Find(bundleName);
    return entry ? entry->Dependencies : Names();
}

std::optional<std::string>
ResourcesManifest::GetAssetBundleNameByScene(const std::string& scenePath) const {
    return Lookup(SceneTable, scenePath);
}

// Takes two steps, from level name to scene path and from path to bundle. The result is empty if
// either is unknown.
std::optional<std::string>
ResourcesManifest::GetAssetBundleNameBySceneLevelName(const std::string& levelName) const {
    const SceneEntry* scene = FindScene(levelName);
    return scene ? GetAssetBundleNameByScene(scene->ScenePath) : std::nullopt;
}

bool ResourcesManifest::IsPermanent(const std::string& bundleName) const {
    const BundleEntry* entry = Find(bundleName);
    return entry && entry->IsPermanent;
}

// An unknown bundle counts as 0, so it adds nothing to a sum of sizes.
std::int64_t ResourcesManifest::GetAssetBundleSize(const std::string& bundleName) const {
    const BundleEntry* entry = Find(bundleName);
    return entry ? entry->Size : 0;
}

std::int64_t ResourcesManifest::GetAssetBundleCompressSize(const std::string& bundleName) const {
    const BundleEntry* entry = Find(bundleName);
    return entry ? entry->CompressSize : 0;
}

} // namespace Zandrel::Orvo::AssetBundleManager
