#include "product/bridge/plugins.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/platform/activity.h"
#include "framework/platform/basic_entry.h"
#include "framework/routines/thread_helper.h"

namespace Zandrel::Product {

using namespace Orvo;
using namespace Engine;
using Internal::Activity;

namespace {

JavaValue CallPlugin(const std::string& method, const JavaArgs& args = {}) {
    if (!BasicEntry::IsAndroidPlatform()) return {};
    return JavaClass("com.vantrel.zandrel.plugins.PluginSystem").CallStatic(method, args);
}

} // namespace

bool QuibAndroidExpand::IsAppInstalled(const std::string& packageName) {
    return packageName == BasicEntry::Identifier() ||
           CallPlugin("isAppInstalled", {packageName}).As<bool>();
}

void QuibAndroidExpand::InstallApp(const std::string& path) { CallPlugin("installApp", {path}); }

void QuibAndroidExpand::UnInstallApp(const std::string& appKey) {
    CallPlugin("uninstallApp", {appKey});
}

void QuibAndroidExpand::MakeText(const std::string& text, int duration) {
    if (!BasicEntry::IsAndroidPlatform()) return;
    Activity::RunOnUiThread([text, duration] { CallPlugin("makeText", {text, duration}); });
}

void QuibAndroidExpand::LaunchApp(const std::string& packageName) {
    CallPlugin("launchApp", {packageName});
}

void QuibAndroidExpand::LaunchMarket(const std::string& id) {
    Log::Info("LaunchMarket " + id);
    CallPlugin("launchMarket", {id});
}

void QuibAndroidExpand::LaunchSamsungMarket(const std::string& packageName) {
    CallPlugin("launchSamsungMarket", {packageName});
}

bool QuibAndroidExpand::HasRecordPermissionAuthorization() {
    return !BasicEntry::IsAndroidPlatform() || CallPlugin("HasRecordPermission").As<bool>();
}

bool QuibAndroidExpand::IsFullScreenSize() {
    const Vec2 size = Screen::Size();
    return (BasicEntry::IsPortrait() ? size.y / size.x : size.x / size.y) >= 1.9f;
}

int QuibAndroidExpand::CheckExternalStoragePermission() {
    return BasicEntry::IsEditor()
               ? 0
               : Activity::CheckSelfPermission(PermissionStrings::EXTERNAL_STORAGE);
}

JavaObject AlertView::OnClickListener(AlertViewDelegate callback) {
    const auto onClick = [callback](const JavaArgs& args) { callback(args.at(0).As<int>()); };
    return JavaListener::Create("com.vantrel.zandrel.plugins.PluginAlertDialog$OnClickListener",
                                {{"onClick", onClick}});
}

void AlertView::ShowAlert(const std::string& title, const std::string& message,
                          const std::string& okButton, const std::string& cancelButton,
                          AlertViewDelegate callback) {
    JavaClass("com.vantrel.zandrel.plugins.PluginAlertDialog")
        .CallStatic("showAlertDialog",
                    {title, message, okButton, cancelButton, OnClickListener(std::move(callback))});
}

JavaObject AppUpdatePlugin::AppUpdateListener(Listener listener) {
    const auto onCheckComplete = [listener](const JavaArgs& args) {
        const auto url = args.at(0).As<std::string>();
        Log::Info("AppUpdateListener onCheckComplete " + url);
        listener(url);
    };
    return JavaListener::Create("com.zandrel.listeners.AppUpdateListener",
                                {{"onCheckComplete", onCheckComplete}});
}

void AppUpdatePlugin::SelfUpdate(bool needProgressDialog) {
    if (BasicEntry::IsEditor() || BasicEntryInternalExt::IsChineseInternational()) return;
    ThreadHelper::QueueOnMainThread(
        Unowned([=] { QuibAndroid::CallStatic("selfUpdate", {needProgressDialog}); }));
}

void AppUpdatePlugin::GetUpdateInfo(const std::string& packageName, int versionCode,
                                    Listener appUpdateListener) {
    if (BasicEntry::IsEditor()) return;
    if (BasicEntryInternalExt::IsChineseInternational()) return appUpdateListener("");
    ThreadHelper::QueueOnMainThread(Unowned([=] {
        QuibAndroid::CallStatic("getUpdateInfo",
                                {packageName, versionCode, AppUpdateListener(appUpdateListener)});
    }));
}

std::string QuibIOS::GetZanAdStateForKey(const std::string& key) {
    Log::Error("_getZanAdStateForKey返回的是空 " + key);
    return "1";
}

bool QuibIOS::IsAppInstalled(const std::string&) { return !BasicEntry::IsEditor(); }

void QuibIOS::PlayVideoList(const std::string&) { ZanAudio::SetMuteAll(true, false); }

NullableText QuibIOS::GetAdvertisementData(ADType) {
    return BasicEntry::IsEditor() ? NullableText() : "";
}

} // namespace Zandrel::Product
