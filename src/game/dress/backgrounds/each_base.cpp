/*
 * Gives background controllers the shared steps of a gift box scene: drop the box, wait for it,
 * wait for the lid, then let an animal jump out. The box routines nest, so a controller awaits
 * OpenBox alone and not DropBox as well.
 */
#include "game/dress/backgrounds/each_base.h"

#include "engine/animation/animator.h"
#include "engine/tween/object_tweens.h"
#include "game/dress/backgrounds/replace_bg_control.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/flow/main_manger.h"
#include "game/dress/giftbox/giftbox.h"
#include "game/dress/panel/canvas_manager.h"

using namespace Engine;
using namespace Vodevez3::DressScene;

void EachBase::OnClickProp() { PlaySound(Sfx::kClick); }

void EachBase::OnDisplayToyFirst() {
    PelloController::Ins()->PlayWantJoy();
    SetBusy(0.5f);
}

void EachBase::ReportUse(bool& isEached, float seconds) {
    // The flag is set before the callback runs and its old value decides, so a prop tapped twice
    // is reported once. The caller owns the flag.
    if (!std::exchange(isEached, true)) OnEached(seconds);
}

Routine EachBase::DropBox() {
    GiftboxController::Ins()->DropPropObject();
    while (!GiftboxController::Ins()->isHasClick) co_await Seconds(0.1f);
}

Routine EachBase::OpenBox() {
    co_await DropBox();
    co_await Seconds(kLidDelay);
}

Routine EachBase::JumpFromBox(Ref<SceneObject> animal, float height) {
    constexpr float kUpTime = 0.1f, kDownTime = 0.2f;
    constexpr float kGround = -0.25f, kFrontOfStage = 0.8f;

    animal->SetActive(true);
    Tweens::Scale(animal, 1, kUpTime).SetEase(Ease::Linear);
    Tweens::Move(animal, Axis::Y, height, kUpTime).SetEase(Ease::Linear);
    // Waiting out the rise keeps two tweens from driving Y at once.
    co_await Seconds(kUpTime);
    Tweens::Move(animal, Axis::Y, kGround, kDownTime).SetEase(Ease::Linear);
    // Nothing is awaited from here, so the caller resumes 0.2 seconds before the animal lands.
    Tweens::Move(animal, Axis::Z, kFrontOfStage, kDownTime)
        .SetEase(Ease::Linear)
        .OnComplete({animal, [animal] { animal->GetComponent<Animator>()->Play("待机"); }});
}

void EachBase::ShowPanel() { MainManger::Ins()->MainCanvas->ShowDressUIPanel(); }
