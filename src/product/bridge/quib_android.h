/// The facade of the Android host's main Java class. Every call is synchronous. Off Android, in the
/// editor and without the class no call is made, and the answer is a default. A Java error reaches
/// the caller, except from the feature switches, the banner and the videos.
#pragma once

#include "engine/platform/java_bridge.h"
#include "product/bridge/host_enums.h"

#include <optional>

namespace Zandrel::Product {

using NullableText = std::optional<std::string>;
using NullableBytes = std::optional<Engine::JavaBytes>;

// `NullableText` and `NullableBytes` keep a missing answer apart from an empty one, while a bool,
// int, float or plain string has no such spare value. The class holds no state and its methods are
// all static, so callers need no instance.
class QuibAndroid {
public:
    // The raw call, which leaves the conversion to the caller. A call without a template argument
    // picks this overload, because the template's `T` appears in no parameter and cannot be
    // deduced; a typed answer needs `CallStatic<T>`.
    static Engine::JavaValue CallStatic(const std::string& method,
                                        const Engine::JavaArgs& args = {});

    /// Java's null reads as the default of `T`, which for an optional is nothing.
    template <class T>
    static T CallStatic(const std::string& method, const Engine::JavaArgs& args = {}) {
        // With no template argument this resolves to the raw overload, so the template does not
        // call itself.
        const Engine::JavaValue result = CallStatic(method, args);
        // Decided while compiling: true for types that accept `std::nullopt`. `NullableText` takes
        // the first branch, where `value_type` is `std::string`; `bool` takes the second, and its
        // lack of a `value_type` is then no error.
        if constexpr (std::is_assignable_v<T&, std::nullopt_t>) {
            // Null is tested before the conversion, so null gives an empty optional while an empty
            // Java string still gives one that holds a value.
            return result.IsNull() ? T() : T(result.As<typename T::value_type>());
        } else {
            return result.As<T>();
        }
    }

    // Transport, feature switches and device facts.
    static NullableText OpenProtocol(const std::string& protocol);
    /// "0" or "1"; only "welcome_re_state" may be any text.
    static std::string GetStringForKey(const std::string& key);
    static NullableText GetDeviceModel();
    static NullableText GetDeviceManufacturer();
    static NullableText GetDeviceID();
    static NullableText GetAndroidID();
    static float GetScreenSizeOfDevice();
    // Text that may be absent, whereas the int of GetAppAge has no way to say that nothing is
    // known.
    static NullableText GetAge4Umeng();
    static int GetAppAge();
    static NullableText GetBoxChannelData();

    // The key chain and free space, through the open protocol.
    static void SetKeyChain(const std::string& key, const std::string& value);
    // The type cannot tell a missing entry from one that holds empty text.
    static std::string GetKeyChain(const std::string& key);
    static bool DeleteKeyChain(const std::string& key);
    /// -1 when the host does not say.
    static int GetSDCardAvailableSizeInMB();

    // Toasts, dialogs and other screens of the host.
    static void ShowToast(const std::string& str);
    static void ShowVerify(VerifyType type, const std::string& place);
    static void ShowRest();
    static void ShowParentCenter();
    static void ShowNoWifiTipAct();
    static NullableText ShowUpdateQuibInfoDialog();
    static void CallFeedBack();
    static void CreateNotification();
    static void ChangeEnterRest(const std::string& state);
    static void ExitGameEvents();
    static void SetApplicationBroughtToBackground(bool isForeground);
    static void JoinQQGroup();
    static void GiveMePraise(const std::string& key);
    static void RemoveSplashView();
    static void OnGamePlayScene();
    static void HuaWeiSignIn();
    static void HuaWeiSignOut();
    // The answer is text and not a bool. Testing the optional only tells whether text came back,
    // so the state has to be read from its content.
    static NullableText SummerAct2018IsShow();
    static void SummerAct2018ShowActivity();
    static NullableText SummerAct2018GetCode();
    static bool IsUpdate();
    static void LaunchZandrelUpdate();

    // Links, stores, web views and videos.
    static void OpenLink(const std::string& link, bool jump, const std::string& key,
                         const std::string& shortName, const std::string& ad_type, int openType);
    static void OpenMarketOrTip(const std::string& key, const std::string& name,
                                const std::string& adInfo);
    static void LaunchMarket(const std::string& id, const std::string& name,
                             const std::string& info);
    static bool CheckDownloadMarket();
    static void OpenLocalLink(const std::string& url, bool jump);
    // Only `url` may be absent. A plain string converts to the optional implicitly, so an empty
    // string counts as present.
    static void PlayYouTuBeList(const NullableText& url, const std::string& backButtonPath);
    static void JumpYouTubeChannel();
    static void AddWebViewAtGame(int x, int y, int width, int height);
    static void RemoveWebViewFromGame();
    static void Update4WX();
    static void AddWelfareWebView(int x, int y, int width, int height);
    static void RemoveWelfareWebView();
    static void AddZandrelWebView();
    // The list travels as one string, not as a vector like the platforms of
    // OpenShareWithImagePath.
    static void PlayVideoList(const std::string& urlList, const std::string& iqyId);
    static void PlayVideoMovie(const std::string& path);
    static void PlayBoxVideo(const std::string& videoName);

