/*
 * Moves a row of evenly spaced items by its parent and brings end items round to the other side.
 * Follow turns each drag sample into a shift of the parent, then finds the middle item anew and
 * lets an end item hop when one side has become too short. ButtonRow can also slide the parent
 * with a tween, and refuses further slides until `complete` clears `isClicking`.
 */
#include "game/plant/legacy/endless_row.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr float kReferenceScreenWidth = 678;
constexpr float kSlideTime = 1;

float Between(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    return glm::distance(a->Position(), b->Position());
}

float XOf(const Ref<SceneObject>& object) { return object->Position().x; }

void SetX(const Ref<SceneObject>& object, float x) {
    const Vec3 position = object->Position();
    object->SetPosition({x, position.y, position.z});
}

} // namespace

void EndlessRow::Describe(TypeBuilder<EndlessRow>& type) {
    type.Field("CupObjs", &EndlessRow::CupObjs)
        .Field("CenterTarget", &EndlessRow::CenterTarget)
        .Field("dragSpeed", &EndlessRow::dragSpeed);
}

void EndlessRow::OnFirstRun() {
    MoveCup = CupObjs.at(0)->Parent();
    // A drag over the same share of the screen moves the row equally far at any width: at 1356
    // pixels the factor is 0.5, so 100 pixels count like 50 at 678.
    scaleSpeed = kReferenceScreenWidth / Screen::Size().x;
    twoCupDis = Between(CupObjs.at(0), CupObjs.at(1));
}

EndlessRow::Item EndlessRow::CenterObj() const {
    // The list must not be empty, here and in the two methods below: `min` and `max` have no
    // answer then.
    return std::ranges::min(CupObjs, {},
                            [this](const Item& item) { return Between(item, CenterTarget); });
}

EndlessRow::Item EndlessRow::LeftObj() const { return std::ranges::max(CupObjs, {}, XOf); }

EndlessRow::Item EndlessRow::RightObj() const { return std::ranges::min(CupObjs, {}, XOf); }

// With items at 0, 2 and 4, the one at 0 goes to 6.
void EndlessRow::MoveLeft() { SetX(RightObj(), XOf(LeftObj()) + twoCupDis); }

void EndlessRow::MoveRight() { SetX(LeftObj(), XOf(RightObj()) - twoCupDis); }

void EndlessRow::Follow(Vec2 sample, float leftReach, float rightReach) {
    SetX(MoveCup, XOf(MoveCup) + dragSpeed * (sample - startPosition).x * scaleSpeed / 2);
    startPosition = sample;
    // Five items 2 apart with reaches of 4 are at rest. Once the next item is the middle one, its
    // short side measures 2, and the item at the far end hops over. Fewer than five can't satisfy
    // both sides.
    if (Between(CenterObj(), LeftObj()) < leftReach) MoveLeft();
    if (Between(CenterObj(), RightObj()) < rightReach) MoveRight();
}

Vec3 EndlessRow::WayToCenter() const { return CenterTarget->Position() - CenterObj()->Position(); }

void ButtonRow::Describe(TypeBuilder<ButtonRow>& type) {
    type.Base<EndlessRow>()
        .Field("leftButton", &ButtonRow::leftButton)
        .Field("rightButton", &ButtonRow::rightButton)
        .Method("LateMove", &ButtonRow::LateMove);
}

void ButtonRow::OnFirstRun() {
    using Vodevez3::Common::EventTriggerListener;
    EventTriggerListener::Get(leftButton)->onClick = {this, &ButtonRow::LeftButton};
    EventTriggerListener::Get(rightButton)->onClick = {this, &ButtonRow::RightButton};
    EndlessRow::OnFirstRun();
}

bool ButtonRow::Slide(float items) {
    if (IsMultiTouch() || isClicking) return false;
    isClicking = isStartDrag = true;
    startPosition = MoveCup->Position();
    // An override of `complete` must clear `isClicking` too, or no later slide starts.
    clickTween = Tweens::Move(MoveCup, Axis::X, XOf(MoveCup) + items * twoCupDis, kSlideTime)
                     .OnComplete({this, &ButtonRow::complete});
    Sound("CJ05_06左右切换");
    return true;
}

void ButtonRow::LateMove() { PelloFlowerControl::Ins()->isCanInteract = true; }
