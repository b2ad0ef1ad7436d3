/*
 * Turns a package's name into the list of files to download for it. The package file only names
 * items; the manifest is needed to find the bundles behind scenes and assets, along with their
 * versions and sizes, so it must be loaded first. FindAssetBundles does the first step, and
 * FindDownloadFullNames builds on it, drops the bundles that ship with the game and appends the
 * loose files.
 */
#include "framework/resources/resources_packages.h"

#include "engine/core/log.h"
#include "framework/resources/bundle_json.h"
#include "framework/resources/common.h"
#include "framework/resources/file_helper.h"

namespace Zandrel::Orvo::AssetBundleManager {

void Describe(Engine::TypeBuilder<emPackAssetType>& type) {
    using enum emPackAssetType;
    type.Enumerator("AssetBundle", AssetBundle)
        .Enumerator("File", File)
        .Enumerator("NormalAsset", NormalAsset);
}

void ResourcesPackagesData::AssetData::Describe(Engine::TypeBuilder<AssetData>& type) {
    type.Field("Name", &AssetData::Name)
        .Field("IsAssetBundle", &AssetData::IsAssetBundle)
        .Field("IsScene", &AssetData::IsScene)
        .Field("AssetType", &AssetData::AssetType)
        .Field("Size", &AssetData::Size);
}

void ResourcesPackagesData::Package::Describe(Engine::TypeBuilder<Package>& type) {
    type.Field("Name", &Package::Name)
        .Field("AssetsAndBundles", &Package::AssetsAndBundles)
        .Field("IsExternalPackage", &Package::IsExternalPackage);
}

void ResourcesPackagesData::Describe(Engine::TypeBuilder<ResourcesPackagesData>& type) {
    type.Field("Packages", &ResourcesPackagesData::Packages);
}

// The flag outranks the type: with isAssetBundle true, a type of File is still stored as
// AssetBundle. With the flag false, the type is kept as given.
ResourcesPackagesData::AssetData::AssetData(std::string name, bool isAssetBundle, bool isScene,
                                            emPackAssetType type, std::int64_t size)
    : Name(std::move(name)), IsAssetBundle(isAssetBundle), IsScene(isScene),
      AssetType(isAssetBundle ? emPackAssetType::AssetBundle : type), Size(size) {}

bool ResourcesPackages::Load(const std::string& fileFullPath) {
    Md5String = FileHelper::GetMd5(fileFullPath);
    return AssetBundleJsonReader::ReadFromFile(Data, fileFullPath);
}

bool ResourcesPackages::LoadFromBytes(ByteSpan bytes) {
    Md5String = FileHelper::ToMd5(bytes);
    return AssetBundleJsonReader::ReadFromBytes(Data, bytes);
}

bool ResourcesPackages::Save(const std::string& fileFullPath) const {
    return AssetBundleJsonWriter::WriteToFile(Engine::Value::View(Data), fileFullPath);
}

std::optional<Names> ResourcesPackages::FindAssetBundles(const std::string& packageName,
                                                         const ResourcesManifest& manifest) const {
    const auto* package = Find(packageName);
    if (!package) return std::nullopt;
    Names bundles;
    // A linear search over a vector, rather than a set, keeps the bundles in the order in which
    // they are first met.
    const auto addOnce = [&](const std::string& name) {
        if (std::ranges::find(bundles, name) == bundles.end()) bundles.push_back(name);
    };
    for (const auto& [name, item] : package->AssetsAndBundles) {
        // The scene flag is tested first, so an item with both flags set is looked up as a scene
        // path and not taken as a bundle name.
        if (item.IsScene) {
            const std::string bundle = manifest.GetAssetBundleNameByScene(name).value_or("");
            if (!bundle.empty()) bundles.push_back(bundle);
        } else if (item.IsAssetBundle) {
            // Taken as it stands, without a look into the manifest; FindDownloadFullNames reports
            // the name if no such bundle exists.
            addOnce(name);
        } else {
            // Every bundle that holds the asset is added, not just the first. An item that the
            // manifest does not know, such as a loose file, adds nothing.
            std::ranges::for_each(manifest.GetAllAssetBundleName(name).value_or(Names()), addOnce);
        }
    }
    // An unknown package and one whose items lead to no bundle give the same empty result.
    return bundles.empty() ? std::nullopt : std::optional(bundles);
}

std::vector<AssetDownloadItem>
ResourcesPackages::FindDownloadFullNames(const std::string& packageName,
                                         const ResourcesManifest* manifest) const {
    std::vector<AssetDownloadItem> files;
    const auto* package = Find(packageName);
    // Without a manifest even the loose files are left out, though they do not depend on it.
    if (!package || !manifest) return files;
    for (const std::string& name : FindAssetBundles(packageName, *manifest).value_or(Names())) {
        const auto* entry = manifest->Find(name);
        if (!entry) {
            // A bundle that the manifest lacks is logged and skipped; the rest of the package is
            // still listed.
            Engine::Log::Error(name + " ---该assetbundle 不存在,请注意package 是否配置正确");
        } else if (!entry->IsNative) {
            // The size is that of the file as transferred: with Size 100, CompressSize 40 and
            // IsCompress set, 40 is listed. The name carries the version, so "ui/main" at version
            // 3 is fetched as "ui/main_3".
            files.push_back({entry->AssetBundleNameWithVersion(),
                             entry->IsCompress ? entry->CompressSize : entry->Size,
                             entry->IsCompress});
        }
    }
    for (const auto& [name, item] : package->AssetsAndBundles) {
        // The manifest checks its bundles' names when it is loaded, but a loose file's name comes
        // straight from the package file and is checked here.
        if (item.AssetType == emPackAssetType::File && Common::IsSafeName(item.Name)) {
            files.push_back({item.Name, item.Size, false});
        }
    }
    return files;
}

} // namespace Zandrel::Orvo::AssetBundleManager
