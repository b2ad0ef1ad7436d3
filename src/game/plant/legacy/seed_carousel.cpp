#include "game/plant/legacy/seed_carousel.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/plant/legacy/older_flights.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using Vodevez3::FlowerScene::IsMultiTouch;

namespace {

constexpr float kDragThreshold = 0.06f; ///< In the viewport.
constexpr float kSnapTime = 0.5f;
constexpr float kLongestTapMove = 0.2f;
constexpr float kPressTime = 0.5f;
constexpr float kTimeBetweenPresses = 1;
constexpr float kRestingScale = 0.9f;
constexpr Vec3 kShakeDegrees{0, 0, 44};
constexpr float kLowerTime = 1;
constexpr float kStaysDownTime = 3;

void SetPressable(const Ref<SceneObject>& button, bool isPressable) {
    button->GetComponent<Button>()->SetEnabled(isPressable);
    button->GetComponent<Animator>()->SetEnabled(isPressable);
}

void SetTaken(const Ref<SceneObject>& button, bool isTaken) {
    button->Child(0)->SetActive(isTaken);
    button->Child(1)->SetActive(!isTaken);
    SetPressable(button, !isTaken);
}

} // namespace

void ClickLeftRightButton::Describe(TypeBuilder<ClickLeftRightButton>& type) {
    type.Base<ButtonRow>()
        .Field("dragArea", &ClickLeftRightButton::dragArea)
        .Method("MoveOutSeed", &ClickLeftRightButton::MoveOutSeed);
}

void ClickLeftRightButton::OnFirstRun() {
    using T = ClickLeftRightButton;
    using Vodevez3::Common::EventTriggerListener;
    seedUImove = Owner()->GetComponentInParent<SeedUIMove>();
    EventTriggerListener::Get(dragArea)->onDown = {this, &T::OnDragAreaDown};
    for (const Item& button : CupObjs) {
        EventTriggerListener::Get(button)->onDown = {this, &T::OnDragAreaDown};
        EventTriggerListener::Get(button)->onClick = {this, &T::SeletFlowerSeed};
    }
    ButtonRow::OnFirstRun();
}

void ClickLeftRightButton::SlideByButton(float items) {
    if (Slide(items)) moveType = MoveType::click;
}

void ClickLeftRightButton::OnDragAreaDown(Item pressed) {
    if (IsMultiTouch()) return;
    isClicking = isCanMove = false;
    clickTween.Kill();
    startPosition = -Input::PointerPosition(); // The world's x runs against the screen's.
    moveType = MoveType::drag;
    isStartDrag = true;
    if (pressed != dragArea) seedClickPosi = pressed->Position();
}

void ClickLeftRightButton::OnFrame() {
    if (!isStartDrag) return;
    if (moveType == MoveType::click) {
        Follow(MoveCup->Position());
    } else if (!IsMultiTouch()) {
        FollowFinger();
    }
}

void ClickLeftRightButton::FollowFinger() {
    const Vec2 now = -Input::PointerPosition();
    if (Input::PointerUp()) isStartDrag = false;
    if (!isCanMove) {
        if (glm::length((now - startPosition) / Vec2(Screen::Size())) <= kDragThreshold) return;
        startPosition = now;
        isCanMove = true;
    }
    Follow(now);
    if (!isStartDrag)
        Tweens::Move(MoveCup, Axis::X, MoveCup->Position().x + WayToCenter().x, kSnapTime);
}

void ClickLeftRightButton::SeletFlowerSeed(Item button) {
    if (IsMultiTouch() || !isCanClickSeeed || seedUImove->isMoveing) return;
    if (glm::distance(button->Position(), seedClickPosi) > kLongestTapMove) return;
    isCanClickSeeed = false;
    CallLater(kTimeBetweenPresses, [this] { isCanClickSeeed = true; });
    GetComponent<SeedUITips>()->Stop();
    SetPressable(button, true);
    PelloFlowerControl::Ins()->isCanInteract = false;
    button->GetComponent<Animator>()->SetTrigger("Pressed");
    CallLater(kPressTime, [this] { LateMove(); });
    seedObj = button;
    Vodevez3::FlowerScene::Sound("CJ05_01点击种子");
}

