/*
 * Stages a snowy scene in which two props come out in turn, after which taps on Pello alternate
 * between a new hat and a thrown snowball. ClickSnow brings the snowflake on a timer, and pressing
 * it sets off a flurry and his shivering. ChristmasDressEach polls a use counter, waits out the
 * shivering, then brings the egg and runs its hammer show. InteractiveOldHat takes taps only when
 * its opening has passed and both props have raised isBeginInteractive; OldHatManager then shows
 * the hat or the snowball.
 */
#include "game/dress/costumes/christmas.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/common/helpers/screen_helper.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/input/gnotify.h"
#include "game/dress/backgrounds/replace_dress_controller.h"
#include "game/dress/character/pello_controller.h"

using namespace Engine;
using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;
using Zandrel::Velmar::InteractiveOldHat;
using Zandrel::Velmar::ReplaceBgControl;

namespace {

constexpr float kOpeningTime = 10.2f;
// Used twice: as Pello's tap lock after the snowflake is pressed, and as the egg's wait before its
// box drops. Change it with both in mind.
constexpr float kShiverTime = 10;
constexpr float kWindTime = 10.25f;
constexpr float kHatSwapTime = 3.6f;
constexpr float kHatFlightTime = 0.5f;
constexpr float kSnowballTime = 4.4f;
constexpr float kSnowflakeDelay = 12.6f;
constexpr float kFlurryTime = 5;
constexpr float kEggTime = 11;
// Must stay below kEggTime, because ColorEggState waits for the difference: 11 - 7 leaves 4
// seconds between the burst and the egg's exit.
constexpr float kEggBurstsAt = 7;

constexpr std::string_view kSnowSound = "CJ04_27下雪花";

} // namespace

