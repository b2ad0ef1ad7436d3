/*
 * Runs the older watering can from its drop into the scene until it leaves the screen, and moves
 * its shadow. A press starts a drag; the can goes to pour when the drag reaches the pot or when a
 * short tap ends. Both ways pass through Move, Late, GoTo and CompleteWater, which raises Watering
 * and later OnComplete. isWatering marks the can as busy and turns touches away, while Move also
 * switches off isCanInteract, which the end of the pour switches on again. Nothing can be moved on
 * or off the screen before Drop has set isStart.
 */
#include "game/plant/cans/sprinkler.h"

#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr int kPourTweens = 1;
constexpr float kOffScreenX = -1;
constexpr float kDropTime = 1;
constexpr float kMoveTime = 1;
constexpr float kJiggleTime = 0.5f;
constexpr float kLift = 0.1f;
constexpr float kLiftTime = 0.5f;
constexpr float kStillFinger = 0.1f; ///< Pixels.
constexpr float kLongestTapMove = 0.2f;
constexpr float kTiltTime = 0.5f;
constexpr float kWaterFallTime = 0.5f;
constexpr float kSoakTime = 1.5f;

bool MayWater() {
    return PelloFlowerControl::Ins()->isCanInteract && !FlowerControl::Ins()->IsFlowerBusy();
}

// The ray collects everything under the point, so the can itself in front of the pot does not hide
// it. The pot is known by object names alone, its own or its parent's, so renaming those objects
// in the scene would stop the can from pouring when dragged there.
bool IsPotUnder(Vec2 screenPoint) {
    const auto hits = Physics::RaycastAll(Camera::Main()->ScreenToRay(screenPoint));
    return std::any_of(hits.begin(), hits.end(), [](const RayHit& hit) {
        const auto parent = hit.object->Parent();
        return hit.object->name == "触发区域" || (parent && parent->name == "vorm_dj_tu");
    });
}

} // namespace

void Sprinkler::Describe(TypeBuilder<Sprinkler>& type) {
    type.Field("startPoint", &Sprinkler::startPoint)
        .Field("endPoint", &Sprinkler::endPoint)
        .Field("sprinklerObj", &Sprinkler::sprinklerObj)
        .Field("anima", &Sprinkler::anima)
        .Field("transPar", &Sprinkler::transPar)
        .Field("watherEffect", &Sprinkler::watherEffect)
        .Field("tipsEffect", &Sprinkler::tipsEffect)
        .Method("Complete", &Sprinkler::Complete)
        .Method("PlayTips", &Sprinkler::PlayTips);
}

// The listener sits on the animated object, which is then hidden, so the can takes no touches
// until Drop shows it.
void Sprinkler::OnFirstRun() {
    animaTransform = anima->Owner();
    const auto touch = Vodevez3::Common::EventTriggerListener::Get(animaTransform);
    touch->onDown = {this, &Sprinkler::OnPress};
    touch->onClick = {this, &Sprinkler::ClickObj};
    animaTransform->SetActive(false);
}

void Sprinkler::StartDowm() {
    if (!isStart) StartRoutine(Drop());
}

Routine Sprinkler::Drop() {
    Sound("CJ05_16花洒掉落");
    GetComponent<Animator>()->Play("下落");
    animaTransform->SetActive(true);
    isWatering = true;
    co_await Seconds(kDropTime);
    // The drop animation is over and the animator is switched off before the can gets its new
    // parent, as tweens and dragging place it from here on.
    GetComponent<Animator>()->SetEnabled(false);
    isWatering = false;
    animaTransform->SetParent(transPar);
    isStart = true;
}

void Sprinkler::MoveSprikler(bool isMoveOut) {
    if (!isStart) return;
    tipsEffect->Stop();
    if (isMoveOut) {
        BeBusyFor(Tweens::Move(animaTransform, Axis::X, kOffScreenX, kMoveTime));
    } else {
        tipsEffect->Play();
        BeBusyFor(Tweens::Move(animaTransform, startPoint->Position(), kMoveTime));
    }
}

// The flag goes up at once and comes down when the tween completes, so a press on the way is
// ignored.
void Sprinkler::BeBusyFor(Tween move) {
    isWatering = true;
    move.OnComplete({this, [this] { isWatering = false; }});
}

void Sprinkler::WantWater() {
    anima->SetTrigger("shake");
    tipsEffect->Play();
}

void Sprinkler::Jiggle() {
    Sound("CJ05_08点击水壶");
    // A reminder shake that has not played yet is withdrawn, or it could follow the click.
    anima->ResetTrigger("shake");
    anima->SetTrigger("Click");
}

Vec3 Sprinkler::PointerAtCan() const {
    const auto camera = Camera::Main();
    // The depth comes from where the can was when pressed, so it stays the same through the drag.
    // OnPress must therefore store spriklerClickPosi before it calls this.
    const float depth = std::abs(camera->Owner()->Position().z - spriklerClickPosi.z);
    return camera->ScreenToWorld(Vec3(Input::PointerPosition(), depth));
}

void Sprinkler::OnPress(Ref<SceneObject>) {
    if (IsMultiTouch() || isWatering) return;
    tipsEffect->Stop();
    // The can answers the touch even when it may not water now; the check comes after this on
    // purpose of the order, and no drag begins if it fails.
    Jiggle();
    if (!MayWater()) return;

    isDraging = true;
    spriklerClickPosi = animaTransform->Position();
    startMousePosi = Input::PointerPosition();
    offset = PointerAtCan() - spriklerClickPosi;
    Tweens::Move(animaTransform, Axis::Y, startPoint->Position().y + kLift, kLiftTime).SetTag(this);
    // The can is drawn at the finger minus offset, so shrinking offset.y lifts it under a still
    // finger. An offset.y of 0.25 falls to 0.15 in half a second, which raises the can by 0.1, in
    // step with the move above.
    Tweens::Float(this, offset.y, offset.y - kLift, kLiftTime, [this](float y) { offset.y = y; });
}

