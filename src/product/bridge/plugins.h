/// The smaller facades of the host: its plugin class, its alert dialog, its self-update, and the
/// twin facade for iOS.
#pragma once

#include "engine/core/callback.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

class QuibAndroidExpand {
public:
    static bool IsAppInstalled(const std::string& packageName);
    static void InstallApp(const std::string& path);
    static void UnInstallApp(const std::string& appKey);
    /// The toast shows later, on Android's UI thread.
    static void MakeText(const std::string& text, int duration);
    static void LaunchApp(const std::string& packageName);
    static void LaunchMarket(const std::string& id);
    static void LaunchSamsungMarket(const std::string& packageName);
    static bool HasRecordPermissionAuthorization();
    /// Whether the screen is at least 1.9 times as long as it is wide.
    static bool IsFullScreenSize();
    /// 0 when granted, -1 when denied.
    static int CheckExternalStoragePermission();
};

class AlertView {
public:
    /// Gets the pressed button's index, on the host's thread.
    using AlertViewDelegate = Engine::Callback<void(int)>;

    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::string& okButton, const std::string& cancelButton,
                          AlertViewDelegate callback);

private:
    static Engine::JavaObject OnClickListener(AlertViewDelegate callback);
};

class AppUpdatePlugin {
public:
    /// Called on the host's thread.
    using Listener = Engine::Callback<void(const std::string&)>;

    static void SelfUpdate(bool needProgressDialog);
    static void GetUpdateInfo(const std::string& packageName, int versionCode,
                              Listener appUpdateListener);
    /// The host downloads updates by itself.
    static void StartDownload(const std::string& /*url*/, const Listener& /*downloadListener*/) {}

private:
    static Engine::JavaObject AppUpdateListener(Listener listener);
};

/// This build has no iOS host, so only the operations that answer or do something are here.
class QuibIOS {
public:
    static std::string GetZanAdStateForKey(const std::string& key);
    static bool IsAppInstalled(const std::string& packageName);
    static void PlayVideoList(const std::string& url);
    static NullableText GetAdvertisementData(ADType type);
    static NullableText GetKeychainValue(const std::string& /*key*/) { return std::nullopt; }
    static std::string GetSelfAppleId() { return ""; }
};

} // namespace Zandrel::Product
