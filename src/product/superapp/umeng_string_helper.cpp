/*
 * Turns the state of the device, the build and an advert into the Chinese labels that analytics
 * events carry. Most labels come from small constant tables or from numbered lists, searched by
 * `LookUp` and `Numbered`. The longer functions are chains of early returns in which the first
 * label that applies hides the later ones, so the order of their checks is part of what gets
 * reported. Two of them share their opening checks through `TurnKidsOrInternet` and turn to the
 * advert only when it answers nothing. Channel, language and network are asked for again at each
 * call, and nothing but the tables is kept.
 */
#include "product/superapp/umeng_string_helper.h"

#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/json/zan_json.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

using namespace Orvo;
using Engine::Reachability;
using Helper = UmengStringHelper;

namespace {

// These four labels are each used by several functions below, so a new wording here changes the
// report key in all of those places at once.
constexpr auto kCarrier = "数据网络";
constexpr auto kForKids = "儿童榜";
constexpr auto kTurnChannel = "跳转渠道";
constexpr auto kAllAges = "通龄";

struct Row {
    // Views do not own their text. The tables below fill them from literals, which live as long as
    // the program; a key taken from a temporary string would dangle.
    std::vector<std::string_view> keys;
    const char* label;
};

// Rows are tried from the top and the first one that holds the key wins. An unknown key gives
// `nullopt`, so each caller picks its own fallback.
std::optional<std::string> LookUp(const std::vector<Row>& table, std::string_view key) {
    for (const Row& row : table) {
        if (std::ranges::count(row.keys, key) > 0) return row.label;
    }
    return std::nullopt;
}

// The number is the position in the list, counted from 0. A negative number, or one past the end,
// gives an empty label instead of reading outside the list.
std::string Numbered(std::initializer_list<const char*> labels, int number) {
    return number >= 0 && number < std::ssize(labels) ? labels.begin()[number] : "";
}

// A code that the table lacks is still reported, inside the fallback text: "it" would become
// "语言缩写为it未转换为中文".
std::string LanguageLabel(const std::vector<Row>& table) {
    const std::string code = BasicEntryInternalExt::GetLanguage();
    return LookUp(table, code).value_or("语言缩写为" + code + "未转换为中文");
}

bool IsForKids() { return OrvoConfExtZandrelEntry::IsForKids(); }

/// What is reported in place of an advert's age.
std::optional<std::string> TurnKidsOrInternet() {
    if (Helper::isTurnChannel()) return kTurnChannel;
    if (IsForKids()) return kForKids;
    // On Wi-Fi there is nothing to report in the age's place, and the caller goes on to the
    // advert. Offline or on carrier data the network label wins over any age.
    if (BasicEntry::InternetReachability() == Reachability::LocalNetwork) return std::nullopt;
    return Helper::internetStateValue();
}

} // namespace

std::string Helper::internetStateValue() {
    switch (BasicEntry::InternetReachability()) {
    case Reachability::None: return "无网络";
    case Reachability::Carrier: return kCarrier;
    case Reachability::LocalNetwork: return kWifi;
    }
    // Reached only by a value outside the three cases.
    return "";
}

// Rests on the kids setting alone; there is no platform check here.
std::string Helper::isiOSForKids() { return IsForKids() ? kForKids : "教育榜"; }

bool Helper::isTurnChannel() {
    using enum Internal::QuibChannel;
    // A channel added here also changes `TurnToString`, `GetActiveType` and both labels built on
    // `TurnKidsOrInternet`.
    constexpr std::array kChannels = {A002, A004, A005, A016, A022, A023, A023_SDK, A030};
    return std::ranges::count(kChannels, BasicEntryInternalExt::Channel()) > 0;
}

std::string Helper::TurnToString() { return isTurnChannel() ? kTurnChannel : "无跳转渠道"; }

std::string Helper::AOO5orNormal() {
    // It reads the wrong way round, but the reports are keyed so.
    return BasicEntryInternalExt::IsChannelInternational() &&
                   OrvoConfExtZandrelEntry::IsFamilyCategory()
               ? "非家庭专区"
               : "家庭专区";
}

std::string Helper::LanguageSwitch() {
    static const std::vector<Row> kNames = {
        {{"ar"}, "阿拉伯语"}, {{"zh"}, "简体"},   {{"zht"}, "繁体"},    {{"en"}, "英语"},
        {{"ja"}, "日语"},     {{"ko"}, "韩语"},   {{"ru"}, "俄语"},     {{"fr"}, "法语"},
        {{"es"}, "西班牙语"}, {{"vi"}, "越南语"}, {{"pt"}, "葡萄牙语"}, {{"th"}, "泰语"},
        {{"in"}, "印尼语"},   {{"de"}, "德语"},   {{"ind"}, "印度语"}};
    return LanguageLabel(kNames);
}

std::string Helper::GetLanguageGroup() {
    static const std::vector<Row> kGroups = {
        {{"zht", "en", "ja", "fr"}, "繁体_英语_日语_法语"},
        {{"ru", "ko", "ar", "pt"}, "俄语_韩语_阿语_葡语"},
        {{"es", "vi", "hi", "in"}, "西语_越南语_印度语_印尼语"},
        {{"th", "zh"}, "泰语_简体"}};
    ULog::Info("语言" + BasicEntryInternalExt::GetLanguage());
    return LanguageLabel(kGroups);
}

