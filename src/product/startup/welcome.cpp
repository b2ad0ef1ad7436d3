/*
 * Shows and removes the host's welcome page, keeping it back until the splash is closed.
 * StartWelcomeScene launches a routine that waits for the flag set by CloseSplashScreen, which the
 * close component calls once its own wait is over. The control object keeps the state: whether a
 * page has been shown before, whether the splash is closed and whether a page is active.
 */
#include "product/startup/welcome.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/platform/basic_entry.h"
#include "framework/routines/easy_coroutine.h"
#include "product/adverts/native_adverts.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/plugins.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;

void ZanProductAppControl::CloseSplashScreen() {
    // Once the first page has been shown, a further call must not send "intoGame" over it.
    if (!firstTimeAccess) return;
    QuibAndroid::CallStatic("intoGame");
    splashScreenClosed = true;
}

void ZanProductAppControl::StartWelcomeScene(const ZanProductWelcomeSceneOptions&) {
    if (std::exchange(welcomeSceneStarted, true)) return;
    Assets::ReleaseUnused();
    // The routine is registered under this object, which lets EndWelcomeScene stop it.
    EasyCoroutine::Ins()->StartCoroutine(this, StartWelcomeSceneCoroutine());
}

Routine ZanProductAppControl::StartWelcomeSceneCoroutine() {
    Log::Error("StartWelcomeSceneCoroutine");
    while (!splashScreenClosed) co_await NextFrame();
    co_await NextFrame();
    // The first page is initialised and later ones are returned to, so the flag is cleared only
    // here, after the splash wait.
    if (firstTimeAccess) {
        QuibAndroid::CallStatic("initHomePage");
        firstTimeAccess = false;
        Log::Error("StartWelcomeScene 0");
    } else {
        QuibAndroid::CallStatic("goBackToHomePage");
        OpenProtocol::Invoke("business/addWelcomeUI");
        Log::Info("StartWelcomeScene 1");
    }
    ShowInsertAD::Instance()->SetIsWelcomeEntry(true);
    ShowNativeAD::Instance()->DelayInvoke();
}

void ZanProductAppControl::EndWelcomeScene() {
    if (!std::exchange(welcomeSceneStarted, false)) return;
    // Stopped before the host is told, so a routine still waiting for the splash cannot bring the
    // page up after it was ended.
    EasyCoroutine::Ins()->StopCoroutine(this);
    QuibAndroid::CallStatic("intoGame");
    OpenProtocol::Invoke("business/removeWelcomeUI");
    Log::Info("EndWelcomeScene");
    ShowNativeAD::Instance()->ResetAgeAdTimeEndWel();
}

void ZanWelcomeScene::Describe(TypeBuilder<ZanWelcomeScene>& type) { type.ExecutionOrder(-1000); }

void ZanWelcomeScene::OnCreate() {
    Log::Info("ZanWelcomeScene");
    Owner()->AddComponent<ZanWelcomeCloseSplashScreen>();
}

Routine ZanWelcomeCloseSplashScreen::Close() {
    constexpr float kLinger = 0.5f;
    Log::Info("ZanWelcomeCloseSplashScreen");
    // International channels close the splash without the half-second pause, unless NoZandrelAtAll
    // holds.
    if (!BasicEntryInternalExt::IsChannelInternational() ||
        OrvoConfExtZandrelEntry::NoZandrelAtAll()) {
        co_await Seconds(kLinger);
    }
    CloseNow();
    Destroy(this);
}

void WelcomeSceneAudio::PlayTapAudio() { ZanAudio::Sfx()->Play("Audio/tap"); }

void WelcomeSceneAudio::PlayLostWifiAudio() {
    if (!BasicEntryInternalExt::IsLanguageKindofChinese()) return;
    ZanAudio::Voice()->Play("Audio/这里还有好多好玩的");
    ShowToast(BasicEntryInternalExt::GetLanguage());
}

void WelcomeSceneAudio::ShowToast(const std::string& language) {
    constexpr int kDuration = 2;
    // Languages other than "zh" and "zht" show no message.
    if (language == "zh") QuibAndroidExpand::MakeText("wifi未连接，请检查网络设置", kDuration);
    if (language == "zht") QuibAndroidExpand::MakeText("wifi未連接，請檢查網絡設置", kDuration);
}

} // namespace Zandrel::Product
