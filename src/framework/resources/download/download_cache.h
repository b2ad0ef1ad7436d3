/// "DownloadCache.cfg": the hash of each cached bundle.
#pragma once

#include "engine/reflect/type.h"
#include "framework/util/ordered_map.h"

namespace Zandrel::Orvo::AssetBundleManager {

/// The fields' names are the file's keys.
struct DownloadCacheData {
    struct BundleEntry {
        static void Describe(Engine::TypeBuilder<BundleEntry>& type);

        std::string AssetBundleName;
        std::string Hash;
    };

    static void Describe(Engine::TypeBuilder<DownloadCacheData>& type);

    OrderedMap<std::string, BundleEntry> AssetBundles;
};

class DownloadCache {
public:
    DownloadCacheData Data;

    /// A failure leaves `Data` as it was.
    bool Load(const std::string& file_name);
    bool Save(const std::string& file_name) const;

    bool HasData() const { return !Data.AssetBundles.empty(); }
    bool IsExist(const std::string& assetbundle) const;
    std::optional<std::string> GetHash(const std::string& assetbundle) const;
};

} // namespace Zandrel::Orvo::AssetBundleManager
