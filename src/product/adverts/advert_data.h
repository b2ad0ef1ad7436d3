/// The advert records that the host gives as JSON, and the choice among them.
#pragma once

#include "engine/reflect/type.h"
#include "product/bridge/host_enums.h"

namespace Zandrel::Product {

/// The values of a record's `adType`.
struct AdKind {
    static constexpr auto AD = "ad";
    static constexpr auto INDEPENDENTAD = "independentad";
    static constexpr auto SELFAD = "selfad";
    static constexpr auto THIRDAD = "thirdad";
    static constexpr auto DEFAULTAD = "default";
};

/// The values of a record's `mediaType`.
using QuibAdMediaType = MediaType;

struct QuibAdType {};

struct QuibAdvertismentData {
    static void Describe(Engine::TypeBuilder<QuibAdvertismentData>& type);

    /// The host spells the id's key in either of two ways.
    const std::string& AdID() const { return adId.empty() ? adID : adId; }
    std::string LocalImagePath() const;

    const std::string& AdType() const { return adType; }
    const std::string& AppLink() const { return appLink; }
    const std::string& AppKey() const { return appKey; }
    const std::string& AppName() const { return appName; }
    const std::string& Ident() const { return ident; }
    const std::string& IconPath() const { return iconPath; }
    const std::string& LocalApkPath() const { return localApkPath; }
    const std::optional<std::string>& MediaAge() const { return mediaAge; }
    const std::string& MediaType() const { return mediaType; }
    const std::string& OpenType() const { return openType; }
    const std::string& ShowNum() const { return showNum; }
    const std::string& UpdateTime() const { return updateTime; }
    const std::string& VertiserId() const { return vertiserId; }
    const std::string& Tag() const { return tag; }
    const std::string& AdKey() const { return adKey; }
    const std::string& FolderPath() const { return folderPath; }

    std::string adID, adType, appLink, appKey, appName, ident, iconPath, localApkPath,
        localImagePath;
    std::optional<std::string> mediaAge;
    std::string mediaType, openType, showNum, updateTime, vertiserId, tag, adId, adKey, folderPath;
};

using AdvertRecords = std::vector<std::shared_ptr<QuibAdvertismentData>>;

struct QuibAdvertismentDataArrayWrapper {
    static void Describe(Engine::TypeBuilder<QuibAdvertismentDataArrayWrapper>& type);

    AdvertRecords array;
};

class QuibAdDataHelper {
public:
    /// Exactly one element, which is null when no record suits; empty without an array.
    static AdvertRecords StartUpData(const std::optional<AdvertRecords>& records);
    /// The first paid advert alone, or else the maker's own: for all ages, then for one.
    static AdvertRecords SortZanData(const AdvertRecords& records);
};

} // namespace Zandrel::Product
