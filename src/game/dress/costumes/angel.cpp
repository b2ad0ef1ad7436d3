/*
 * Runs the angel costume as a chain of timed steps shared by two components, InteractiveFly on
 * Pello and FlyControl in the background. Both wait out the same opening; then FlyControl offers
 * the star, which puts Pello to sleep, and later the bow, which makes him shoot. When the shot is
 * over, isBeginInteractive lets a tap on Pello start a flight. InteractiveFly's isLock marks him
 * as busy and blocks the star and the flight, while OnEachHideProps lets a flight clear unused
 * props away.
 */
#include "game/dress/costumes/angel.h"

#include "engine/animation/animator.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/panel/dress_ui_loader.h"

using namespace Engine;
using namespace Krell::Tween;

namespace Zandrel::Velmar {

using namespace Vodevez3::DressScene;
using Vodevez3::Common::EventTriggerListener;

namespace {

constexpr float kOpeningTime = 11.05f;
constexpr float kBowDelay = 13;
// Shorter than kCupidTime, so the lock from the shot is gone 0.8 seconds before FlyControl opens
// Pello to taps.
constexpr float kShootingTime = 5.2f;
constexpr float kCupidTime = 6;

constexpr std::array kStarSounds = {"CJ04_15点击星星", "CJ04_16星星飞走的音效", "CJ04_17洒下粒子",
                                    "CJ04_18催眠音效"};

} // namespace

void InteractiveFly::OnFirstRun() {
    // flyControl stays null until the opening is over, and OnPointerClick refuses taps while it
    // is.
    CallLater(kOpeningTime, [this] {
        beginInteractive = true;
        flyControl = SceneObject::FindOfType<FlyControl>();
    });
    PlayEffect("星星");
    PlayEnterAnimator();
}

void InteractiveFly::PlayEnterAnimator() {
    const Ref<ReplaceBgControl> stage = ReplaceBgControl::Instance();
    Pello()->Play("圈");
    if (const auto sky = stage->Background<Animator>()) sky->Play("翅膀");
    stage->ShowOrNot(false, false);
    PlaySound("DZ04_30佩洛开场飞起");
}

// One timer serves sleep, shot and flight: Lock overwrites waiTime, and the sleep effect is
// stopped whichever of them ends.
void InteractiveFly::OnFrame() {
    if (!isLock || !RunsOut(waiTime)) return;
    isLock = false;
    StopEffects({"睡觉"});
}

void InteractiveFly::Lock(float seconds) {
    isLock = true;
    waiTime = seconds;
}

void InteractiveFly::PlayAnimator(std::string_view name) {
    Pello()->SetTrigger(name);
    ReplaceBgControl::Instance()->AngleDress->GetComponent<Animator>()->SetTrigger(name);
}

void InteractiveFly::PlayStar() {
    PlaySound("DZ04_12佩洛睡着");
    for (const char* effect : {"睡觉特效", "睡觉", "光环"}) PlayEffect(effect);
    PlayAnimator("点击睡觉");
    // Sleep outlasts kBowDelay by a second, 14 against 13, so Pello is still locked while BringBow
    // starts.
    Lock(clickSleepTime);
}

void InteractiveFly::PlayCupid() {
    PlaySound("04008佩洛与丘比特箭");
    Pello()->SetTrigger("beginCupid");
    Lock(kShootingTime);
}

void InteractiveFly::OnPointerClick(const PointerEvent& event) {
    if (isLock || !beginInteractive || !flyControl || !flyControl->isBeginInteractive) return;
    if (!IsPello(event.pressHit)) return;

    Lock(clickFlyTime);
    OnEachHideProps(clickFlyTime);
    PlayAnimator("点击飞起");
    PlaySound("DZ04_11佩洛成功飞起");
    PlayEffect("天使翅膀L");
    PlayEffect("天使翅膀R");
}

void FlyControl::Describe(TypeBuilder<FlyControl>& type) {
    type.Field("StarObj", &FlyControl::StarObj)
        .Field("AllStartObj", &FlyControl::AllStartObj)
        .Field("effects", &FlyControl::effects)
        .Field("flyeffect", &FlyControl::flyeffect)
        .Field("Shadow", &FlyControl::Shadow)
        .Field("CupidBowPorps", &FlyControl::CupidBowPorps)
        .Field("AllCupidBowPorps", &FlyControl::AllCupidBowPorps)
        .Field("CupidBowPorpsEffet", &FlyControl::CupidBowPorpsEffet)
        .Field("CupidBowPorpsKeepEffet", &FlyControl::CupidBowPorpsKeepEffet)
        .Field("BowAnimator", &FlyControl::BowAnimator)
        .Field("WindAnimator", &FlyControl::WindAnimator);
}

void FlyControl::OnCreate() {
    CupidTweener = CupidBowPorps->GetComponent<KrellTweenRotation>();
    for (const auto& part : {CupidBowPorpsKeepEffet->Owner(), CupidBowPorps, BowAnimator->Owner()})
        part->SetActive(false);
}

void FlyControl::OnDestroy() {
    if (const auto pello = PelloController::Ins()) pello->HideOldWind();
}

Routine FlyControl::BringStar() {
    co_await Seconds(kOpeningTime);
    const Ref<ReplaceBgControl> stage = ReplaceBgControl::Instance();
    // Pairs with the false that PlayEnterAnimator passed at the start of the opening.
    stage->ShowOrNot(true, false);
    interativeFly = stage->pello->GetComponent<InteractiveFly>();
    interativeFly->OnEachHideProps = {this, &FlyControl::HidePropSomeTimes};
    co_await OpenBox();

    DisplayStar();
    Raise(AllStartObj, 0);
    co_await Seconds(1.5f);
    // Set last: OnPointerClick tests this before it reads interativeFly, which is null until the
    // opening ends.
    CanClickStar = true;
}

void FlyControl::DisplayStar() {
    isShowStarProp = true;
    Restart(effects);
    PlaySound("CJ04_14星星出现音效");
    StarObj->SetActive(true);
}

void FlyControl::HideStar() {
    isShowStarProp = false;
    Restart(effects);
    StarObj->SetActive(false);
}

void FlyControl::OnPointerClick(const PointerEvent& event) {
    if (CanClickStar && !interativeFly->isLock && IsNamed(event.pressHit, "星星")) BeginStar();
}

void FlyControl::BeginStar() {
    ReportUse(isStarEached, 12);
    isShowCupidProp = false;
    for (const char* sound : kStarSounds) PlaySound(sound);
    StarObj->SetActive(false);
    Restart(flyeffect);
    interativeFly->PlayStar();
    CallLater(kBowDelay, [this] {
        Shadow->SetActive(true);
        InitCupidProp();
    });
}

Routine FlyControl::BringBow() {
    AllStartObj->SetActive(false);
    isBeginInteractive = false;
    // Starts from nothing, since DisplayCupidProp grows the bow to 1 from whatever scale it has.
    CupidBowPorps->SetLocalScale(Vec3(0));
    co_await OpenBox();

    DisplayCupidProp(true);
    Raise(AllCupidBowPorps, 0.13f);
    co_await Seconds(1.2f);
    // Touch is bound only after the 1.2 seconds of rising, so an earlier press on the bow does
    // nothing.
    const Ref<EventTriggerListener> touch = EventTriggerListener::Get(CupidBowPorps);
    touch->onDown = {this, &FlyControl::OnDownCupidProp};
    touch->onUp = {this, &FlyControl::OnUpCupidProp};
}

// Hiding only shrinks the bow to zero; the object stays active, and a later call with true grows
// it again.
void FlyControl::DisplayCupidProp(bool state) {
    isShowCupidProp = state;
    PlaySound(state ? Sfx::kPropAppears : Sfx::kPropVanishes);
    if (state) {
        CupidBowPorps->SetActive(true);
        CupidTweener->PlayFromStart();
    }
    Tweens::Scale(CupidBowPorps, state ? 1 : 0, 0.3f);
    CupidBowPorpsKeepEffet->Owner()->SetActive(state);
    PlaySound(Sfx::kSmoke);
    ActivateAndPlay(CupidBowPorpsEffet);
}

void FlyControl::OnDownCupidProp(Ref<SceneObject>) {
    if (isCupidEached) return;
    OnClickProp();
    // Pressing swells the bow to 1.2 and pauses its turning; the release then shrinks it from
    // there to 0.
    CupidBowPorps->SetLocalScale(Vec3(1.2f));
    CupidTweener->PauseTweener();
}

void FlyControl::OnUpCupidProp(Ref<SceneObject>) {
    if (!isCupidEached) BeginCupid();
}

void FlyControl::BeginCupid() {
    DisplayCupidProp(false);
    ReportUse(isCupidEached, kCupidTime);
    // His own wings and halo are away while WindAnimator plays, and return in
    // CupidController::AnimExit. If that event doesn't arrive, they stay hidden.
    PelloController::Ins()->HideOldWind();
    for (const Ref<Animator>& actor : {WindAnimator, BowAnimator}) {
        actor->Owner()->SetActive(true);
        actor->SetTrigger("begin");
    }
    interativeFly->PlayCupid();
    CallLater(kCupidTime, [this] {
        ShowPanel();
        isBeginInteractive = true;
    });
}

// Hiding clears the shown flag, so a second call while a prop is away schedules no second return.
// With 5.5, an unused star goes now and is shown again 5.5 seconds later; a used prop is left as
// it is.
void FlyControl::HidePropSomeTimes(float time) {
    if (isShowStarProp && !isStarEached) {
        HideStar();
        CallLater(time, [this] { DisplayStar(); });
    }
    if (isShowCupidProp && !isCupidEached) {
        DisplayCupidProp(false);
        CallLater(time, [this] { DisplayCupidProp(true); });
    }
}

} // namespace Zandrel::Velmar

namespace Vodevez3::DressScene {

void CupidController::Describe(TypeBuilder<CupidController>& type) {
    type.Method("AnimEnter", &CupidController::AnimEnter)
        .Method("AnimExit", &CupidController::AnimExit);
}

void CupidController::AnimEnter(const std::string&) { Log::Info("Enter"); }

// Also switches off its own object, which has to be active again before the animation can run
// another time.
void CupidController::AnimExit(const std::string&) {
    PelloController::Ins()->DisplayOldWind();
    Owner()->SetActive(false);
}

} // namespace Vodevez3::DressScene

void AngelBackgroundController::Describe(TypeBuilder<AngelBackgroundController>& type) {
    type.Field("Cloud", &AngelBackgroundController::Cloud);
}

void AngelBackgroundController::OnFirstRun() {
    // Only the height changes: x and z come from where the cloud stands, y from the layout
    // controller.
    const Vec3 from = Cloud->Position();
    const float height = ObjUIPosController::Instance()->GetAngelDressCloudWordPos().y;
    Cloud->AddComponent<KrellTweenWorldPosition>()->Init(from, {from.x, height, from.z}, 1, 0,
                                                         true);
}
