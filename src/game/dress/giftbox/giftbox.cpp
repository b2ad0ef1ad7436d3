/*
 * Runs the gift box from its fall to its removal, with each step started by the end of the one
 * before. Prepare registers DropGiftBox as the outside trigger; the fall ends in ResetEvent,
 * BeginOpening slides the box in, and the end of that slide starts PlayOpen. GiftboxController
 * opens the box as soon as it lands, and its closing routines finish in ResetBoxPos, which readies
 * the box for the next drop. The flags isAllowClick, isHasClick and isLock decide whether a
 * release counts.
 */
#include "game/dress/giftbox/giftbox.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/backgrounds/replace_bg_control.h"
#include "game/dress/character/dress_view.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/panel/dress_ui_loader.h"

using namespace Engine;

void ReplaceEffectController::Describe(TypeBuilder<ReplaceEffectController>& type) {
    type.Field("target", &ReplaceEffectController::target);
}

void ReplaceEffectController::Init(float seconds) {
    // Placed before it is switched on, so the effect does not show for a moment at its old
    // position.
    Owner()->SetPosition(target->Position());
    Owner()->SetActive(true);
    hideTime = seconds;
    isFollow = true;
}

void ReplaceEffectController::OnFrame() {
    // Follows the target each frame, set slightly forward of it.
    if (isFollow) Owner()->SetPosition(target->Position() + 0.05f * kForward);
    if (Vodevez3::DressScene::RunsOut(hideTime)) Owner()->SetActive(false);
}

