/*
 * Forwards the game's requests to the Android or iOS plugins, choosing by platform where both have
 * a counterpart. Around those calls it parses advert JSON into records, builds web and store
 * addresses, and converts size texts to kilobytes. Little state is kept between calls: the time of
 * the last accepted video list request and the action to run when the store sheet closes. The
 * latter is run from the host's message handlers, which also undo the pause made here.
 */
#include "product/bridge/native_entry.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/json/zan_json.h"
#include "framework/platform/activity.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/parse.h"
#include "product/bridge/host_messages.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/plugins.h"
#include "product/startup/product_config.h"

#include <re2/re2.h>

namespace Zandrel::Product {

using namespace Orvo;
using Engine::Application::OpenAddress;
using Internal::Activity;
namespace Log = Engine::Log;
namespace Time = Engine::Time;

namespace {

constexpr int kRecordPermissionRequest = 2100;
// In seconds, compared with the clock in PlayVideoList.
constexpr float kVideoListPause = 2;
constexpr auto kReviewsPage = "itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews";

bool IsAndroid() { return BasicEntry::IsAndroidPlatform(); }
bool IsIOS() { return BasicEntry::IsIOSPlatform(); }

// Parses the text and then converts the result to T by its reflected type. It catches nothing, so
// the caller has to deal with malformed JSON.
template <class T>
T ReadRecord(const std::string& json) {
    return ZanJson::Deserialize(json).To(Engine::TypeOf<T>()).template Get<T>();
}

} // namespace

std::string NativeEntry::GetStringForKey(const std::string& key) {
    if (IsAndroid()) return QuibAndroid::GetStringForKey(key);
    // A platform that is neither Android nor iOS gets the fixed answer "1".
    return IsIOS() ? QuibIOS::GetZanAdStateForKey(key) : "1";
}

AdvertRecords NativeEntry::GetAdvertisementData(ADType type) {
    std::string json = (IsAndroid() ? QuibAndroid::GetAdvertisementData(type)
                                    : QuibIOS::GetAdvertisementData(type))
                           .value_or("");
    // Shorter than "{}" or "[]", so it can't hold a record; this also covers a host that gave no
    // value.
    if (json.size() < 2) return {};
    try {
        // Text without brackets at both ends is read as one record and returned as a list of one.
        if (!json.starts_with('[') || !json.ends_with(']')) {
            return {std::make_shared<QuibAdvertismentData>(ReadRecord<QuibAdvertismentData>(json))};
        }
        // ReadRecord fills a described type from an object, so a bare array is first put under a
        // field name: [{...},{...}] becomes {"array":[{...},{...}]}.
        json = "{\"array\":" + json + "}";
        const AdvertRecords records = ReadRecord<QuibAdvertismentDataArrayWrapper>(json).array;
        // Only the start-up slot is narrowed down by the helper, and only when there is something
        // to choose from; the other slots get the full list.
        return type == ADType::STARTUP && !records.empty() ? QuibAdDataHelper::StartUpData(records)
                                                           : records;
    } catch (const std::exception& error) {
        // An array is logged in its wrapped form, since the text was replaced before it was
        // parsed.
        Log::Info("json = " + json);
        Log::Exception(error);
        return {};
    }
}

void NativeEntry::WriteShowTime(const std::string& key, const std::string& updateTime,
                                const std::string& showNum) {
    QuibAndroid::WriteShowTime(key, updateTime, showNum);
}

void NativeEntry::ShowAdWebView(int kind) { QuibAndroid::AddAdWebView(kind); }
void NativeEntry::ShowAdVideoView() { QuibAndroid::AddAdVideoView(); }

void NativeEntry::ShowAdView(ADPosition layout) {
    // Showing needs both the configuration and Android, while hiding below tests the configuration
    // alone.
    if (OrvoConfExtZandrelEntry::HasAd() && IsAndroid()) QuibAndroid::ShowAdView(layout);
}

void NativeEntry::HideAdView() {
    if (OrvoConfExtZandrelEntry::HasAd()) QuibAndroid::HideAdView();
}

void NativeEntry::ShowAdPlane() {
    NativePluginEventHandler::IsCloseAdPlane = true;
    if (SharedPreferences::GetNaturalState() && IsAndroid() &&
        BasicEntryInternalExt::Channel() == Internal::QuibChannel::A023) {
        QuibAndroid::ShowNativeAdImage();
    }
}

void NativeEntry::AddZandrelWebView() { QuibAndroid::AddZandrelWebView(); }

void NativeEntry::PlayVideoMovie(const std::string& path) {
    Log::Info("PlayVideoMovie: " + path);
    QuibAndroid::PlayVideoMovie(path);
}

void NativeEntry::PlayBoxVideo(const std::string& /*backObj*/, const std::string& /*method*/) {
    if (!IsAndroid()) return;
    const std::string language = BasicEntryInternalExt::GetLanguage();
    // "zh" always gets the Chinese film. "zht" gets it only when IsChineseInternational holds, and
    // otherwise the English one, like the remaining languages.
    const bool isChinese =
        language == "zh" || (language == "zht" && BasicEntryInternalExt::IsChineseInternational());
    QuibAndroid::PlayBoxVideo(isChinese ? "zandrel_start_zh.mp4" : "zandrel_start_en.mp4");
}

void NativeEntry::OpenYouTubeWebView(const std::string& /*url*/) {
    QuibAndroid::PlayYouTuBeList(std::nullopt, "back.png");
}

void NativeEntry::PlayVideoList(const std::string& iqyId) {
    const auto now = static_cast<float>(Time::Real());
    // An ignored request doesn't move the stored time, so the wait runs from the last accepted
    // one. After a request at 10.0 s, one at 11.5 s is dropped and one at 12.1 s goes through.
    if (now - lastClickTime < kVideoListPause) return;
    lastClickTime = now;
    Log::Error(fmt::format("clickTime:{}", now));
    // The server depends on whether this is a debug build, the app key is the application's
    // identifier, and the list's language is fixed to "zh".
    const std::string address = ServerAddresses::VideoList(BasicEntry::IsDebugBuild()) +
                                "/api.php?s=/Apps2d/get_app_video_list/app_key/" +
                                BasicEntry::Identifier() + "/lang/zh";
    HideAdView();
    // iqyId goes to Android only; iOS gets just the address.
    if (IsIOS()) return QuibIOS::PlayVideoList(address);
    QuibAndroid::PlayVideoList(address, iqyId);
}

void NativeEntry::RequestRecordPermission() {
    if (BasicEntry::IsEditor()) return;
    Activity::RequestPermission(PermissionStrings::RECORD_AUDIO, kRecordPermissionRequest);
}

void NativeEntry::OpenSettings() {
    if (!BasicEntry::IsEditor()) Activity::StartActivity(SettingStrings::ACTION_SETTINGS);
}

bool NativeEntry::IsAppInstalled(const std::string& packageName) {
    return IsIOS() ? QuibIOS::IsAppInstalled(packageName)
                   : QuibAndroidExpand::IsAppInstalled(packageName);
}

bool NativeEntry::IsApkExists(const std::string& key, std::optional<std::string>& path) {
    // Reset first, so that a caller on another platform never sees a path left from an earlier
    // call.
    path.reset();
    if (!IsAndroid()) return false;
    const std::string folder = QuibAndroid::GetSDCardZandrelPath();
    // Filled in whether or not the file exists, so test the result before using it. The slash is
    // added only if the folder lacks one: "/x" and "/x/" with the key "abc" both give
    // "/x/apks/abc.apk".
    path = folder + (folder.ends_with('/') ? "" : "/") + "apks/" + key + ".apk";
    return IsApkExsists(key);
}

bool NativeEntry::IsApkExsists(const std::string& key) {
    return IsAndroid() && QuibAndroid::ExistsApk(key);
}

void NativeEntry::LaunchApp(const std::string& packageName) {
    if (IsIOS()) return OpenAddress(packageName + "://");
    QuibAndroidExpand::LaunchApp(packageName);
}

void NativeEntry::InstallApp(const std::string& path) { QuibAndroidExpand::InstallApp(path); }
void NativeEntry::UnInstallApp(const std::string& appKey) {
    QuibAndroidExpand::UnInstallApp(appKey);
}

void NativeEntry::LaunchMarket(const std::string& id) {
    // Android gets the bare id; iOS opens the web page of reviews for that id.
    if (!IsIOS()) return QuibAndroid::LaunchMarket(id, "", "");
    OpenAddress(
        fmt::format("https://{}?id={}&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8",
                    kReviewsPage, id));
}

void NativeEntry::OpenStoreScore() {
    if (!IsIOS()) return;
    // The itms-apps scheme opens the App Store application and not the browser, here with the
    // app's own id.
    OpenAddress(fmt::format("itms-apps://{}?type=Purple+Software&id={}", kReviewsPage,
                            QuibIOS::GetSelfAppleId()));
}

void NativeEntry::JoinQQGroup() { QuibAndroid::JoinQQGroup(); }

void NativeEntry::ShowAppStore(const std::string& identifier, Engine::Action finishAction) {
    // Replaces any action still stored from an earlier call, as there is room for only one.
    showAppStoreFinishAction = std::move(finishAction);
    // Accepts a plain number such as "123456789" or a text that contains "id123456789". Anything
    // else returns before the game is paused, so a wrong identifier can't leave it standing still.
    if (!Text::TryParseInt64(identifier) && !RE2::PartialMatch(identifier, "id([0-9]+)")) {
        return Log::Error("identifier [" + identifier + "] Error");
    }
    if (!IsIOS()) return; // Nothing would ever let the game go on.
    // The "productViewControllerDidFinish" message undoes these two steps, after it has run the
    // stored action.
    ZanAudio::SetMuteAll(true, true);
    Time::SetScale(0);
}

std::string NativeEntry::GetFreeDiskSpaceInKb() {
    return std::to_string(
        IsAndroid() ? std::int64_t{1000} * QuibAndroid::GetSDCardAvailableSizeInMB() : 1048576);
}

std::string NativeEntry::GetTotalDiskSpaceInKb() {
    // When the host gives no size, the empty text passes through and comes back empty.
    return GetSpaceInKb(QuibAndroid::GetSDTotalSize().value_or(""));
}

std::string NativeEntry::GetSpaceInKb(const std::string& text) {
    double number = 0;
    // Takes the first number found anywhere in the text. Without one the result is empty, which
    // callers must tell apart from "0", the answer for an unknown unit.
    if (!RE2::PartialMatch(text, R"((([1-9]\d*|0)(\.\d{1,9})?))", &number)) return "";
    // The unit letter may stand anywhere, and mega is tested before giga; the Chinese characters
    // are the same two units. "512M" gives 512 * 1024 = 524288, and "1.5 GB" gives 1.5 * 1048576 =
    // 1572864.
    const double unit = RE2::PartialMatch(text, "[mM兆]")   ? 1024
                        : RE2::PartialMatch(text, "[gG吉]") ? 1024 * 1024
                                                            : 0;
    return fmt::to_string(number * unit);
}

} // namespace Zandrel::Product