namespace Zandrel::Velmar {

void HatMessage::Describe(TypeBuilder<HatMessage>& type) {
    type.Field("oldHat", &HatMessage::oldHat)
        .Field("oriPos", &HatMessage::oriPos)
        .Field("Endpos", &HatMessage::Endpos);
}

void OldHatManager::Describe(TypeBuilder<OldHatManager>& type) {
    type.Field("oldHat", &OldHatManager::oldHat)
        .Field("originPos", &OldHatManager::originPos)
        .Field("endPosition", &OldHatManager::endPosition)
        .Field("particle", &OldHatManager::particle)
        .Field("xueqiu", &OldHatManager::xueqiu);
}

// Each call first hides the hats and puts them back at originPos, so at most one shows afterwards.
// With kNoHat and isReturnDefault false none does: the first hat moves to endPosition but stays
// inactive.
void OldHatManager::ShowHat(int index, bool isReturnDefault) {
    for (const HatMessage& spare : oldHat) {
        if (!spare.oldHat) continue;
        spare.oldHat->SetActive(false);
        spare.oldHat->SetLocalPosition(originPos);
    }
    const bool isFirst = isReturnDefault || index == kNoHat;
    // The index may keep growing, as the remainder picks the hat: 1, 2, 3, 4, 5 give entries 1, 2,
    // 3, 0, 1. The list needs four entries, since at() throws past its end.
    const Ref<SceneObject> hat = oldHat.at(isFirst ? 0 : index % 4).oldHat;
    if (!hat) return;
    if (isFirst) {
        hat->SetLocalPosition(endPosition);
        hat->SetActive(isReturnDefault);
        return;
    }

    // The resting scale is read before the enlargement, since the tween must land on it: a scale
    // of 1 jumps to 1.8 and shrinks back to 1 in flight.
    const Vec3 scale = hat->LocalScale();
    hat->SetLocalScale(scale * 1.8f);
    hat->SetActive(true);
    Restart(particle);
    isCanReplaceOldHat = false;
    Tweens::Scale(hat, scale, kHatFlightTime);
    Tweens::MoveLocal(hat, endPosition, kHatFlightTime).OnComplete({this, [this] {
                                                                        isCanReplaceOldHat = true;
                                                                    }});
}

void OldHatManager::ShowSnowBall(bool istrue) {
    if (xueqiu) xueqiu->SetActive(istrue);
}

void InteractiveOldHat::OnCreate() {
    GNotify::Player().Watch(PlayerMessage::kFreakHat, {this, &InteractiveOldHat::RefreshTime});
    audioSource = GetComponent<AudioSource>();
    PlaySound("风雪声-可循环");
    // Only the parity matters, and the counter goes up by one per accepted tap: a start of 0 gives
    // snowball, hat, snowball, and a start of 1 gives hat, snowball, hat.
    randomAnimatorID = Random::Range(0, 2);
    CallLater(kOpeningTime, [this] {
        isBeginAnimator = true;
        clickSnow = SceneObject::FindOfType<ClickSnow>();
    });
}

void InteractiveOldHat::OnFirstRun() {
    christmasDressEach = ReplaceBgControl::Instance()->Background<ChristmasDressEach>();
    PlayAniAndEff(true);
}

void InteractiveOldHat::OnFrame() { RunsOut(waitTime); }

void InteractiveOldHat::OnDestroy() {
    StopEffects({"雪球", "风"});
    if (audioSource) audioSource->SetEnabled(false);
    if (const auto hats = OldHatManager::Instance()) {
        hats->ShowSnowBall(false);
        hats->ShowHat(OldHatManager::kNoHat, false);
    }
    GNotify::Player().Unwatch(PlayerMessage::kFreakHat, {this, &InteractiveOldHat::RefreshTime});
}

void InteractiveOldHat::RefreshTime() { waitTime += 5; }

// Starting the gale sends kFreakHat, which this same object watches, so the opening adds 5 seconds
// to his own waitTime through RefreshTime.
void InteractiveOldHat::PlayAniAndEff(bool trigger) {
    if (!trigger) {
        StopEffects({"风"});
        currentIndex = 0;
        return;
    }
    GNotify::Player().Send(PlayerMessage::kFreakHat);
    PlayPelloCold();
    PlayEffect("风");
}

void InteractiveOldHat::PlayPelloCold() {
    audioSource->SetEnabled(true);
    CallLater(kWindTime, [this] { audioSource->SetEnabled(false); });
    PlaySound("DZ04_03佩洛戴圣诞帽", 0.3f);
    Pello()->SetTrigger("发抖");
}

void InteractiveOldHat::OnPointerClick(const PointerEvent& event) {
    const bool arePropsOver = clickSnow && clickSnow->isBeginInteractive && christmasDressEach &&
                              christmasDressEach->isBeginInteractive;
    if (!IsSceneIdle() || !isBeginAnimator || !arePropsOver || waitTime > 0) return;
    if (IsPello(event.pressHit)) randomAnimatorID++ % 2 == 1 ? SwapHat() : ThrowSnowball();
}

// Closes three ways in for the same span: his own taps through waitTime, the prop through
// HideProps, and the scene through SetBusy.
void InteractiveOldHat::TakeStage(float seconds) {
    waitTime = seconds;
    HideProps(seconds);
    SetBusy(seconds);
}

void InteractiveOldHat::SwapHat() {
    TakeStage(kHatSwapTime);
    PlaySound("DZ04_24佩洛换帽");
    Pello()->SetTrigger("换帽子");
    PlaySound("CJ04_22圣诞帽切换");
    OldHatManager::Instance()->ShowHat(++currentIndex, false);
}

void InteractiveOldHat::ThrowSnowball() {
    TakeStage(kSnowballTime);
    Pello()->SetTrigger("扔雪球");
    PlaySound("CJ04_28雪球砸屏幕", 2.35f);
    PlaySound("DZ04_31佩洛扔雪球");
    // The snowball object stays active after a throw, so it is switched off first; otherwise the
    // next throw would turn on something that is already on.
    OldHatManager::Instance()->ShowSnowBall(false);
    OldHatManager::Instance()->ShowSnowBall(true);
    PlayEffect("雪球");
}

} // namespace Zandrel::Velmar

void ClickSnow::Describe(TypeBuilder<ClickSnow>& type) {
    type.Field("SnowPropObj", &ClickSnow::SnowPropObj)
        .Field("SnowPropShowEffect", &ClickSnow::SnowPropShowEffect)
        .Field("effect", &ClickSnow::effect)
        .Field("Shadow", &ClickSnow::Shadow)
        .Field("snow", &ClickSnow::snow)
        .Field("xuehua2", &ClickSnow::xuehua2);
}

void ClickSnow::OnCreate() {
    if (ScreenHelper::IsInRange()) {
        const Vec3 scale = Owner()->LocalScale();
        Owner()->SetLocalScale({scale.x, 1.1f, scale.z});
    }
    audioSource = GetComponent<AudioSource>();
    SnowPropObj->SetActive(false);
    StartRoutine(BringSnowflake());
}

