/*
 * Builds the tables of functions that stand behind the host's Java classes. PlatformSystem fills
 * its table in layers: names that are only noted, then names with a fixed answer, then methods
 * that read the profile, the disk or the screen. Where an outcome comes later than the call, it
 * does not travel in the return value but through PostMessage or CallBack, which both go by way of
 * the main thread's queue. Wrong arguments show as exceptions that Dispatch turns into Java
 * errors.
 */
#include "host/java_classes.h"

#include "engine/core/thread_pool.h"
#include "engine/platform/application.h"
#include "host/host.h"
#include "host/protocol.h"
#include "host/screens.h"
#include "host/storage.h"

namespace Host {

using namespace Engine;

namespace {

constexpr int kShareFailed = 400;

/// Adverts, analytics, stores, links and pages that a desktop does not have: noted, and no more.
constexpr const char* kOnlyNoted[] = {
    // clang-format off
    "addAd", "removeAd", "addAdWebView", "addAdVideoView", "showNative", "showNativeAdImage",
    "showOpenScreen", "showAdVideo", "requestAdList", "requestParentCenterAd", "handleLocalData",
    "writeShowTime", "addComShowTime", "removeComShowTime", "openLocalBox", "dlApk",
    "installApkWithInfo",
    "sendEventUMeng", "sendEventWithMap", "sendEventUMengWithJson", "sendDurationUMeng",
    "onEventBegin", "onEventEnd", "beginPage", "endPage", "viewActivating", "recordEvent",
    "startTrack", "startTrackMap", "startEvent", "endEvent", "ugPay", "ugBuy", "ugUse", "ugBonus",
    "ugStartLevel", "ugFinishLevel", "ugFailLevel", "ugSetPlayerLevel", "exitGameEvents",
    "initHomePage", "goBackToHomePage", "onGameplayScene", "createNotification", "showRest",
    "changeEnterRest", "showParentCenter", "showNoWifiTipAct", "feedback", "joinQQGroup",
    "giveMePraise", "accountSignIn", "accountSignOut", "showCardActivity", "selfUpdate",
    "launchZandrelUpdate", "setApplicationBroughtToBackground",
    "openLink", "openLocalLink", "openMarketOrTip", "openWebNavigator", "playYouTuBeList",
    "jumpYouTubeChannel", "addWebViewToGame", "removeWebViewFromGame", "update4WX",
    "addWelfareWebView", "removeWelfareWebView", "playVideoList", "shareOne",
    "addGameLog", "addLogFunction",
    // clang-format on
};

// These answer a Java boolean; the two lists below answer text, and a name has to stand in the
// list whose type the game reads.
constexpr const char* kAnswerNo[] = {
    "isUpdate",  "showNative4Ly",  "adIsReady",           "vungleIsReady",
    "hasAd",     "isOpenLocalBox", "getSDCardPermission", "checkFileInSdcardDir",
    "existsApk",
};

constexpr const char* kAnswerEmptyText[] = {
    "getDeviceId",         "getAndroidID", "getAge4Umeng",    "getBoxChannelData",
    "getActivityCardCode", "getADData",    "getIntroduction", "getDefaultData",
    "getUninstallApkData", "getShowTime",  "getSDCardPath",
};

// The answer is the text "0", not a number.
constexpr const char* kAnswerZeroText[] = {"getComShowTime", "getApkDlProgress",
                                           "isShowCardActivity", "showUpdateQuibInfoDialog"};

// Makes a Method out of a function without a result. A Method must answer something, so the caller
// gets the null JavaValue.
template <class Work>
Method Void(Work work) {
    return [work](const JavaArgs& args) {
        work(args);
        return JavaValue();
    };
}

// A file that is not there and a file that is empty look the same to the game: both give zero
// bytes.
JavaValue BytesOf(const std::optional<std::string>& content) {
    return content ? JavaBytes(content->begin(), content->end()) : JavaBytes();
}

std::string Gigabytes(std::uintmax_t bytes) {
    // The unit is 1024 cubed, not a thousand million: 1610612736 bytes read as "1.50 GB".
    return fmt::format("{:.2f} GB", static_cast<double>(bytes) / (1 << 30));
}

// What can change while the program runs is a lambda here, because Always would keep the value
// from the time when the table was built.
void AddDeviceFacts(Methods& methods) {
    methods["getLanguage"] = [](const JavaArgs&) { return Language(); };
    methods["getAppAge"] = [](const JavaArgs&) { return std::to_string(TheProfile().appAge); };
    methods["getStringForKey"] = [](const JavaArgs& args) {
        const auto found = TheProfile().switches.find(TextAt(args, 0));
        // A switch that the profile lacks is answered with empty text, not with an error.
        return found == TheProfile().switches.end() ? std::string() : found->second;
    };
    methods["checkDownloadMarket"] = [](const JavaArgs&) { return TheProfile().hasMarket; };
    methods["getDeviceModel"] = Always("Desktop");
    methods["getDeviceManufacturer"] = Always("Linux");
    methods["getScreenSizeOfDevice"] = [](const JavaArgs&) {
        // The diagonal in pixels over the dots per inch gives inches: 1920 by 1080 at 96 dpi is
        // about 2203 / 96, or 22.9.
        return glm::length(Screen::Size()) / Screen::Dpi();
    };
    methods["getSDAvailableSize"] = [](const JavaArgs&) {
        return Gigabytes(DiskSpace().available);
    };
    methods["getSDTotalSize"] = [](const JavaArgs&) { return Gigabytes(DiskSpace().capacity); };
}

void AddFiles(Methods& methods) {
    methods["readFromAssets"] = [](const JavaArgs& args) {
        return BytesOf(PackageFolder().Read(TextAt(args, 0)));
    };
    // Empty bytes are also what BytesOf gives for a missing file, so these two places look as if
    // they held nothing.
    methods["readForApkExpansion"] = methods["readFromSdcardDir"] = Always(JavaBytes());
    methods["checkFileInFilesDir"] = [](const JavaArgs& args) {
        return FilesFolder().Has(TextAt(args, 0));
    };
    methods["readFromFilesDir"] = [](const JavaArgs& args) {
        return BytesOf(FilesFolder().Read(TextAt(args, 0)));
    };
    methods["writeToFilesDir"] = Void([](const JavaArgs& args) {
        const auto bytes = args.at(1).As<JavaBytes>();
        // The string is built from both ends of the array, so zero bytes inside the content are
        // written too. A void method has no answer in which to report a failed write, hence the
        // exception.
        if (!FilesFolder().Write(TextAt(args, 0), std::string(bytes.begin(), bytes.end()))) {
            throw JavaError("cannot write " + TextAt(args, 0));
        }
    });
}

void AddScreens(Methods& methods) {
    methods["startSplash"] = Void([](const JavaArgs&) { ShowSplash(); });
    // The game may call either name or both, in any order: RemoveSplash does nothing once the
    // splash has been let go.
    methods["intoGame"] = methods["removeSplashView"] =
        Void([](const JavaArgs&) { RemoveSplash(); });
    methods["showToast"] = Void([](const JavaArgs& args) { ShowToast(TextAt(args, 0)); });
    methods["showExitGameDialog"] = Void([](const JavaArgs&) {
        // With the switch off the call still succeeds, and nothing appears.
        if (TheProfile().showsExitDialog) ShowExitDialog();
    });
    methods["showVerify"] = Void([](const JavaArgs&) {
        // The call returns while the gate is still open. The message follows when the sum has been
        // typed in or the gate closed, with "0" for both a wrong sum and a closed gate.
        ShowParentalGate([](bool passed) { PostMessage("VERIFY_CALLBACK", passed ? "1" : "0"); });
    });
}

/// The game waits for an answer to these, so it is told that nothing came of them.
void AddRefusals(Methods& methods) {
    methods["playLocalVideo"] = methods["playBoxMovie"] =
        Void([](const JavaArgs&) { PostMessage("PLAY_MOVIE_CALLBACK", "0"); });
    methods["getUpdateInfo"] =
        Void([](const JavaArgs& args) { CallBack(args.at(2), "onCheckComplete", {""}); });
    constexpr auto kNoSharing = "Sharing is not available on this device.";
    methods["directShare"] = Void([](const JavaArgs& args) {
        // The first value that onShare gets is the platform. Here the game's own argument is
        // handed back; openShareWithImagePath has to pick one from a list.
        CallBack(args.at(5), "onShare", {args.at(4), kShareFailed, kNoSharing});
    });
    methods["openShareWithImagePath"] = Void([](const JavaArgs& args) {
        const auto platforms = args.at(0).As<std::vector<std::int32_t>>();
        // The listener is called once, however many platforms were asked for: a list of 3 and 7
        // reports 3, and an empty list reports 0.
        CallBack(args.at(5), "onShare",
                 {platforms.empty() ? 0 : platforms.front(), kShareFailed, kNoSharing});
    });
}

} // namespace

// The answer is fixed when the Method is made, and each call gets a copy. The arguments are
// ignored, so no number of them is wrong.
Method Always(JavaValue answer) {
    return [answer = std::move(answer)](const JavaArgs&) { return answer; };
}

// A missing argument throws std::out_of_range, which Dispatch reports as a wrong number of
// arguments.
std::string TextAt(const JavaArgs& args, std::size_t index) {
    return args.at(index).As<std::string>();
}

void CallBack(const JavaValue& listener, std::string method, JavaArgs args) {
    ThreadPool::PostToMainThread(
        [target = listener.As<JavaObject>(), method = std::move(method), args = std::move(args)] {
            if (target) target.Call(method, args);
        });
}

// Each step assigns into the same map, so a name that occurs twice keeps its last method. The
// lists therefore come first: a method with real work wins over an entry left in one of them.
Methods PlatformSystem() {
    Methods methods;
    for (const char* name : kOnlyNoted) methods[name] = Always({});
    for (const char* name : kAnswerNo) methods[name] = Always(false);
    for (const char* name : kAnswerEmptyText) methods[name] = Always("");
    for (const char* name : kAnswerZeroText) methods[name] = Always("0");
    // A refused request is no Java error; the refusal stands in the JSON text that is returned.
    methods["openProtocol"] = [](const JavaArgs& args) { return AnswerProtocol(TextAt(args, 0)); };
    AddDeviceFacts(methods);
    AddFiles(methods);
    AddScreens(methods);
    AddRefusals(methods);
    return methods;
}

Methods PluginSystem() {
    Methods methods;
    for (const char* name :
         {"installApp", "uninstallApp", "launchApp", "launchMarket", "launchSamsungMarket"}) {
        methods[name] = Always({});
    }
    methods["isAppInstalled"] = [](const JavaArgs& args) {
        // Being listed is enough, whatever the version code; the code itself is asked for through
        // the protocol's apk/getApkVersionCode.
        return TheProfile().installedApps.contains(TextAt(args, 0));
    };
    methods["makeText"] = Void([](const JavaArgs& args) { ShowToast(TextAt(args, 0)); });
    methods["HasRecordPermission"] = Always(true);
    return methods;
}

// The fifth argument is the listener. It is captured by value, since the argument list is gone by
// the time a button is pressed. onClick gets 0 for the ok button and 1 for cancel.
Methods PluginAlertDialog() {
    return {{"showAlertDialog", Void([](const JavaArgs& args) {
                 ShowAlert({TextAt(args, 0), TextAt(args, 1), TextAt(args, 2), TextAt(args, 3)},
                           [listener = args.at(4)](bool isOk) {
                               CallBack(listener, "onClick", {isOk ? 0 : 1});
                           });
             })}};
}

} // namespace Host
