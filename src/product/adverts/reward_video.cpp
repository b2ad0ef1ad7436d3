/*
 * Passes video requests to the host through OpenProtocol and brings its answers back to the game.
 * A request leaves two callbacks in static fields, and the host's later text answer picks which of
 * them to spend, so one pair is held at a time. The button below works apart from that: each frame
 * it turns pointer input into press and release events, and an accepted click starts a routine
 * that opens the video list or the web view.
 */
#include "product/adverts/reward_video.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/platform/basic_entry.h"
#include "framework/pointer/raycasting.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/open_protocol.h"
#include "product/startup/product_config.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;

bool PluginRewardVideo::IsEnabled() {
    return !BasicEntry::IsEditor() && OpenProtocol::AskFlag("business/isInspireOpen");
}

bool PluginRewardVideo::IsVideoADLoaded(const std::string&) {
    return BasicEntry::IsAndroidPlatform() && OpenProtocol::AskFlag("business/isPlayInspireVideo");
}

void PluginRewardVideo::ShowVideoAD(const std::string&, Callback<void(bool)> rewardCallback,
                                    Action onCloseCallback, bool openNetworkValidation,
                                    bool openTrafficValidation) {
    if (BasicEntry::IsEditor()) return;
    // Both are stored before the host is asked, so an answer that comes during the call finds
    // them. A new request replaces whatever an earlier one left.
    OnRewardCallback = std::move(rewardCallback);
    OnCloseCallback = std::move(onCloseCallback);
    if (!BasicEntry::IsAndroidPlatform()) return;
    OpenProtocol::Invoke("business/showInspireVideo",
                         JsonRecord{{"isOpenNetworkValidation", openNetworkValidation},
                                    {"isOpenTrafficValidation", openTrafficValidation}});
}

void PluginRewardVideo::ReportAdAllow(const std::string&) {
    if (BasicEntry::IsAndroidPlatform()) OpenProtocol::Invoke("business/allowInspireVideo");
}

void PluginRewardVideo::ReportAdRejected(const std::string&) {
    if (BasicEntry::IsAndroidPlatform()) OpenProtocol::Invoke("business/rejectedInspireVideo");
}

void PluginRewardVideo::NativeCallback(const std::string& callback) {
    Log::Error("激励视频回调：" + callback);
    // The exchange empties the field before the callback runs, so a callback that asks for another
    // video keeps the new pair it has just stored.
    if (callback == "callback") return std::exchange(OnCloseCallback, nullptr)();
    std::exchange(OnRewardCallback, nullptr)(callback == SUCCESS);
}

void MVButton::Describe(TypeBuilder<MVButton>& type) {
    type.Field("activateDelay", &MVButton::activateDelay);
}

bool MVButton::NoMvButton() { return !ZanProductSwitches::Ins().MVButtonEnabled(); }

bool MVButton::IsYoutube() {
    // On iOS the language decides, and whatever is not "zh" counts; elsewhere the channel decides.
    return BasicEntry::IsIOSPlatform() ? BasicEntryInternalExt::GetLanguage() != "zh"
                                       : BasicEntryInternalExt::IsChannelInternational();
}

void MVButton::OnCreate() {
    if (NoMvButton()) Destroy(Owner());
}

void MVButton::OnFrame() {
    const auto isOnTop = [this] {
        return UniversalRaycaster::IsOnTop(Owner(), ~LayerMask::Of(Layers::kNoRays));
    };
    // A press has to begin on this object and end on it to count as a click. Sliding off cancels
    // it, and sliding back does not revive it, because the flag is set by a new press alone. On a
    // click the trigger runs before OnButtonUp is raised.
    if (Input::PointerDown()) {
        if (isOnTop()) ButtonDownTrue();
    } else if (_buttonDown && Input::PointerUp()) {
        if (isOnTop()) TriggerMVButton();
        ButtonDownFalse();
    } else if (_buttonDown && Input::PointerHeld() && !isOnTop()) {
        ButtonDownFalse();
    }
}

void MVButton::ButtonDownTrue() {
    _buttonDown = true;
    OnButtonDown();
}

void MVButton::ButtonDownFalse() {
    _buttonDown = false;
    OnButtonUp();
}

void MVButton::TriggerMVButton() {
    constexpr float kPause = 0.8f;
    // Counted from the last accepted click, so the pause includes the routine's own wait. With an
    // activateDelay of 0.5, clicks up to 1.3 seconds later are dropped.
    if (Time::Real() - _lastClickTime <= activateDelay + kPause) return;
    _lastClickTime = Time::Real();
    StartRoutine(OpenVideos());
}

Routine MVButton::OpenVideos() {
    co_await Seconds(activateDelay);
    Log::Info("Youtube按钮被点击");
    if (IsYoutube()) {
        NativeEntry::OpenYouTubeWebView("");
    } else {
        NativeEntry::PlayVideoList("");
    }
}

} // namespace Zandrel::Product