std::string Helper::GetAdAgeString(Words age) {
    static const std::vector<Row> kAges = {{{"0"}, kAllAges},   {{"1"}, "0-1岁"}, {{"2"}, "1-2岁"},
                                           {{"3"}, "2-3岁"},    {{"4"}, "3-4岁"}, {{"5"}, "4-5岁"},
                                           {{"6", "7"}, "5+岁"}};
    // Ages are codes, not years: "3" means "2-3岁", and "6" and "7" share one label. An unknown
    // code is logged and then reported as it came, so "9" gives "年龄参数为:9".
    if (const auto label = LookUp(kAges, age)) return *label;
    ULog::Error("年龄参数有误：" + age);
    return "年龄参数为:" + age;
}

// The age is not looked at when the advert is for all ages. Otherwise a missing age goes on as an
// empty code.
std::string Helper::AudienceOf(const QuibAdvertismentData& data) {
    return data.MediaType() == MediaType::ALL_AGE ? kAllAges
                                                  : GetAdAgeString(data.MediaAge().value_or(""));
}

std::string Helper::GetYearsOld(Words age) {
    // Here the key is the age itself, unlike the codes in `GetAdAgeString`. Unknown keys such as
    // "11" give an empty label and no error.
    static const std::vector<Row> kYears = {{{" "}, "未设置"}, {{"0"}, "0周岁"},
                                            {{"1"}, "1周岁"},  {{"2"}, "2周岁"},
                                            {{"3"}, "3周岁"},  {{"4"}, "4周岁"},
                                            {{"5"}, "5周岁"},  {{"6"}, "6周岁"},
                                            {{"7"}, "7周岁"},  {{"8", "9", "10"}, "8+周岁"}};
    ULog::Info("age==" + age);
    return LookUp(kYears, age).value_or("");
}

std::string Helper::OpenType(int openType) {
    return Numbered({"", "推荐APK", "外链", "视频", "音频", "H5"}, openType);
}

// Numbered differently from `OpenType`: 1 is "直接下载" here but "推荐APK" there, so the two must not be
// swapped.
std::string Helper::GetOpenTypeString(int openType) {
    return Numbered({"不操作", "直接下载", "打开网页"}, openType);
}

std::string Helper::GetAdTypeByID(int id) { return Numbered({"", "开屏", "", "", "左下角"}, id); }

std::string Helper::GetActiveType(Words appKey) {
    // Comes first, so on such a channel even an installed app is not reported as "打开".
    if (isTurnChannel()) return kTurnChannel;
    if (NativeEntry::IsAppInstalled(appKey)) return "打开";
    return QuibAndroid::ExistsApk(appKey) ? "安装" : "下载";
}

std::string Helper::GetLocalDataOrKids() {
    if (BasicEntry::InternetReachability() == Reachability::Carrier) return kCarrier;
    return IsForKids() ? kForKids : "";
}

std::string Helper::GetDataKidsOffWifi() {
    // An empty answer means neither carrier data nor a kids build, which leaves the offline and
    // Wi-Fi labels to `internetStateValue`.
    const std::string label = GetLocalDataOrKids();
    return label.empty() ? internetStateValue() : label;
}

std::string Helper::GetAgeDeafultPicStartUp(Words AdMediaType, Words MediaAge, bool isDeafultPic) {
    ULog::Info("AdMediaType==" + AdMediaType + "   MediaAge==" + MediaAge);
    if (AdMediaType == MediaType::ALL_AGE) return kAllAges;
    if (AdMediaType == MediaType::ONE_AGE) return GetAdAgeString(MediaAge);
    if (AdMediaType == MediaType::INDEPENDENT) return "独立开屏";
    // The flag counts only when the media type is none of the three above.
    return isDeafultPic ? kDefaultPicture : "-1";
}

std::string Helper::GetTurnDataKidsInternetAge(Advert data) {
    if (const auto label = TurnKidsOrInternet()) return *label;
    return data ? AudienceOf(*data) : kDefaultPicture;
}

std::string Helper::GetByString_TurnDataKidsInternetAge(Advert data, Words age) {
    ULog::Error("data= " + (data ? ZanJson::Serialize(*data) : ""));
    ULog::Error("age== " + age);
    if (const auto label = TurnKidsOrInternet()) return *label;
    // The advert's own audience goes before the `age` argument, which serves only when the advert
    // is null or names no audience.
    if (data && (data->MediaType() == MediaType::ALL_AGE || data->MediaAge()))
        return AudienceOf(*data);
    return age.empty() ? kDefaultPicture : GetAdAgeString(age);
}

std::string Helper::Get_Left_kidsDeafultYearsAD(Advert data) {
    if (IsForKids()) return kForKids;
    if (!data) return kDefaultPicture;
    // The kind itself serves as the label, and it hides the advert's age.
    if (data->AdType() == AdKind::AD) return AdKind::AD;
    // An empty age counts as no age here and ends in the default picture, so `GetAdAgeString` is
    // never asked about an empty code.
    const bool hasAudience =
        data->MediaType() == MediaType::ALL_AGE || !data->MediaAge().value_or("").empty();
    return hasAudience ? AudienceOf(*data) : kDefaultPicture;
}

} // namespace Zandrel::Product
