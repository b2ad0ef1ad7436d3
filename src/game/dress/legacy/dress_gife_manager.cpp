/*
 * Fills in the steps that Giftbox leaves open, for a box that must be tapped. Landing allows the
 * taps, being left alone brings a hint from Pello, and the way out ends with the box hidden and
 * back at its target position.
 */
#include "game/dress/legacy/dress_gife_manager.h"

#include "engine/core/log.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/dress/character/pello_controller.h"

namespace Vodevez3::DressScene {

using namespace Engine;

void DressGifeManager::Describe(TypeBuilder<DressGifeManager>& type) { type.Base<Giftbox>(); }

void DressGifeManager::ResetEvent() {
    Giftbox::ResetEvent();
    isAllowClick = true;
}

void DressGifeManager::OnLeftAlone() {
    // The wait is renewed even if no hint may play yet, so the next check comes three seconds
    // later either way.
    noClickTime = 3;
    if (isAllowClick) pellocontroller->PlayBoxHint({this, &DressGifeManager::PlayWantOpen});
}

void DressGifeManager::MoveIn() {
    Log::Error("stage1");
    Giftbox::MoveIn();
}

Routine DressGifeManager::PlayOpen() {
    Log::Error("stage4");
    co_await Seconds(0.3f);
    ActivateAndPlay(effectOpen);
    co_await OpenWithIcon();
}

void DressGifeManager::OnReplace() {
    Log::Error("stage2");
    Giftbox::OnReplace();
}

Routine DressGifeManager::MoveOutBox() {
    Log::Error("stage3");
    co_await CloseLid();
    effectOpen->Owner()->SetActive(false);
    // The routine ends once the slide has started. ResetBoxPos follows half a second later, from
    // the tween.
    Tweens::MoveLocal(GiftBoxObj, GiftBoxObj->LocalPosition() + 2.0f * GiftBoxObj->Forward(), 0.5f)
        .OnComplete({this, &DressGifeManager::ResetBoxPos});
}

void DressGifeManager::ResetBoxPos() {
    // Hiding comes first, so that the jump back is not seen.
    GiftBoxObj->SetActive(false);
    GiftBoxObj->SetLocalPosition(giftboxTargetPos);
}

} // namespace Vodevez3::DressScene