// isCanClick starts out false. This timer sets it after the same delay that BringSnowflake waits,
// so the flake can be used by the time it is out.
void ClickSnow::OnFirstRun() {
    WaitToFresh(kSnowflakeDelay);
    PlaySound(kSnowSound);
}

// The hide handler is registered before the flake shows, but the press handler only 1.2 seconds
// after it starts to rise, so it cannot be used halfway out of the box.
Routine ClickSnow::BringSnowflake() {
    co_await Seconds(kSnowflakeDelay);
    SetBusy(0);
    interactiveOldHat = ReplaceBgControl::Instance()->pello->GetComponent<InteractiveOldHat>();
    if (interactiveOldHat) interactiveOldHat->HideProps = {this, &ClickSnow::HidePropsSomeTime};
    PlaySound(kSnowSound);
    co_await OpenBox();

    DisplayProp();
    Raise(SnowPropObj, 0.322f);
    co_await Seconds(1.2f);
    isBeginInteractive = true;
    EventTriggerListener::Get(SnowPropObj)->onUp = {this, &ClickSnow::OnUpProp};
}

void ClickSnow::DisplayProp() {
    PlaySound(Sfx::kPropAppears);
    ActivateAndPlay(SnowPropShowEffect);
    SnowPropObj->SetActive(true);
    isPropShow = true;
}

void ClickSnow::HideProp() {
    PlaySound(Sfx::kPropVanishes);
    ActivateAndPlay(SnowPropShowEffect);
    SnowPropObj->SetActive(false);
    Shadow->SetActive(false);
    isPropShow = false;
}

void ClickSnow::HidePropsSomeTime(float time) {
    if (!isPropShow) return;
    HideProp();
    CallLater(time, [this] { DisplayProp(); });
}

void ClickSnow::OnUpProp(Ref<SceneObject>) {
    // Reads and clears the flag in one step, so a second release does nothing until WaitToFresh
    // sets it again.
    if (!std::exchange(isCanClick, false)) return;
    HideProp();
    audioSource->SetEnabled(true);
    effect->SetActive(true);
    PlaySound("CJ04_26点击雪花");
    if (interactiveOldHat) {
        interactiveOldHat->waitTime = kShiverTime;
        interactiveOldHat->PlayPelloCold();
    }
    ReportUse(isClickedSnow, kFlurryTime);
    WaitToFresh(kFlurryTime);
}

void ClickSnow::WaitToFresh(float waitTime) {
    CallLater(waitTime, [this] {
        isCanClick = true;
        audioSource->SetEnabled(false);
    });
}

void ChristmasSnowPosition::Describe(TypeBuilder<ChristmasSnowPosition>& type) {
    type.Field("changePos", &ChristmasSnowPosition::changePos);
}

