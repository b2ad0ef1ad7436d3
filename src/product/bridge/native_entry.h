/// The platform-neutral front of the host services that the game uses most. On a platform that has
/// no such service an operation does nothing.
#pragma once

#include "engine/core/callback.h"
#include "framework/objects/singletons.h"
#include "product/adverts/advert_data.h"
#include "product/bridge/host_enums.h"

namespace Zandrel::Product {

/// Its state is the run's, so `NativeEntry::OpenSettings()` and `Ins().OpenSettings()` are the
/// same.
class NativeEntry : public Orvo::LazyEasyAccess<NativeEntry> {
public:
    static std::string GetStringForKey(const std::string& key);

    /// Empty when the host has none. The pick for the start-up slot may be one null record.
    static AdvertRecords GetAdvertisementData(ADType type);
    static void WriteShowTime(const std::string& key, const std::string& updateTime,
                              const std::string& showNum);
    static void ShowAdWebView(int kind);
    static void ShowAdVideoView();
    /// These two need the configuration's "has_ad".
    static void ShowAdView(ADPosition layout);
    static void HideAdView();
    static void ShowAdPlane();

    static void AddZandrelWebView();
    static void PlayVideoMovie(const std::string& path);
    static void PlayBoxVideo(const std::string& backObj, const std::string& method);
    static void OpenYouTubeWebView(const std::string& url);
    /// Ignored within 2 s of the last request.
    static void PlayVideoList(const std::string& iqyId);

    static void RequestRecordPermission();
    static void OpenSettings();

    static bool IsAppInstalled(const std::string& packageName);
    static bool IsApkExists(const std::string& key, std::optional<std::string>& path);
    static bool IsApkExsists(const std::string& key);
    static void LaunchApp(const std::string& packageName);
    static void InstallApp(const std::string& path);
    static void UnInstallApp(const std::string& appKey);
    static void LaunchMarket(const std::string& id);
    static void OpenStoreScore();
    static void JoinQQGroup();
    /// The iOS store sheet, which holds the game still until it closes.
    static void ShowAppStore(const std::string& identifier, Engine::Action finishAction);

    static std::string GetFreeDiskSpaceInKb();
    static std::string GetTotalDiskSpaceInKb();
    /// From a size in megabytes or gigabytes, such as "1.5 GB"; any other unit gives "0".
    static std::string GetSpaceInKb(const std::string& text);

    static inline Engine::Action showAppStoreFinishAction;

private:
    static inline float lastClickTime = 0;
};

} // namespace Zandrel::Product
