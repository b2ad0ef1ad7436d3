/*
 * Decides when the game asks the host for an advert. ShowNativeAD works from the time spent
 * playing and from the end of play, ShowInsertAD from a game scene becoming visible; both start
 * from the same configuration switches. The switch isBanNativeEditorV2 divides them: ShowNativeAD
 * reaches the host only when it is set, ShowInsertAD only when it is not. For the second path,
 * GameManagerEntery adds a ShowInsertADEntry to its own object, which waits to be seen and then
 * calls ShowInsertAD.
 */
#include "product/adverts/native_adverts.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "framework/config/orvo_cfg.h"
#include "framework/platform/basic_entry.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;

namespace {

constexpr int kYoungestAge = 4;

void LogFlag(const std::string& label, bool value) { Log::Info(label + Value(value).ToString()); }

template <class Timing>
Ref<Timing> InstanceOf(const char* objectName, const char* logLine) {
    // The static belongs to the template's instance, so each Timing type has its own object,
    // created on first use.
    static Ref<Timing> instance;
    if (!instance) {
        Log::Info(logLine);
        instance = SceneObject::Create(objectName)->AddComponent<Timing>();
    }
    return instance;
}

} // namespace

// Classes that override this must call it, or their object ends with the scene and the switches
// stay unread.
void NativeAdTiming::OnCreate() {
    Owner()->MakePersistent();
    noNativeAd = OrvoCfg::App().GetBool("disable_native_ad");
    isBanNativeEditorV2 = OrvoCfg::App().GetBool("disable_native_ad_v2");
    isA005 = BasicEntryInternalExt::Channel() == Internal::QuibChannel::A005;
    if (isA005) Log::Info("======================A005");
    LogFlag("ShowNativeAd.noNativeAd:", noNativeAd);
}

Ref<ShowNativeAD> ShowNativeAD::Instance() {
    return InstanceOf<ShowNativeAD>("[ShowNativeAD]", "==========Init ad");
}

void ShowNativeAD::OnCreate() {
    // True for age 3, false for age 4. OnFrame tests it, so it holds back the adverts that
    // interrupt play.
    NoPlayingAD = QuibAndroid::GetAppAge() < kYoungestAge;
    NativeAdTiming::OnCreate();
    ResetAgeAdTime();
    LogFlag("ShowNativeAd.NoPlayingAD:", NoPlayingAD);
    LogFlag("ShowNativeAd.isA005:", isA005);
    LogFlag("-----Native1---isBanNativeV2", isBanNativeEditorV2);
}

void ShowNativeAD::OnFrame() {
    if (!NoPlayingAD && MayShow() && isPlaying && Time::Now() - currentTime > AD_TIME)
        ShowOlderAgeNativeIsPlaying();
}

// Play is marked as ended first, because ShowOlderAgeNativeIsBegin gives up while isPlaying is
// set. If play resumes before the delayed call, no advert comes.
void ShowNativeAD::DelayInvoke() {
    isPlaying = false;
    CallLater(1, [this] { ShowOlderAgeNativeIsBegin(); });
}

void ShowNativeAD::ShowOlderAgeNativeIsBegin() {
    // The exchange stands last so that the flag is used up only when the other tests pass. An
    // advert shown during play thus cancels one advert after it.
    if (!MayShow() || isPlaying || std::exchange(isAlreadyShowADinGameScene, false)) return;
    ShowOlderAgeNative();
    Log::Info("=========ShowOlderAgeNative==");
}

void ShowNativeAD::ShowOlderAgeNativeIsPlaying() {
    // The clock restarts before the advert is asked for; otherwise OnFrame would find the time
    // exceeded again on the next frame.
    ResetAgeAdTime();
    isAlreadyShowADinGameScene = true;
    ShowOlderAgeNative();
    Log::Info("=========ShowOlderAgeNative==");
}

void ShowNativeAD::ShowOlderAgeNative() const {
    if (isBanNativeEditorV2) QuibAndroid::ShowOlderAgeNative();
}

void ShowNativeAD::ResetAgeAdTimeEndWel() {
    isPlaying = true;
    ResetAgeAdTime();
}

Ref<ShowInsertAD> ShowInsertAD::Instance() {
    return InstanceOf<ShowInsertAD>("[ShowInsertADV2]", "==========Init Insert Ad V2======");
}

void ShowInsertAD::OnCreate() {
    NativeAdTiming::OnCreate();
    LogFlag("ShowNativeAd.isA005:", isA005);
    LogFlag("-----Native2---isBanNativeV2", isBanNativeEditorV2);
}

void ShowInsertAD::BeginShowInsertAD() {
    // With isWelcomeEntry set, the first call only clears it and shows nothing. This happens
    // before MayShow is asked, so the skip is spent even if no advert was allowed.
    if (isBanNativeEditorV2 || std::exchange(isWelcomeEntry, false)) return;
    Log::Info("--------------------Loading Native AD V2-----------------");
    if (!MayShow()) return;
    Log::Info("--------------------Play Native AD  V2 Succeed-----------------------");
    QuibAndroid::ShowOlderAgeNative();
}

void ShowInsertADEntry::Describe(TypeBuilder<ShowInsertADEntry>& type) {
    type.Method("OnBecameVisible", &ShowInsertADEntry::OnBecameVisible);
}

void ShowInsertADEntry::OnCreate() { Owner()->GetOrAddComponent<VisibilityNotifier>(); }

void ShowInsertADEntry::OnBecameVisible() {
    Log::Info("------GameScene Can Be Seen---------");
    canBeSeen = true;
}

// Checks for visibility every `time` seconds, then waits delayTime more, so the advert does not
// come at the very moment the scene appears.
Routine ShowInsertADEntry::ShowWhenSeen() {
    while (!canBeSeen) co_await Seconds(time);
    co_await Seconds(delayTime);
    Log::Error("-NativeAd--GameScene Be Seen");
    ShowInsertAD::Instance()->BeginShowInsertAD();
    // This serves once. It destroys the whole object, and with it the GameManagerEntery that added
    // this component.
    Destroy(Owner());
}

} // namespace Zandrel::Product

namespace Zandrel::Brigo {

void GameManagerEntery::Describe(Engine::TypeBuilder<GameManagerEntery>& type) {
    type.Field("delayTime", &GameManagerEntery::delayTime);
}

void GameManagerEntery::OnCreate() {
    Owner()->AddComponent<Product::ShowInsertADEntry>()->SetDelayTime(delayTime);
}

} // namespace Zandrel::Brigo
