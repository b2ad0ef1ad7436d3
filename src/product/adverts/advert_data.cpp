/*
 * Describes the advert records for reading from JSON and chooses which of them to show. Both
 * choices look for a paid advert first and fall back on the media type, and among equals the first
 * in the list wins. The results share the records with the input list instead of copying them.
 */
#include "product/adverts/advert_data.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace Zandrel::Product {

namespace Log = Engine::Log;

namespace {

using Record = QuibAdvertismentData;

// The member pointer picks the field to compare, so one search serves both adType and mediaType.
// Null records are skipped, and null is returned when nothing matches.
std::shared_ptr<Record> FirstWith(const AdvertRecords& records, std::string Record::*field,
                                  std::string_view value) {
    for (const auto& record : records) {
        if (record && (*record).*field == value) return record;
    }
    return nullptr;
}

} // namespace

void QuibAdvertismentData::Describe(Engine::TypeBuilder<Record>& type) {
    // The names are the keys in the host's JSON. Both adID and adId must stay registered, because
    // AdID() falls back from the second to the first.
    type.Field("adID", &Record::adID).Field("adType", &Record::adType);
    type.Field("appLink", &Record::appLink).Field("appKey", &Record::appKey);
    type.Field("appName", &Record::appName).Field("ident", &Record::ident);
    type.Field("iconPath", &Record::iconPath).Field("localApkPath", &Record::localApkPath);
    type.Field("localImagePath", &Record::localImagePath).Field("mediaAge", &Record::mediaAge);
    type.Field("mediaType", &Record::mediaType).Field("openType", &Record::openType);
    type.Field("showNum", &Record::showNum).Field("updateTime", &Record::updateTime);
    type.Field("vertiserId", &Record::vertiserId).Field("tag", &Record::tag);
    type.Field("adId", &Record::adId).Field("adKey", &Record::adKey);
    type.Field("folderPath", &Record::folderPath);
}

// An icon path wins over all else. A default advert's image ships with the game, so its path is
// taken relative to the package folder: "a.png" becomes "<package folder>/a.png". Other kinds
// return their path unchanged.
std::string QuibAdvertismentData::LocalImagePath() const {
    if (!iconPath.empty()) return iconPath;
    if (adType != AdKind::DEFAULTAD) return localImagePath;
    return Engine::Application::Facts().packageFolder + "/" + localImagePath;
}

void QuibAdvertismentDataArrayWrapper::Describe(
    Engine::TypeBuilder<QuibAdvertismentDataArrayWrapper>& type) {
    type.Field("array", &QuibAdvertismentDataArrayWrapper::array);
}

AdvertRecords QuibAdDataHelper::StartUpData(const std::optional<AdvertRecords>& records) {
    if (!records) {
        Log::Error("StartUpData null ");
        return {};
    }
    // The order of the rows is the order of preference.
    const struct {
        std::string Record::*field;
        const char* value;
        const char* logLine;
    } preferences[] = {
        {&Record::adType, AdKind::AD, "StartUpData ad "},
        {&Record::mediaType, QuibAdMediaType::INDEPENDENT, "StartUpData INDEPENDENT "},
        {&Record::mediaType, QuibAdMediaType::ALL_AGE, "StartUpData ALL_AGE "},
        {&Record::mediaType, QuibAdMediaType::ONE_AGE, "StartUpData ONE_AGE "},
    };
    // Rows are the outer loop, so preference beats position: with an ALL_AGE record first and an
    // INDEPENDENT one last, neither of them paid, the last is chosen.
    for (const auto& [field, value, logLine] : preferences) {
        if (const auto record = FirstWith(*records, field, value)) {
            Log::Error(logLine);
            return {record};
        }
    }
    Log::Info("data error");
    // One null element, not an empty list, so callers must test the element itself.
    return {nullptr};
}

AdvertRecords QuibAdDataHelper::SortZanData(const AdvertRecords& records) {
    if (const auto paid = FirstWith(records, &Record::adType, AdKind::AD)) return {paid};
    AdvertRecords sorted;
    // One pass for each media type keeps the list's order within it: ONE_AGE, ALL_AGE, ALL_AGE
    // comes out as second, third, first. Records of another kind or media type are left out.
    for (const char* mediaType : {QuibAdMediaType::ALL_AGE, QuibAdMediaType::ONE_AGE}) {
        for (const auto& record : records) {
            if (record && record->adType == AdKind::SELFAD && record->mediaType == mediaType)
                sorted.push_back(record);
        }
    }
    return sorted;
}

} // namespace Zandrel::Product
