#include "game/plant/pello/click_pello_flower.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pello/pello_flower_controller.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr float kArrivalTime = 3;
constexpr float kSwipeDistance = 0.1f; ///< In the viewport.
constexpr float kHeadStrokeTime = 3.2f;
constexpr float kSpinTime = 0.6f;
constexpr float kNextSpinLeadTime = 0.3f; ///< A swipe counts this long before a spin is over.
constexpr float kSpinNearlyDone = 0.9f;
constexpr int kSpinsHeCanTake = 3;
constexpr float kSeriesTime = 7;
constexpr float kDizzyTime = 4;

struct TapAnswer {
    std::string_view trigger, sound;
    float seconds;
};
constexpr TapAnswer kBodyTap{"ClickBoby", "点击佩洛身体2", 2.1f};
constexpr TapAnswer kHeadTap{"ClickHead", "点击佩洛头部1", 2.5f};

Vec2 PointerInViewport() { return Input::PointerPosition() / Camera::Main()->SizeInPixels(); }

} // namespace

void Describe(TypeBuilder<RollLeftOrRight>& type) {
    type.Enumerator("left", RollLeftOrRight::left)
        .Enumerator("right", RollLeftOrRight::right)
        .Enumerator("none", RollLeftOrRight::none);
}

void ClickPelloFlower::Describe(TypeBuilder<ClickPelloFlower>& type) {
    using T = ClickPelloFlower;
    type.Field("head", &T::head)
        .Field("boby", &T::boby)
        .Field("dizzyEffect", &T::dizzyEffect)
        .Field("pelloController", &T::pelloController)
        .Method("EnterRoll", &T::EnterRoll)
        .Method("RollSound", &T::RollSound);
}

void ClickPelloFlower::OnFirstRun() {
    anima = GetComponent<Animator>();
    for (const auto& part : {head, boby})
        Vodevez3::Common::EventTriggerListener::Get(part)->onDown = {this,
                                                                     &ClickPelloFlower::PointDowm};
    isCanClickPello = false;
    CallLater(kArrivalTime, [this] { Late(); });
}

bool ClickPelloFlower::TakesPresses() const {
    return isCanClickPello && !isDizzy && !IsMultiTouch() && !pelloController->IsCarried &&
           PelloFlowerControl::Ins()->isCanInteract && !FlowerControl::Ins()->IsFlowerBusy();
}

bool ClickPelloFlower::IsBodyPressed() const { return clickName == "New_pello_Hub001"; }

void ClickPelloFlower::PointDowm(Ref<SceneObject> object) {
    if (!TakesPresses()) return;
    PelloFlowerControl::Ins()->StopPelloSound(false);
    anima->SetBool("dizzy", false);
    isOnMouse = isClick = true;
    clickName = object->name;
    startMousePosition = PointerInViewport();
}

void ClickPelloFlower::OnFrame() {
    if (isOnMouse) FollowPress();
    if (isRollMore) SpinWhenReady();
    TimeReaction();
    TimeSpinSeries();
}

void ClickPelloFlower::FollowPress() {
    if (glm::distance(PointerInViewport(), startMousePosition) > kSwipeDistance && !isPlayClick) {
        isClick = isOnMouse = isRollEnd = false;
        IsBodyPressed() ? Rollbody() : RollHead();
    }
    if (!Input::PointerUp()) return;
    isOnMouse = false;
    if (animaTime > 0) return;
    isPlayClick = true;
    if (isClick) AnswerTap();
}

void ClickPelloFlower::AnswerTap() {
    const TapAnswer& answer = IsBodyPressed() ? kBodyTap : kHeadTap;
    anima->SetTrigger(answer.trigger);
    Sound(answer.sound);
    animaTime = answer.seconds;
}

void ClickPelloFlower::Rollbody() {
    const float swipe = PointerInViewport().x - startMousePosition.x;
    if (swipe != 0) {
        if (animaTime <= kNextSpinLeadTime) isRollMore = true;
        leftOrRight = swipe > 0 ? RollLeftOrRight::left : RollLeftOrRight::right;
    }
    SetSpinning(true);
}

void ClickPelloFlower::RollHead() {
    if (animaTime > 0) return;
    animaTime = kHeadStrokeTime;
    anima->SetTrigger("rollHead");
    Sound("左右滑动佩洛身体俯身笑");
}

void ClickPelloFlower::SpinWhenReady() {
    const AnimatorStateInfo state = anima->CurrentState();
    const bool isSpinning = state.IsName("7_zhuanquan_zuo") || state.IsName("7_zhuanquan_you");
    if (isSpinning && state.normalizedTime <= kSpinNearlyDone) return;
    anima->SetTrigger(std::string(EnumName(leftOrRight)) + "Trigger");
    isRollMore = false;
    animaTime = kSpinTime;
}

void ClickPelloFlower::TimeReaction() {
    if (animaTime >= 0) {
        animaTime -= Time::Delta();
        return;
    }
    isPlayClick = false;
    if (std::exchange(isRollEnd, true)) return;
    leftOrRight = RollLeftOrRight::none;
    SetSpinning(false);
}

void ClickPelloFlower::TimeSpinSeries() {
    if (rollCount > rollMaxCount) {
        rollCount = 0;
        isDizzy = true;
        CallLater(kDizzyTime, [this] { isDizzy = false; });
        anima->SetBool("dizzy", true);
    }
    if (RunsOut(RollTime)) rollCount = 0;
}

void ClickPelloFlower::SetSpinning(bool isSpinning) {
    anima->SetBool("left", isSpinning);
    anima->SetBool("right", isSpinning);
}

void ClickPelloFlower::EnterRoll(const std::string& direction) {
    if (rollCount == 0) {
        rollMaxCount = kSpinsHeCanTake;
        RollTime = kSeriesTime;
    } else {
        const auto turn = direction == "left" ? RollLeftOrRight::left : RollLeftOrRight::right;
        if (std::exchange(dir, turn) != turn) rollCount = 0;
    }
    Sound("DZ04_25佩洛转圈");
    ++rollCount;
}

void ClickPelloFlower::RollSound(const std::string&) {
    Sound("DZ04_26佩洛转圈晕眩");
    dizzyEffect->SetActive(true);
}