namespace Vodevez3::DressScene {

using Common::EventTriggerListener;
using Krell::Tween::KrellTweenPosition;

namespace {

constexpr float kDropHeight = 2.5f;
constexpr float kDropTime = 0.6f;
constexpr float kOpeningTime = 5; ///< The scene is busy for this long.
constexpr float kClosingTime = 0.7f;
constexpr float kHintInterval = 5;
constexpr Vec3 kIconPlace{0, 0.073f, 0.175f};

constexpr float kRestingScale = 0.5f;
constexpr float kPressedScale = 0.6f;
constexpr float kOpenScale = 0.7f;

} // namespace

template <class Parent>
void Giftbox<Parent>::Describe(TypeBuilder<Giftbox>& type) {
    type.Field("GiftBoxObj", &Giftbox::GiftBoxObj)
        .Field("dressUiLoader", &Giftbox::dressUiLoader)
        .Field("pellocontroller", &Giftbox::pellocontroller)
        .Field("uiCanvas", &Giftbox::uiCanvas)
        .Field("uiParent", &Giftbox::uiParent)
        .Field("effectDrop", &Giftbox::effectDrop)
        .Field("effectOpen", &Giftbox::effectOpen)
        .Field("dressEffectController", &Giftbox::dressEffectController);
}

template <class Parent>
void Giftbox<Parent>::Prepare() {
    uitweener = uiCanvas->GetComponent<KrellTweenPosition>();
    animator = GiftBoxObj->GetComponent<Animator>();
    sourceScale = GiftBoxObj->LocalScale();
    giftboxTargetPos = GiftBoxObj->LocalPosition();
    // The authored position is where the box lands; the fall starts 2.5 units above it.
    giftboxFromPos = giftboxTargetPos + kDropHeight * kUp;
    GiftBoxObj->SetActive(false);

    const Ref<EventTriggerListener> touch = EventTriggerListener::Get(GiftBoxObj);
    touch->onDown = {this, &Giftbox::OnDownGiftBox};
    touch->onUp = {this, &Giftbox::OnUpGiftbox};
    tweenerPosition = GiftBoxObj->GetComponent<KrellTweenPosition>();
    // MoveIn plays this tween, and its end carries the sequence on to OnMoveInEnd.
    tweenerPosition->SetEndAction({this, &Giftbox::OnMoveInEnd});
    // Assignment replaces whatever was registered before, so the box prepared last is the one that
    // drops.
    Zandrel::Velmar::DressMediators::CallBack = {this, &Giftbox::DropGiftBox};
}

template <class Parent>
void Giftbox<Parent>::OnFrame() {
    if (Input::KeyDown(Key::H)) OnReplace();
    if (Input::KeyDown(Key::F)) DropGiftBox();
    // The wait is looked at only while nobody has pressed the box; a press clears isWaiting and
    // the next drop sets it again.
    if (isWaiting && RunsOut(noClickTime)) OnLeftAlone();
}

template <class Parent>
void Giftbox<Parent>::DropGiftBox() {
    Drop();
    // Follows Drop, which switches the box, and so the animator on it, back on.
    animator->SetTrigger("reset");
}

template <class Parent>
void Giftbox<Parent>::Drop() {
    // OnReplace takes the canvas out of this parent, so each drop has to put it back before the
    // box falls.
    uiCanvas->SetParent(uiParent, Keep::Local);
    uiCanvas->SetLocalPosition(kIconPlace);
    noClickTime = kHintInterval;
    isWaiting = true;
    dressUiLoader->ResetPos();

    // Presses and the last opening leave other scales behind, and the box must be at the top
    // before it becomes visible.
    GiftBoxObj->SetLocalScale(sourceScale);
    GiftBoxObj->SetLocalPosition(giftboxFromPos);
    GiftBoxObj->SetActive(true);
    PlaySound("04001礼盒掉落", 0.3f);
    // InQuint starts slowly and is fastest at the end, so the box lands hard, and ResetEvent adds
    // the landing effect at that moment.
    Tweens::MoveLocal(GiftBoxObj, giftboxTargetPos, kDropTime)
        .SetEase(Ease::InQuint)
        .OnComplete({this, &Giftbox::ResetEvent});
}

template <class Parent>
void Giftbox<Parent>::ResetEvent() {
    effectDrop->Play();
    animator->SetTrigger("drop");
}

template <class Parent>
void Giftbox<Parent>::OnDownGiftBox(Ref<SceneObject>) {
    PlaySound(Sfx::kClick);
    isWaiting = false;
    GiftBoxObj->SetLocalScale(Vec3(kPressedScale));
}

template <class Parent>
void Giftbox<Parent>::OnUpGiftbox(Ref<SceneObject>) {
    // Opens only if clicks are allowed and the character can change now. If just the character is
    // not ready, the box returns to 0.5 and plays its drop animation; if clicks are off, it only
    // returns to size.
    if (isAllowClick && pellocontroller->GetIsCanReplace()) return BeginOpening();
    GiftBoxObj->SetLocalScale(Vec3(kRestingScale));
    if (isAllowClick) animator->SetTrigger("drop");
}

template <class Parent>
void Giftbox<Parent>::BeginOpening() {
    // Cleared first, so another release cannot start a second opening.
    isAllowClick = false;
    SetBusy(kOpeningTime);
    MoveIn();
}

template <class Parent>
void Giftbox<Parent>::MoveIn() {
    pellocontroller->ResetEye();
    tweenerPosition->PlayFromStart();
    // Uses the slide's own duration, so growing and moving end together.
    Tweens::Scale(GiftBoxObj, kOpenScale, tweenerPosition->duration);
}

template <class Parent>
void Giftbox<Parent>::OnMoveInEnd() {
    pellocontroller->StopBoxHint();
    this->StartRoutine(PlayOpen());
}

template <class Parent>
Routine Giftbox<Parent>::OpenWithIcon() {
    animator->SetTrigger("open");
    co_await Seconds(0.5f);
    // The icon appears half a second after the lid starts to open. OnReplace goes along as a
    // callback and continues the sequence from there.
    dressUiLoader->ResetAndDisplay({this, &Giftbox::OnReplace});
    co_await Seconds(1);
    effectOpen->Stop();
}

template <class Parent>
Routine Giftbox<Parent>::CloseLid() {
    animator->SetTrigger("close");
    // Callers await this, so the box does not move off before the lid has had 0.7 seconds to
    // close.
    co_await Seconds(kClosingTime);
}

template <class Parent>
void Giftbox<Parent>::OnReplace() {
    effectOpen->Stop();
    // The effect stays for exactly as long as the icon's flight.
    dressEffectController->Init(uitweener->duration);
    uiCanvas->SetParent(this->Owner());
    // Read after the change of parent, since the tween's start has to be in the new parent's
    // space.
    uitweener->fromValue =
        Krell::Tween::KrellTweenExtension::ToFloatArray(uiCanvas->LocalPosition());
    uitweener->PlayFromStart();
    // The box closes and leaves while the icon is still flying.
    this->StartRoutine(MoveOutBox());
}

template <class Parent>
void Giftbox<Parent>::PlayWantOpen() {
    // Added to what is left, not set: with 3 seconds remaining the next hint is 8 seconds away.
    noClickTime += kHintInterval;
    PlaySound(Sfx::kBoxRattles, 0.2f);
    animator->SetTrigger("wantOpen");
}

// The template's bodies are in this source file, so a class with another Parent needs its own line
// here to link.
template class Giftbox<Component>;
template class Giftbox<Zandrel::Orvo::MonoSingleton<GiftboxController>>;

void GiftboxController::Describe(TypeBuilder<GiftboxController>& type) { type.Base<Giftbox>(); }

void GiftboxController::OnAwake() {
    Prepare();
    // Replaces the release handler that Prepare has just bound, so it must come after it.
    EventTriggerListener::Get(GiftBoxObj)->onUp = {this, &GiftboxController::OnUpGiftboxObject};
}

void GiftboxController::OnPhysicsStep() {
    if (Input::KeyDown(Key::W)) OnUpGiftboxObject(GiftBoxObj);
}

void GiftboxController::ResetEvent() {
    Giftbox::ResetEvent();
    // The box opens by itself on landing. Marking it as clicked makes OnUpGiftboxObject ignore
    // releases until ResetBoxPos.
    isHasClick = true;
    BeginOpening();
}

void GiftboxController::OnUpGiftboxObject(Ref<SceneObject> box) {
    if (isHasClick || isLock) return;
    // Worked out before OnUpGiftbox, which tests the same two conditions but clears isAllowClick
    // when it opens the box.
    isHasClick = isAllowClick && pellocontroller->GetIsCanReplace();
    if (!isHasClick) Log::Error(isAllowClick ? "Can not Click1" : "Can not Click");
    OnUpGiftbox(box);
}

// From the end of the slide this takes 0.3 + 1 + 0.7 = 2 seconds until the box starts to leave,
// and 0.3 more until it is gone.
Routine GiftboxController::PlayOpen() {
    co_await Seconds(0.3f);
    ActivateAndPlay(effectOpen);
    animator->SetTrigger("open");
    co_await Seconds(1);
    effectOpen->Stop();
    co_await CloseLid();
    Tweens::MoveLocal(GiftBoxObj, OffStage(), 0.3f)
        .OnComplete({this, &GiftboxController::ResetBoxPos});
}

Routine GiftboxController::PlayOpenGift() {
    Log::Error("stage4");
    co_await Seconds(0.3f);
    PlaySound("04002礼盒打开变身");
    co_await OpenWithIcon();
}

Routine GiftboxController::MoveOutBox() {
    co_await CloseLid();
    effectOpen->Owner()->SetActive(false);
    Tweens::MoveLocal(GiftBoxObj, OffStage(), 0.2f)
        .SetEase(Ease::Linear)
        .OnComplete({this, &GiftboxController::ResetBoxPos});
}

Vec3 GiftboxController::OffStage() const {
    // Measured from where the box is at the time of the call, so it is asked for only when the box
    // is about to leave.
    return GiftBoxObj->LocalPosition() - 3.0f * GiftBoxObj->Right();
}

void GiftboxController::ResetBoxPos() {
    effectOpen->Owner()->SetActive(false);
    // Hidden before it is moved back to the top, so the jump is not seen. Clearing both flags lets
    // releases count again.
    GiftBoxObj->SetActive(false);
    GiftBoxObj->SetLocalPosition(giftboxFromPos);
    isLock = false;
    isHasClick = false;
}

void GiftboxController::OnLeftAlone() {
    // Restarted even when clicks are off, so the check comes round again after another five
    // seconds.
    noClickTime = kHintInterval;
    if (!isAllowClick) return;
    pellocontroller->PlayHintBox({this, &GiftboxController::PlayWantOpen});
    // Releases are ignored during the hint; PlayWantOpen lifts this 1.4 seconds after the box
    // rattles, and ResetBoxPos lifts it too.
    isLock = true;
}

void GiftboxController::PlayWantOpen() {
    Giftbox::PlayWantOpen();
    CallLater(1.4f, [this] { isLock = false; });
}

void GiftboxController::SetPosition(const Ref<SceneObject>& obj) const {
    obj->SetPosition(GiftBoxObj->Position());
}

} // namespace Vodevez3::DressScene
