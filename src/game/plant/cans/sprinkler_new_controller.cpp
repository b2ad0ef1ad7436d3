/*
 * Runs one visit of the newer watering can: slide in, wait for a tap, pour, slide out.
 * SprinklerDisplay starts the slide, whose end action HintEffect marks the can as shown, and from
 * then on OnDown and OnUp accept a tap. OnUp starts SprinklerOpen, which raises Watering and
 * OnSprinkerComplete and finally hides the can through SprinklerDisplay again. The flags isShowed,
 * isClicked and isWatered carry the visit forward, and each new showing resets them. Meanwhile
 * OnFrame nudges a can that nobody has tapped.
 */
#include "game/plant/cans/sprinkler_new_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

namespace Vodevez3::FlowerScene {
namespace {

using namespace Engine;

constexpr float kNudgeInterval = 5;
constexpr float kPressedScale = 1.2f;
constexpr Vec3 kPressedTilt{10, 0, 0};
constexpr float kTiltTime = 0.3f;
constexpr float kRoseTime = 0.5f;
constexpr float kRoseOpen = 100;
constexpr float kWaterFallTime = 1;

} // namespace

void SprinklerNewController::Describe(TypeBuilder<SprinklerNewController>& type) {
    using T = SprinklerNewController;
    type.Field("sprinkerObjTrans", &T::sprinkerObjTrans)
        .Field("sprinkerBoneParent", &T::sprinkerBoneParent)
        .Field("waterEffect", &T::waterEffect)
        .Field("hintEffect", &T::hintEffect)
        .Field("skinnedMesh", &T::skinnedMesh)
        .Field("sprinklerVerticalTweener", &T::sprinklerVerticalTweener)
        .Field("sprinklerHorizontalTweener", &T::sprinklerHorizontalTweener);
}

void SprinklerNewController::OnCreate() {
    using T = SprinklerNewController;
    sprinklerHintTweener = sprinkerObjTrans->GetComponent<Krell::Tween::KrellTweenScale>();
    sprinklerDisplayTweener = sprinkerObjTrans->GetComponent<Krell::Tween::KrellTweenPosition>();
    sprinkerObjTrans->SetActive(false);
    // Needs sprinklerDisplayTweener from above, since the starting place is read from its
    // fromValue.
    ResetSprinklerPos();
    sprinklerDisplayTweener->SetEndAction({this, &T::HintEffect});
    const auto touch = Common::EventTriggerListener::Get(sprinkerObjTrans);
    touch->onDown = {this, &T::OnDown};
    touch->onUp = {this, &T::OnUp};
}

void SprinklerNewController::ResetSprinklerPos() {
    const auto& from = sprinklerDisplayTweener->fromValue;
    sprinkerObjTrans->SetLocalPosition({from.at(0), from.at(1), from.at(2)});
}

void SprinklerNewController::SprinklerDisplay(bool isHide) {
    // Hiding is let through during a pour because SprinklerOpen itself hides the can before it has
    // ended.
    if (!isHide && !pouring.IsDone()) return;
    // Touches are refused from here until a slide in has ended, and during a slide out as well.
    isShowed = false;
    isArriving = !isHide;
    if (isHide) {
        hintTime = -1;
        sprinklerDisplayTweener->PlayReverse(1);
        return;
    }
    isClicked = isWatered = false;
    hintTime = kNudgeInterval;
    sprinklerHorizontalTweener->Owner()->SetLocalRotation(kNoRotation);
    ResetSprinklerPos();
    sprinkerObjTrans->SetActive(true);
    sprinklerDisplayTweener->Play(0);
}

void SprinklerNewController::HintEffect() {
    // The tweener calls this after both slides. isArriving is set for the slide in alone, so the
    // end of a slide out shows no hint, and clearing it makes each arrival count once.
    if (!std::exchange(isArriving, false)) return;
    isShowed = true;
    if (isClicked) return;
    hintEffect->Owner()->SetLocalScale(Vec3(1));
    ShowAndPlay(hintEffect);
}

void SprinklerNewController::OnFrame() {
    if (!RunsOut(hintTime)) return;
    // The first nudge comes 5 seconds after the showing began, slide included, and the next ones
    // follow at the same interval until a press turns the timer off.
    hintTime = kNudgeInterval;
    hintEffect->Stop();
    if (!isClicked) sprinklerHintTweener->Play(0);
}

void SprinklerNewController::OnDown(Ref<SceneObject>) {
    if (!isShowed || isWatered) return;
    isClicked = true;
    Sound(kClickSound);
    hintTime = -1;
    sprinkerObjTrans->SetLocalScale(Vec3(kPressedScale));
    hintEffect->Owner()->SetLocalScale(Vec3(kPressedScale));
    StopAndHide(hintEffect);
    Tweens::RotateLocal(sprinkerBoneParent, kPressedTilt, kTiltTime);
    PelloFlowerControl::Ins()->StopPelloSound(true);
}

void SprinklerNewController::OnUp(Ref<SceneObject>) {
    // Letting go counts if the press was accepted too; a finger that came down before the can had
    // arrived has not set isClicked.
    if (isClicked && isShowed && !isWatered) pouring = StartRoutine(SprinklerOpen());
}

Routine SprinklerNewController::SprinklerOpen() {
    // Refuses further taps for the rest of this visit; the next showing clears it.
    isWatered = true;
    co_await MoveRose(0, kRoseOpen);
    Sound("02001花洒洒水");
    sprinklerVerticalTweener->Play();
    sprinklerHorizontalTweener->Play(0);
    waterEffect->Play();
    FlowerControl::Ins()->WateringFlower();
    PelloFlowerControl::Ins()->WatchShower();
    co_await Seconds(kWaterFallTime);
    Watering();
    // Both waits together last as long as the water effect: one of 4 seconds reaches the soil
    // after 1 and ends 3 later.
    co_await Seconds(waterEffect->Duration() - kWaterFallTime);

    Tweens::RotateLocal(sprinkerBoneParent, Vec3(0), kTiltTime);
    sprinklerHorizontalTweener->PauseTweener();
    // Raised once the water has run its time, while the rose is still open and the can still in
    // view.
    OnSprinkerComplete();
    co_await MoveRose(kRoseOpen, 0);
    SprinklerDisplay(true);
    // The pressed scale and the rotations are put back after the slide out, so the can does not
    // jump while it is leaving.
    co_await Seconds(sprinklerDisplayTweener->duration);
    sprinkerObjTrans->SetLocalScale(Vec3(1));
    sprinklerVerticalTweener->Owner()->SetLocalRotation(kNoRotation);
    sprinklerHorizontalTweener->Owner()->SetLocalRotation(kNoRotation);
}

// The weight is written after the frame's time is added, so the last pass is at or past the full
// time. Opening with frames of 0.25 seconds gives 50, then 100.
Routine SprinklerNewController::MoveRose(float from, float to) {
    for (float elapsed = 0; elapsed < kRoseTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        skinnedMesh->SetBlendShapeWeight(0, Lerp(from, to, elapsed / kRoseTime));
    }
}

} // namespace Vodevez3::FlowerScene
