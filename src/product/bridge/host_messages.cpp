/*
 * Receives what the host sends and turns it into changes of time and sound, raised flags, events
 * and calls to other services. A table pairs message names with plain functions, and Describe
 * registers them as methods so that they can be found by name. Parental gate results are queued
 * instead and delivered on the next frame. A separate handler reaches static methods of listed
 * classes through reflection and remembers the ones it has found.
 */
#include "product/bridge/host_messages.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/log/ulog.h"
#include "framework/text/unicode.h"
#include "product/account/game_center.h"
#include "product/adverts/reward_video.h"
#include "product/analytics/analytics.h"
#include "product/bridge/native_entry.h"
#include "product/services/speech_eval.h"
#include "product/startup/init_scene.h"

namespace Zandrel::Product {

using namespace Engine;

namespace {

using Receiver = NativePluginEventHandler;
using Argument = const std::string&;

// Keeps a message name registered while doing nothing with it.
void Ignore(Argument) {}
void Unmute(Argument) { ZanAudio::SetMuteAll(false, true); }
// Three advert messages share this flag. The handlers here only raise it, so lowering it is left
// to the code that waits on it.
void CloseVideoAd(Argument) { Receiver::IsCloseVideoAd = true; }

void Pause(Argument) {
    Time::SetScale(0);
    ZanAudio::SetMuteAll(true, true);
}

// Sets the scale to exactly 1, not to what it was before the pause, and keeps no count: after two
// pauses a single resume starts the game again.
void Resume(Argument) {
    Time::SetScale(1);
    ZanAudio::SetMuteAll(false, true);
}

void FinishStoreSheet(Argument argument) {
    // The action stored by NativeEntry::ShowAppStore runs first, while time still stands and the
    // sound is muted; only then does the game go on. The action stays stored afterwards.
    NativeEntry::showAppStoreFinishAction();
    Resume(argument);
}

void FinishMovie(Argument result) {
    // Both "0" and "1" count as the end of the film; any other text is ignored.
    if (result == "0" || result == "1") Receiver::OnMoviceComplete();
}

void AnnounceUpdate(Argument text) {
    Log::Info("ZANDRELUPDATE_CALLBACK");
    Receiver::Ins()->OnZandrelUpdate(text);
}

void ChangeUser(Argument text) {
    ULog::Info("家长中心登录信息改变");
    // The login state is read again before the callback, so that its listeners find the new state
    // and not the old one.
    PluginGameCenterExt::ReadLoginStat();
    PluginGameCenter::UserCallback(text);
}

void EndSplash(Argument) {
    Log::Info("END_SPLASH");
    const auto initScene = SceneObject::FindOfType<ZanInitScene>();
    // The message may come when no such object is in the scene; it is then logged and dropped.
    if (!initScene) return Log::Info("ZanInitScene object is null");
    initScene->EndInitScene();
}

/// The module belongs to another product, which a build may or may not hold.
void EnterOtherProduct(Argument) {
    Log::Info("WELCOME_UI_KAVO_CALLBACK0");
    // Found by its name at run time, so this code builds and links without that product. If the
    // type or a parameterless Enter is absent, only the first of the two log lines appears.
    const Type* module = Registry::Find("Zandrel.Product.Trundle.Trundle");
    const MethodInfo* enter = module ? module->FindMethod("Enter", 0) : nullptr;
    if (!enter) return;
    enter->Invoke({});
    Log::Info("WELCOME_UI_KAVO_CALLBACK1");
}

// The names are the contract with the host and must match it to the letter, including spellings
// such as "onReceiveMemoryWarrning". The handlers are plain function pointers, so a lambda here
// can't capture anything. Closing the reward video passes the fixed text "callback" on, whatever
// the host sent.
constexpr std::pair<const char*, void (*)(Argument)> kMessages[] = {
    {"pause", Pause},
    {"resume", Resume},
    {"closeDeveloperView", Resume},
    {"nativeNotification", Unmute},
    {"onOnlineMVPlayerClose", Unmute},
    {"removeUnused", [](Argument) { Assets::ReleaseUnused(); }},
    {"closeRecommendView", [](Argument) { Receiver::IsCloseRecomendView = true; }},
    {"CloseAdPlane", [](Argument) { Receiver::IsCloseAdPlane = true; }},
    {"CLOSE_AD_CALLBACK", CloseVideoAd},
    {"VUNGLE_COMPLETE", CloseVideoAd},
    {"CLS_NAD_IMG", CloseVideoAd},
    {"productViewControllerDidFinish", FinishStoreSheet},
    {"productViewControllerFailure", [](Argument description) { Log::Error(description); }},
    {"productViewControllerSuccess", Ignore},
    {"onReceiveMemoryWarrning", Ignore},
    {"onReceive", Ignore},
    {"PHOTOGRAPH_CALLBACK", Ignore},
    {"OPEN_ALBUM_CALLBACK", Ignore},
    {"UNINSTALL_CALLBACK", Ignore},
    {"VERIFY_CALLBACK", [](Argument result) { ZanNativeEvent::Ins()->DoVerifyCallback(result); }},
    {"PLAY_MOVIE_CALLBACK", FinishMovie},
    {"CLOSE_UPDATEQUIBINFODIALOG_CALLBACK",
     [](Argument text) { Receiver::Ins()->OnCloseUpdateQuibInfoDialog(text); }},
    {"ZANDRELUPDATE_CALLBACK", AnnounceUpdate},
    {"REWARD_INCENTIVE_VIDEO_BACK", PluginRewardVideo::NativeCallback},
    {"REWARD_CALLBACK_CLOSE_NAME", [](Argument) { PluginRewardVideo::NativeCallback("callback"); }},
    {"PARENT_CENTER_USER_CHANGE_CALLBACK", ChangeUser},
    {"END_SPLASH", EndSplash},
    {"WELCOME_UI_KAVO_CALLBACK", EnterOtherProduct},
};

} // namespace

void NativePluginEventHandler::Describe(TypeBuilder<NativePluginEventHandler>& type) {
    for (const auto& [name, handler] : kMessages) type.Method(name, handler);
    for (const auto& [name, handler] : SpeechEvaluation::SpeechEval::HostMessages())
        type.Method(name, handler);
}

void NativePluginEventHandler::OnAwake() {
    // The engine lets go of unused assets whenever a scene replaces the others, which every change
    // of scene begins with; a scene added on top leaves nothing more unheld.
    SceneManager::OnSceneLoaded().Add(this, [](const std::string& scene, LoadMode) {
        Log::Info(fmt::format("OnLevelWasLoaded:{}", SceneManager::IndexOf(scene)));
    });
}

void NativePluginEventHandler::OnPause(bool isPaused) {
    // Only the return from a pause reports an activation; entering one does nothing here.
    if (!isPaused) Analytics::ReSubmitActivateView();
}

void NativePluginEventHandler::OnQuit() {
    Log::Info("Application is Quiting!!!");
    OnComplete();
}

void ZanNativeEvent::DoVerifyCallback(const std::string& text) {
    // Whether anybody listens is decided on arrival, not on delivery: the first listener to be
    // added after a result came in does not get that result.
    if (!VerifyCallback.IsEmpty()) pending.push_back(text);
}

void ZanNativeEvent::OnFrame() {
    // The queue is emptied before any listener runs. A result that arrives from within a listener
    // therefore waits for the next frame and can't disturb this loop. Results "a" then "b" are
    // delivered as "b", "a".
    const auto results = std::exchange(pending, {});
    for (auto result = results.rbegin(); result != results.rend(); ++result)
        VerifyCallback(*result);
}

} // namespace Zandrel::Product

