#include "product/bridge/quib_android.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/log/attempt.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/parse.h"
#include "product/bridge/host_messages.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/plugins.h"

namespace Zandrel::Product {

namespace Log = Engine::Log;
using Engine::JavaError;
using Engine::Application::Facts;
using Orvo::BasicEntry;
using Orvo::BasicEntryInternalExt;

namespace {

const Engine::JavaClass& HostClass() {
    static const Engine::JavaClass hostClass("com.zandrel.zanmodule.system.jni.PlatformSystem");
    return hostClass;
}

bool HasHost() { return BasicEntry::IsAndroidPlatform() && HostClass().Exists(); }
bool IsEditor() { return BasicEntry::IsEditor(); }
bool IsStorageDenied() { return QuibAndroidExpand::CheckExternalStoragePermission() == -1; }

int Number(auto value) { return static_cast<int>(value); }
std::string Decimal(auto value) { return std::to_string(Number(value)); }

void CallAndCatch(const std::string& method, const Engine::JavaArgs& args) {
    Attempt([&] { QuibAndroid::CallStatic(method, args); });
}

/// The editor has no host, so the game answers itself.
void SimulateReply(std::string_view logLine, std::string_view message) {
    Log::Info(logLine);
    if (const auto receiver = NativePluginEventHandler::Ins())
        receiver->Owner()->SendMessage(message, "(null)");
}

} // namespace

Engine::JavaValue QuibAndroid::CallStatic(const std::string& method, const Engine::JavaArgs& args) {
    return HasHost() ? HostClass().CallStatic(method, args) : Engine::JavaValue();
}

NullableText QuibAndroid::OpenProtocol(const std::string& protocol) {
    return CallStatic<NullableText>("openProtocol", {protocol});
}

std::string QuibAndroid::GetStringForKey(const std::string& key) {
    if (!HasHost()) return "0";
    std::string answer;
    try {
        answer = CallStatic<std::string>("getStringForKey", {key});
    } catch (const JavaError&) {
        Log::Info("GetStringForKey is Error : " + key);
    }
    if (answer == "0") return answer;
    if (key == "welcome_re_state") {
        if (answer.empty()) return "2";
        Log::Info("welcome_re_state0：" + answer);
        return answer;
    }
    if (answer.empty()) Log::Info("获取到的广告开关的key值为空，安卓默认为开启所以返回1");
    return "1";
}

NullableText QuibAndroid::GetDeviceModel() {
    return IsEditor() ? "" : CallStatic<NullableText>("getDeviceModel");
}

NullableText QuibAndroid::GetDeviceManufacturer() {
    return IsEditor() ? "" : CallStatic<NullableText>("getDeviceManufacturer");
}

NullableText QuibAndroid::GetDeviceID() {
    return IsEditor() ? "" : CallStatic<NullableText>("getDeviceId");
}

NullableText QuibAndroid::GetAndroidID() {
    return IsEditor() ? "editor" : CallStatic<NullableText>("getAndroidID");
}

float QuibAndroid::GetScreenSizeOfDevice() { return CallStatic<float>("getScreenSizeOfDevice"); }

NullableText QuibAndroid::GetAge4Umeng() {
    return IsEditor() ? "" : CallStatic<NullableText>("getAge4Umeng");
}

int QuibAndroid::GetAppAge() {
    constexpr int kAgeInEditor = 5;
    if (IsEditor()) return kAgeInEditor;
    const auto text = CallStatic<std::string>("getAppAge");
    const int age = Text::TryParseInt(text).value_or(0);
    Log::Info(fmt::format("GetAppAge:{}, result: {}", text, age));
    return age;
}

NullableText QuibAndroid::GetBoxChannelData() {
    return IsEditor() ? "" : CallStatic<NullableText>("getBoxChannelData");
}

void QuibAndroid::SetKeyChain(const std::string& key, const std::string& value) {
    Product::OpenProtocol::InvokeDirectly("base/setKeyChain", KeyValueArgs{key, value});
}

std::string QuibAndroid::GetKeyChain(const std::string& key) {
    Log::Error("GetKeyChain:" + key);
    return Product::OpenProtocol::AskText("base/getKeyChain", KeyArgs{key}).value_or("");
}

bool QuibAndroid::DeleteKeyChain(const std::string& key) {
    Log::Error("DeleteKeyChain:" + key);
    return Product::OpenProtocol::Invoke("base/deleteKeyChain", KeyArgs{key});
}

int QuibAndroid::GetSDCardAvailableSizeInMB() {
    constexpr int kMega = 1048576;
    if (IsEditor()) return kMega;
    const auto data = Product::OpenProtocol::InvokeDirectly("util/getSDAvailableSizeByte");
    if (!data) return -1;
    const auto bytes = data.To<std::int64_t>();
    Log::Info(fmt::format("obj.to<long>{}", bytes));
    return static_cast<int>(bytes / kMega);
}

void QuibAndroid::ShowToast(const std::string& str) {
    Log::Info("TOAST: " + str);
    CallStatic("showToast", {str});
}

void QuibAndroid::ShowVerify(VerifyType type, const std::string& place) {
    CallStatic("showVerify", {Number(type), place});
}

void QuibAndroid::ShowRest() { CallStatic("showRest"); }

void QuibAndroid::ShowParentCenter() { CallStatic("showParentCenter"); }

void QuibAndroid::ShowNoWifiTipAct() { CallStatic("showNoWifiTipAct"); }

NullableText QuibAndroid::ShowUpdateQuibInfoDialog() {
    if (!IsEditor()) return CallStatic<NullableText>("showUpdateQuibInfoDialog");
    SimulateReply("首页显示宝宝信息修改弹窗", "CLOSE_UPDATEQUIBINFODIALOG_CALLBACK");
    return "1";
}

void QuibAndroid::CallFeedBack() { CallStatic("feedback"); }

void QuibAndroid::CreateNotification() { CallStatic("createNotification"); }

void QuibAndroid::ChangeEnterRest(const std::string& state) {
    CallStatic("changeEnterRest", {state});
}

void QuibAndroid::ExitGameEvents() { CallStatic("exitGameEvents"); }

void QuibAndroid::SetApplicationBroughtToBackground(bool isForeground) {
    CallStatic("setApplicationBroughtToBackground", {isForeground});
}

void QuibAndroid::JoinQQGroup() { CallStatic("joinQQGroup"); }

void QuibAndroid::GiveMePraise(const std::string& key) { CallStatic("giveMePraise", {key}); }

void QuibAndroid::RemoveSplashView() { CallStatic("removeSplashView"); }

void QuibAndroid::OnGamePlayScene() { CallStatic("onGameplayScene"); }

void QuibAndroid::HuaWeiSignIn() { CallStatic("accountSignIn"); }

void QuibAndroid::HuaWeiSignOut() { CallStatic("accountSignOut"); }

NullableText QuibAndroid::SummerAct2018IsShow() {
    return IsEditor() ? "" : CallStatic<NullableText>("isShowCardActivity");
}

void QuibAndroid::SummerAct2018ShowActivity() { CallStatic("showCardActivity"); }

NullableText QuibAndroid::SummerAct2018GetCode() {
    return IsEditor() ? "" : CallStatic<NullableText>("getActivityCardCode");
}

bool QuibAndroid::IsUpdate() { return IsEditor() || CallStatic<bool>("isUpdate"); }

void QuibAndroid::LaunchZandrelUpdate() {
    if (IsEditor()) SimulateReply("展示强制更新", "ZANDRELUPDATE_CALLBACK");
    CallStatic("launchZandrelUpdate");
}

void QuibAndroid::OpenLink(const std::string& link, bool jump, const std::string& key,
                           const std::string& shortName, const std::string& ad_type, int openType) {
    if (!BasicEntry::IsAndroidPlatform()) return Engine::Application::OpenAddress(link);
    CallStatic("openLink", {link, jump, key, shortName, ad_type, openType});
}

void QuibAndroid::OpenMarketOrTip(const std::string& key, const std::string& name,
                                  const std::string& adInfo) {
    CallStatic("openMarketOrTip", {key, name, adInfo});
}

void QuibAndroid::LaunchMarket(const std::string& id, const std::string& name,
                               const std::string& info) {
    OpenMarketOrTip(id, name, info);
}

bool QuibAndroid::CheckDownloadMarket() { return CallStatic<bool>("checkDownloadMarket"); }

void QuibAndroid::OpenLocalLink(const std::string& url, bool jump) {
    CallStatic("openLocalLink", {url, jump});
}

void QuibAndroid::PlayYouTuBeList(const NullableText& /*url*/, const std::string& backButtonPath) {
    CallStatic("playYouTuBeList", {"res/" + backButtonPath});
}

void QuibAndroid::JumpYouTubeChannel() { CallStatic("jumpYouTubeChannel"); }

void QuibAndroid::AddWebViewAtGame(int x, int y, int width, int height) {
    Log::Error(fmt::format("显示微信页面的布局:{},{},{},{}", x, y, width, height));
    CallStatic("addWebViewToGame", {x, y, width, height});
}

void QuibAndroid::RemoveWebViewFromGame() { CallStatic("removeWebViewFromGame"); }

void QuibAndroid::Update4WX() { CallStatic("update4WX"); }

void QuibAndroid::AddWelfareWebView(int x, int y, int width, int height) {
    Log::Info(fmt::format("AddWelfareWebView: {}, {}, {}, {}", x, y, width, height));
    CallStatic("addWelfareWebView", {x, y, width, height});
}

void QuibAndroid::RemoveWelfareWebView() { CallStatic("removeWelfareWebView"); }

void QuibAndroid::AddZandrelWebView() { CallStatic("openWebNavigator", {"", 0}); }

void QuibAndroid::PlayVideoList(const std::string& urlList, const std::string& iqyId) {
    RequestAdList(Number(ADType::MV));
    CallStatic("playVideoList", {urlList, iqyId, "", "res/back.png", ""});
}

void QuibAndroid::PlayVideoMovie(const std::string& path) {
    CallAndCatch("playLocalVideo", {path});
}

void QuibAndroid::PlayBoxVideo(const std::string& videoName) {
    CallAndCatch("playBoxMovie", {"assets/res/mov/" + videoName});
}

void QuibAndroid::ShowAdView(ADPosition layout) {
    if (IsEditor() || BasicEntryInternalExt::Channel() == Orvo::Internal::QuibChannel::A018 ||
        BasicEntryInternalExt::IsChineseInternational()) {
        return;
    }
    CallAndCatch("addAd", {Number(layout)});
}

void QuibAndroid::HideAdView() { CallStatic("removeAd"); }

void QuibAndroid::AddAdWebView(int kind) { CallStatic("addAdWebView", {Decimal(kind)}); }

void QuibAndroid::AddAdVideoView() { CallStatic("addAdVideoView"); }

void QuibAndroid::ShowNativeAdImage() {
    Log::Error("platformSystemClass: " + (HasHost() ? HostClass().Name() : ""));
    CallStatic("showNativeAdImage");
}

void QuibAndroid::ShowOlderAgeNative() { CallStatic("showNative"); }

bool QuibAndroid::ShowInsertScreenNative() {
    return IsEditor() || CallStatic<bool>("showNative4Ly");
}

void QuibAndroid::ShowOpenScreen() { CallStatic("showOpenScreen"); }

void QuibAndroid::ShowClosingAdvertisement() {
    ULog::Info("showExitGameDialog");
    CallStatic("showExitGameDialog");
}

bool QuibAndroid::AdIsReady() { return CallStatic<bool>("adIsReady"); }

bool QuibAndroid::VungleIsReady() { return CallStatic<bool>("vungleIsReady"); }

void QuibAndroid::ShowAdVideo() { CallAndCatch("showAdVideo", {}); }

bool QuibAndroid::HasAD(ADType type) { return CallStatic<bool>("hasAd", {Number(type)}); }

void QuibAndroid::RequestAdList(int adPlace) { CallStatic("requestAdList", {Decimal(adPlace)}); }

void QuibAndroid::RequestParentCenterAd() { CallStatic("requestParentCenterAd"); }

void QuibAndroid::HandleLocalData(int adPlace) {
    CallStatic("handleLocalData", {Decimal(adPlace)});
}

NullableText QuibAndroid::GetAdvertisementData(ADType type) {
    if (IsEditor()) return std::nullopt;
    if (BasicEntryInternalExt::IsChineseInternational()) return "";
    return CallStatic<NullableText>("getADData", {Decimal(type)});
}

NullableText QuibAndroid::GetAdvertisementDefaultData(ADType type) {
    if (IsEditor()) return std::nullopt;
    return type == ADType::INTRODUCTION ? CallStatic<NullableText>("getIntroduction")
                                        : GetDefaultData(type);
}

NullableText QuibAndroid::GetDefaultData(ADType type) {
    return IsEditor() ? "" : CallStatic<NullableText>("getDefaultData", {Decimal(type)});
}

NullableText QuibAndroid::GetUninstallApkData() {
    return CallStatic<NullableText>("getUninstallApkData");
}

void QuibAndroid::WriteShowTime(const std::string& key, const std::string& updateTime,
                                const std::string& showNum) {
    CallStatic("writeShowTime", {key, updateTime, showNum});
}

NullableText QuibAndroid::GetShowTime(const std::string& key) {
    return CallStatic<NullableText>("getShowTime", {key});
}

void QuibAndroid::AddComShowTime(const std::string& id, ADType adType) {
    CallStatic("addComShowTime", {id, Number(adType)});
}

void QuibAndroid::RemoveComShowTime(const std::string& id, ADType adType) {
    CallStatic("removeComShowTime", {id, Number(adType)});
}

NullableText QuibAndroid::GetComShowTime(const std::string& id, ADType adType) {
    return IsEditor() ? "0" : CallStatic<NullableText>("getComShowTime", {id, Number(adType)});
}

bool QuibAndroid::IsOpenLocalBox() { return CallStatic<bool>("isOpenLocalBox"); }

void QuibAndroid::OpenLocalBox() { CallStatic("openLocalBox"); }

void QuibAndroid::DLApk(const std::string& url, const std::string& key, const std::string& adType,
                        bool rightNow) {
    CallStatic("dlApk", {url, key, adType, rightNow});
}

NullableText QuibAndroid::GetApkDlProgress(const std::string& url, const std::string& key) {
    return CallStatic<NullableText>("getApkDlProgress", {url, key});
}

NullableText QuibAndroid::getApkDlProgress(const std::string& url, const std::string& key) {
    return IsEditor() ? "0" : GetApkDlProgress(url, key);
}

bool QuibAndroid::ExistsApk(const std::string& appkey) {
    return IsEditor() || CallStatic<bool>("existsApk", {appkey});
}

void QuibAndroid::InstallApkWithInfo(const std::string& appKey, const std::string& info) {
    CallStatic("installApkWithInfo", {appKey, info});
}

void QuibAndroid::ShareToSocialPlatform(int platform, const std::string& title,
                                        const std::string& text, const std::string& imagePath,
                                        const std::string& url) {
    CallStatic("shareOne", {platform, title, text, imagePath, url, 0, 0});
}

void QuibAndroid::DirectShare(const std::string& text, const std::string& imagePath,
                              const std::string& title, const std::string& targeturl, int platform,
                              const Engine::JavaObject& listener) {
    CallStatic("directShare", {text, imagePath, title, targeturl, platform, listener});
}

void QuibAndroid::OpenShareWithImagePath(const std::vector<int>& platforms, const std::string& text,
                                         const std::string& imagePath, const std::string& title,
                                         const std::string& targeturl,
                                         const Engine::JavaObject& listener) {
    CallStatic("openShareWithImagePath", {platforms, text, imagePath, title, targeturl, listener});
}

NullableText QuibAndroid::GetSDAvailableSize() {
    return IsEditor() ? "" : CallStatic<NullableText>("getSDAvailableSize");
}

NullableText QuibAndroid::GetSDTotalSize() {
    return IsEditor() ? "" : CallStatic<NullableText>("getSDTotalSize");
}

bool QuibAndroid::GetSDCardPermission() {
    return IsEditor() || CallStatic<bool>("getSDCardPermission");
}

std::string QuibAndroid::GetSDCardZandrelPath() {
    if (!HasHost() || IsStorageDenied() || !GetSDCardPermission()) return Facts().dataFolder;
    return CallStatic<std::string>("getSDCardPath") + "/com.vantrel.zandrel/";
}

NullableText QuibAndroid::GetSDCardPath() {
    return IsStorageDenied() ? Facts().dataFolder : CallStatic<NullableText>("getSDCardPath");
}

bool QuibAndroid::IsExistInSDCard(const std::string& path) {
    return CallStatic<bool>("checkFileInSdcardDir", {path});
}

bool QuibAndroid::IsExistInFilesDir(const std::string& path) {
    return CallStatic<bool>("checkFileInFilesDir", {path});
}

NullableBytes QuibAndroid::ReadFromAssets(const std::string& path) {
    return CallStatic<NullableBytes>("readFromAssets", {path});
}

NullableBytes QuibAndroid::ReadFromFilesDir(const std::string& path) {
    return CallStatic<NullableBytes>("readFromFilesDir", {path});
}

NullableBytes QuibAndroid::ReadFromSdcardDir(const std::string& path) {
    return CallStatic<NullableBytes>("readFromSdcardDir", {path});
}

void QuibAndroid::WriteToFilesDir(const std::string& path, const Engine::JavaBytes& bytes) {
    CallStatic("writeToFilesDir", {path, bytes});
}

} // namespace Zandrel::Product