    // Adverts and their bookkeeping.
    static void ShowAdView(ADPosition layout);
    static void HideAdView();
    // `kind` is a plain int, so the compiler does not check its meaning as it does for the
    // ADPosition of ShowAdView.
    static void AddAdWebView(int kind);
    static void AddAdVideoView();
    static void ShowNativeAdImage();
    static void ShowOlderAgeNative();
    static bool ShowInsertScreenNative();
    static void ShowOpenScreen();
    static void ShowClosingAdvertisement();
    static bool AdIsReady();
    static bool VungleIsReady();
    static void ShowAdVideo();
    static bool HasAD(ADType type);
    static void RequestAdList(int adPlace);
    static void RequestParentCenterAd();
    static void HandleLocalData(int adPlace);
    // This getter and the next two share one signature, so a mix-up among them still compiles.
    static NullableText GetAdvertisementData(ADType type);
    static NullableText GetAdvertisementDefaultData(ADType type);
    static NullableText GetDefaultData(ADType type);
    static NullableText GetUninstallApkData();
    // Time and count go over as text. With three parameters of one type, the compiler does not
    // notice a wrong order.
    static void WriteShowTime(const std::string& key, const std::string& updateTime,
                              const std::string& showNum);
    static NullableText GetShowTime(const std::string& key);
    // RemoveComShowTime and GetComShowTime take the same pair of id and advert type, so pass both
    // unchanged to reach the same entry.
    static void AddComShowTime(const std::string& id, ADType adType);
    static void RemoveComShowTime(const std::string& id, ADType adType);
    static NullableText GetComShowTime(const std::string& id, ADType adType);
    static bool IsOpenLocalBox();
    static void OpenLocalBox();

    // Installers of advertised apps.
    static void DLApk(const std::string& url, const std::string& key, const std::string& adType,
                      bool rightNow);
    static NullableText GetApkDlProgress(const std::string& url, const std::string& key);
    // Differs from GetApkDlProgress only in the case of its first letter. To C++ these are two
    // separate functions.
    static NullableText getApkDlProgress(const std::string& url, const std::string& key);
    static bool ExistsApk(const std::string& appkey);
    static void InstallApkWithInfo(const std::string& appKey, const std::string& info);

    // Sharing.
    static void ShareToSocialPlatform(int platform, const std::string& title,
                                      const std::string& text, const std::string& imagePath,
                                      const std::string& url);
    // The texts come in another order than in ShareToSocialPlatform: text, image path, title and
    // address here, but title, text, image path and address there. All are strings, so a swap
    // compiles.
    static void DirectShare(const std::string& text, const std::string& imagePath,
                            const std::string& title, const std::string& targeturl, int platform,
                            const Engine::JavaObject& listener);
    // Takes several platforms in one call, where DirectShare takes one. The listener is a Java
    // object, not a C++ callback.
    static void OpenShareWithImagePath(const std::vector<int>& platforms, const std::string& text,
                                       const std::string& imagePath, const std::string& title,
                                       const std::string& targeturl,
                                       const Engine::JavaObject& listener);

    // External storage and the host's files.
    static NullableText GetSDAvailableSize();
    static NullableText GetSDTotalSize();
    static bool GetSDCardPermission();
    /// The maker's shared folder, or else the game's own data folder.
    static std::string GetSDCardZandrelPath();
    // May be absent, so test it before building a path on it; GetSDCardZandrelPath has a fallback
    // instead.
    static NullableText GetSDCardPath();
    static bool IsExistInSDCard(const std::string& path);
    static bool IsExistInFilesDir(const std::string& path);
    // For this reader and the next two, nothing and an empty array are different answers, so test
    // the optional before the size.
    static NullableBytes ReadFromAssets(const std::string& path);
    static NullableBytes ReadFromFilesDir(const std::string& path);
    static NullableBytes ReadFromSdcardDir(const std::string& path);
    // There is no result to check; a Java error is the only sign of failure the caller can get.
    static void WriteToFilesDir(const std::string& path, const Engine::JavaBytes& bytes);
};

} // namespace Zandrel::Product