void ClickLeftRightButton::MoveOutSeed(const std::string& name) {
    if (moveOutObj && moveOutObj->name == name) {
        SetPressable(moveOutObj, false);
        Tweens::Scale(moveOutObj, 1, 0.1f);
        return;
    }
    if (moveOutObj) {
        Tweens::Scale(moveOutObj, kRestingScale, 0.5f);
        SetTaken(moveOutObj, false);
    }
    moveOutObj = CupObjs.at(0);
    for (const Item& button : CupObjs) {
        if (button->name == name) moveOutObj = button;
    }
    SetTaken(moveOutObj, true);
}

void SetUIEdgePosi::Describe(TypeBuilder<SetUIEdgePosi>& type) {
    type.Base<UI_Soft>().Field("mate2", &SetUIEdgePosi::mate2);
}

void SetUIEdgePosi::OnFirstRun() {
    for (const auto& button : GetComponent<ClickLeftRightButton>()->CupObjs)
        Soften(button->GetComponent<Graphic>()->material);
    UI_Soft::OnFirstRun();
    Soften(mate2);
}

void SeedUITips::OnFirstRun() {
    click = GetComponent<ClickLeftRightButton>();
    oldRota = click->CupObjs.at(0)->Rotation();
}

std::vector<Ref<SceneObject>> SeedUITips::ListObj() const {
    const auto edges = GetComponent<SetUIEdgePosi>();
    const auto xOf = [](const Ref<SceneObject>& object) { return object->Position().x; };
    auto seeds = click->CupObjs;
    std::erase_if(seeds, [&](const auto& seed) {
        return seed == click->moveOutObj || xOf(seed) >= xOf(edges->LeftEdge()) ||
               xOf(seed) <= xOf(edges->RightEdge());
    });
    std::ranges::sort(seeds, std::greater(), xOf);
    return seeds;
}

void SeedUITips::Shake() {
    float delay = 0;
    for (const auto& seed : ListObj()) {
        Tweens::ShakeRotation(seed, 1, kShakeDegrees)
            .SetUnscaled()
            .SetDelay(delay++)
            .SetTag(this)
            .OnComplete({this, [this, seed] { seed->SetRotation(oldRota); }});
    }
}

void SeedUITips::Stop() {
    Tweens::Kill(this);
    for (const auto& seed : click->CupObjs) seed->SetRotation(oldRota);
}

void SeedUIMove::Describe(TypeBuilder<SeedUIMove>& type) { type.Method("Move", &SeedUIMove::Move); }

void SeedUIMove::OnFrame() {
    if (underTime > 0) underTime -= Time::Delta();
}

void SeedUIMove::Move(bool isHide) {
    if (!isHide && underTime >= 0) return;
    isMoveing = true;
    if (isHide) underTime = kStaysDownTime;
    Tweens::Move(Owner(), isHide ? Owner()->Position() - kUp : oldPosition, kLowerTime)
        .OnComplete({this, [this] { isMoveing = false; }});
}

void FlowerUIControl::Describe(TypeBuilder<FlowerUIControl>& type) {
    type.Field("uiTips", &FlowerUIControl::uiTips)
        .Method("SendMassge2Seed", &FlowerUIControl::SendMassge2Seed)
        .Method("SeedUIShake", &FlowerUIControl::SeedUIShake)
        .Method("MoveOutSeeedObj", &FlowerUIControl::MoveOutSeeedObj);
}

void FlowerUIControl::SendMassge2Seed(Vec2 screenPoint, const std::string& seedName) {
    FlowerControl::Ins()->GetComponent<FlowerSeed>()->StartMove(screenPoint, seedName);
}