namespace Vodevez3::DressScene {

void ChristmasDressEach::Describe(TypeBuilder<ChristmasDressEach>& type) {
    using Self = ChristmasDressEach;
    type.Field("ColorEggAnimator", &Self::ColorEggAnimator)
        .Field("HammmerAnimator", &Self::HammmerAnimator)
        .Field("ColorEggObj", &Self::ColorEggObj)
        .Field("ColorEggEffect", &Self::ColorEggEffect)
        .Field("ColorEggShowEffect", &Self::ColorEggShowEffect)
        .Field("DisapearEffectL", &Self::DisapearEffectL)
        .Field("DisapearEffectR", &Self::DisapearEffectR)
        .Field("KeepColorEggEffect", &Self::KeepColorEggEffect)
        .Field("HintEffect", &Self::HintEffect)
        .Field("Shadow", &Self::Shadow)
        .Field("ColorEggShadow", &Self::ColorEggShadow);
}

void ChristmasDressEach::OnCreate() {
    ColorEggAnimator->Owner()->SetActive(false);
    ColorEggShowEffect->Owner()->SetActive(false);
    ColorEggObj->SetActive(false);
    StartRoutine(DisplayProps());
}

Routine ChristmasDressEach::DisplayProps() {
    co_await NextFrame();
    const Ref<EventTriggerListener> touch = EventTriggerListener::Get(ColorEggObj);
    touch->onDown = {this, &ChristmasDressEach::OnDownColorBall};
    touch->onUp = {this, &ChristmasDressEach::OnUpProps};

    // The egg waits for the snowflake, and for the shivering that follows it.
    const Ref<ReplaceBgControl> stage = ReplaceBgControl::Instance();
    while (stage->GetComponent<ReplaceDressController>()->GetEachTimes() > 1) co_await Seconds(1);
    co_await Seconds(kShiverTime);

    // HideProps holds one handler: this takes the place of the snowflake's, so from now on
    // TakeStage reaches the egg.
    if (const auto interactiveOldHat = stage->pello->GetComponent<InteractiveOldHat>())
        interactiveOldHat->HideProps = {this, &ChristmasDressEach::HidePropSomeTimes};
    Shadow->SetActive(true);
    co_await DropBox();
    // At scale 0 the egg can be active without being seen; the tween in ShowEgg then grows it to
    // 0.7 after a delay of 0.1 seconds.
    ColorEggObj->SetLocalScale(Vec3(0));
    ColorEggObj->SetActive(true);
    co_await Seconds(kLidDelay);

    // The egg comes out with more ceremony than the other props: shown twice, chiming thrice.
    DisplayColorEggObj();
    Raise(ColorEggObj, 0.26f);
    PlaySound(Sfx::kPropAppears);
    DisplayColorEggObj();
    CallLater(6.5f, [this] { ShowColorEggGuide(); });
    co_await Seconds(2.5f); // The box has gone from under it.
    ColorEggShowEffect->Owner()->SetActive(false);
    Tweens::Move(ColorEggObj, Axis::Y, -0.224f, 0.2f).SetEase(Ease::OutCubic);
}

void ChristmasDressEach::DisplayColorEggObj() {
    ShowEgg(true);
    SetBusy(0);
}

// Keeps isEggPropShow in step with what is seen. Hiding only shrinks the egg to 0; the object
// itself stays active.
void ChristmasDressEach::ShowEgg(bool isShown) {
    isEggPropShow = isShown;
    PlaySound(isShown ? Sfx::kPropAppears : Sfx::kPropVanishes);
    ActivateAndPlay(ColorEggShowEffect);
    Tweens::Scale(ColorEggObj, isShown ? 0.7f : 0, 0.2f).SetDelay(0.1f);
    KeepColorEggEffect->SetActive(isShown);
}

void ChristmasDressEach::ShowColorEggGuide() {
    if (!isHitColorEgg) HintEffect->SetActive(true);
}

// Once the egg has been used isEggPropShow is false, so a later hat swap or snowball returns here
// and never starts the timer that would bring it back.
void ChristmasDressEach::HidePropSomeTimes(float time) {
    if (!isEggPropShow) return;
    HideColorEggObj();
    CallLater(time, [this] { DisplayColorEggObj(); });
}

void ChristmasDressEach::OnDownColorBall(Ref<SceneObject> pressed) {
    isHitColorEgg = true;
    HintEffect->SetActive(false);
    OnClickProp();
    if (pressed->name == ColorEggObj->name) ColorEggObj->SetLocalScale(Vec3(0.8f));
}

// The release starts the show, not the press. The busy time and the routine get the same kEggTime,
// so the scene stays taken until the egg leaves.
void ChristmasDressEach::OnUpProps(Ref<SceneObject> released) {
    if (!IsSceneIdle() || released->name != ColorEggObj->name) return;
    HideColorEggObj();
    Shadow->SetActive(false);
    ColorEggShadow->SetActive(true);
    ColorEggAnimator->Owner()->SetActive(true);
    ColorEggAnimator->SetTrigger("begin");
    HammmerAnimator->SetTrigger("Start");
    PelloController::Ins()->PlayColorEggEach();
    SetBusy(kEggTime);
    ReportUse(isEachedColorEgg, kEggTime);
    StartRoutine(ColorEggState(kEggTime));
}

Routine ChristmasDressEach::ColorEggState(float animTime) {
    co_await Seconds(kEggBurstsAt);
    ColorEggEffect->Play();
    co_await Seconds(animTime - kEggBurstsAt);
    DisapearEffectL->Play();
    DisapearEffectR->Play();
    ColorEggAnimator->Owner()->SetActive(false);
    PlaySound(Sfx::kPropVanishes);
    Log::Error("互动消失");
    // Raised only when the show is over, since this flag lets InteractiveOldHat take taps on
    // Pello.
    isBeginInteractive = true;
    ShowPanel();
}

} // namespace Vodevez3::DressScene
