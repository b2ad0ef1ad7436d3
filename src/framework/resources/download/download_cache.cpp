/*
 * Keeps the hash recorded for each bundle in memory and moves the whole table to and from a JSON
 * file. Lookups answer from `Data` alone, so a change made there reaches the disk only when `Save`
 * is called.
 */
#include "framework/resources/download/download_cache.h"

#include "framework/resources/bundle_json.h"

namespace Zandrel::Orvo::AssetBundleManager {

void DownloadCacheData::BundleEntry::Describe(Engine::TypeBuilder<BundleEntry>& type) {
    type.Field("AssetBundleName", &BundleEntry::AssetBundleName).Field("Hash", &BundleEntry::Hash);
}

void DownloadCacheData::Describe(Engine::TypeBuilder<DownloadCacheData>& type) {
    type.Field("AssetBundles", &DownloadCacheData::AssetBundles);
}

bool DownloadCache::Load(const std::string& file_name) {
    return AssetBundleJsonReader::ReadFromFile(Data, file_name);
}

bool DownloadCache::Save(const std::string& file_name) const {
    return AssetBundleJsonWriter::WriteToFile(Engine::Value::View(Data), file_name);
}

bool DownloadCache::IsExist(const std::string& assetbundle) const {
    return Data.AssetBundles.contains(assetbundle);
}

std::optional<std::string> DownloadCache::GetHash(const std::string& assetbundle) const {
    // An unlisted bundle gives `nullopt`, which a caller can tell from a listed one whose hash is
    // empty.
    const DownloadCacheData::BundleEntry* entry = Data.AssetBundles.Find(assetbundle);
    return entry ? std::optional(entry->Hash) : std::nullopt;
}

} // namespace Zandrel::Orvo::AssetBundleManager