namespace Zandrel::Orvo {

void NativeMessageHandler::Describe(Engine::TypeBuilder<NativeMessageHandler>& type) {
    type.Method("InvokeMessageHandler", &NativeMessageHandler::InvokeMessageHandler);
}

void NativeMessageHandler::InvokeMessageHandler(const std::string& typeName,
                                                const std::string& methodName,
                                                const Engine::Value& data) {
    // The type's name must match exactly, unlike the method's; an unknown one is dropped silently.
    if (!types.contains(typeName)) return;
    // The key keeps the letter case as sent, so "show" and "Show" get an entry each, both leading
    // to the same method.
    const std::string key = typeName + "|" + methodName;
    if (!methods.contains(key)) {
        const auto& candidates = types.at(typeName)->methods;
        // The first static method with the name wins; parameters are not compared, so overloads
        // can't be told apart.
        const auto found = std::ranges::find_if(candidates, [&](const Engine::MethodInfo& method) {
            return method.isStatic && Text::ToLower(method.name) == Text::ToLower(methodName);
        });
        if (found == candidates.end()) return;
        // Points into the type's own method list, which must stay in place from now on. Changing
        // the type's entry in the table later doesn't affect methods already remembered. Failed
        // searches are not remembered and run again each time.
        methods[key] = &*found;
    }
    try {
        // The empty first argument stands for the missing object of a static call. Null data gives
        // an argument count of 0, so a method without parameters is reached by sending null.
        methods[key]->Invoke({}, {&data, data.IsNull() ? 0u : 1u});
    } catch (const std::exception& error) {
        // A failing method is logged here, so that its exception doesn't travel on to whoever
        // delivered the message.
        ULog::Exception(error);
    }
}

} // namespace Zandrel::Orvo