bool Sprinkler::IsOverPot() const {
    return IsPotUnder(Camera::Main()->WorldToScreen(watherEffect->Owner()->Position())) ||
           IsPotUnder(Input::PointerPosition());
}

void Sprinkler::OnFrame() {
    if (!isDraging || IsMultiTouch()) return;
    // Reaching the pot starts the pouring at once, without waiting for the finger to lift.
    if (IsOverPot()) {
        Move();
        return;
    }
    // Once the finger moves, both lifting tweens end and offset keeps the value it has reached, so
    // the move no longer competes with the drag.
    if (glm::distance(Input::PointerPosition(), startMousePosi) > kStillFinger) Tweens::Kill(this);
    animaTransform->SetPosition(PointerAtCan() - offset);
    // Not `PointerUp`: the finger may have lifted while a second one was down.
    if (Input::PointerHeld()) return;
    isDraging = false;
    Tweens::Kill(this);
    BeBusyFor(Tweens::Move(animaTransform, startPoint->Position(), kMoveTime));
}

void Sprinkler::ClickObj(Ref<SceneObject>) {
    // isWatering also stops the click that ends a drag which has already reached the pot, so one
    // touch does not pour twice.
    if (IsMultiTouch() || isWatering || !MayWater()) return;
    // The limit of 0.2 leaves room for the lift of 0.1 that the press itself causes.
    if (glm::distance(animaTransform->Position(), spriklerClickPosi) > kLongestTapMove) return;
    Jiggle();
    Move();
}

void Sprinkler::Move() {
    isDraging = false;
    tipsEffect->Stop();
    // The lift must end here, as the can is about to be carried to the pot.
    Tweens::Kill(this);
    ClampTipsTime();
    PelloFlowerControl::Ins()->isCanInteract = false;
    isWatering = true;
    CallLater(kJiggleTime, [this] { Late(); });
}

void Sprinkler::Late() { GoTo(endPoint, kPourTweens).OnComplete({this, &Sprinkler::Complete}); }

// Turn and move take the same time, so completing the returned move stands for both. The tag lets
// Stop end a trip to or from the pot.
Tween Sprinkler::GoTo(Ref<SceneObject> marker, TweenTag tag) {
    Tweens::Rotate(sprinklerObj, marker->Euler(), kMoveTime).SetTag(tag);
    return Tweens::Move(sprinklerObj, marker->Position(), kMoveTime).SetTag(tag);
}

// Water starts 0.5 seconds after the tilt, reaches the soil at 1 second, and the can turns back at
// 2.5. OnComplete is raised as the way back begins; the can becomes free a second later and then
// leaves the screen.
Routine Sprinkler::CompleteWater() {
    anima->SetTrigger("water");
    co_await Seconds(kTiltTime);
    watherEffect->Play();
    Sound("CJ05_05洒水");
    co_await Seconds(kWaterFallTime);
    Watering();
    co_await Seconds(kSoakTime);
    GoTo(startPoint, kPourTweens);
    OnComplete();
    ClampTipsTime();
    co_await Seconds(kMoveTime);
    isWatering = false;
    PelloFlowerControl::Ins()->isCanInteract = true;
    MoveSprikler(true);
}

void Sprinkler::Stop() {
    if (!isWatering) {
        MoveSprikler(true);
        return;
    }
    watherEffect->Stop();
    // The trip under way and the rest of CompleteWater end before the new trip home starts, or
    // they would pull the can elsewhere and still raise their events.
    Tweens::Kill(kPourTweens);
    StopAllRoutines();
    anima->ResetTrigger("water");
    const auto leave = [this] {
        MoveSprikler(true);
        anima->SetEnabled(true);
    };
    // The can first returns to its start and leaves the screen from there. This trip has an empty
    // tag, unlike those of the pour.
    GoTo(startPoint, {}).OnComplete({this, leave});
    anima->SetTrigger("idle");
    ClampTipsTime();
}

void Sprinkler::PlayTips() {
    // The wait counts down just while the big flower stands and the can is free; otherwise the
    // timer holds its value.
    if (FlowerControl::Ins()->soilState != SoilState::BigFlower || isDraging || !MayWater()) return;
    tipsTime -= Time::Delta();
    if (tipsTime >= 0) return;
    tipsTime = Random::Range(15.0f, 18.0f);
    WantWater();
}

// Raises a nearly spent wait to 2 seconds, so 0.4 becomes 2 and no reminder follows right after a
// pour. The upper bound equals the longest wait that PlayTips draws.
void Sprinkler::ClampTipsTime() { tipsTime = std::clamp(tipsTime, 2.0f, 18.0f); }

void SprinklerShaow::Describe(TypeBuilder<SprinklerShaow>& type) {
    type.Field("target", &SprinklerShaow::target);
}

void SprinklerShaow::OnFirstRun() {
    targetStartPosi = target->Position();
    offset = targetStartPosi - Owner()->Position();
}

// While the can is above its first height, the shadow follows it sideways only and keeps its own
// height. With the can first at 2 and the shadow at 0.5, lifting the can to 3 leaves the shadow at
// 0.5; at 2 or lower it follows in full.
void SprinklerShaow::OnFrame() {
    const Vec3 under = target->Position() - offset;
    const Vec3 own = Owner()->Position();
    const bool isLifted = target->Position().y > targetStartPosi.y;
    Owner()->SetPosition(isLifted ? Vec3(under.x, own.y, own.z) : under);
}
