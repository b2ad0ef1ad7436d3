/*
 * Moves a bottle through its cycle: waiting place, table, beaker and back. GameManager starts the
 * flight in, landing makes the bottle tappable, and a tap hands it to BeakerController, which
 * drives the pour and ends it with FlyOff. isPouring, isFlyingOff and the collider decide together
 * whether a tap counts.
 */
#include "game/feedlab/lab/glass_container_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/game_manager.h"

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;

// In the order of ColorIndex: 0 yellow, 1 blue, 2 red.
constexpr std::array kColorVoices = {"yellow", "blue", "red"};
constexpr Vec3 kFlyOffRise(0, 2, 0);

} // namespace

void GlassContainerController::Describe(TypeBuilder<GlassContainerController>& type) {
    using T = GlassContainerController;
    type.Field("modelTransform", &T::modelTransform)
        .Field("shadowTransform", &T::shadowTransform)
        .Field("colorIndex", &T::colorIndex)
        .Field("containerIndex", &T::containerIndex)
        .Field("pouringEffect", &T::pouringEffect)
        .Field("initialPosition", &T::initialPosition)
        .Field("tablePosition0", &T::tablePosition0)
        .Field("tablePosition1", &T::tablePosition1);
}

void GlassContainerController::OnCreate() {
    selfCollider = GetComponent<Collider>();
    Owner()->SetLocalPosition(initialPosition);
    // Parent and rotation are remembered here so that OnFlownOff can restore them before the
    // bottle is used again.
    initialParent = Owner()->Parent();
    initialRotation = Owner()->LocalEuler();
    animator = modelTransform->GetComponent<Animator>();
    positionTweener = Owner()->AddComponent<Krell::Tween::KrellTweenPosition>();
    SwitchSelfCollider(false);
    SwitchPouringEffect(false);
}

void GlassContainerController::OnFirstRun() {
    // GameManager claims its instance in its own OnCreate, so registering waits for this later
    // step, when the instance should be set.
    GameManager::instance->RegisterGlassContainerController(this, colorIndex, containerIndex);
}

void GlassContainerController::FlyToTablePosition(int positionIndex, float duration, float delay) {
    SwitchShadow(true);
    animator->SetTrigger("reset");
    // Starts from wherever the bottle is now. The collider is switched on by OnLanded, not here.
    positionTweener->Init(Owner()->LocalPosition(),
                          positionIndex == 0 ? tablePosition0 : tablePosition1, duration, delay,
                          true, {this, &GlassContainerController::OnLanded});
    SoundMaster::Ins()->PlaySound("glass_container_appear");
}

void GlassContainerController::OnLanded() {
    SwitchSelfCollider(true);
    // The one place where isPouring is cleared. FlyOff leaves it set, which keeps a poured bottle
    // out of SwitchIngredientColliders for the rest of the turn.
    isPouring = false;
    isFlyingOff = false;
}

void GlassContainerController::OnPointerDown(const PointerEvent&) {
    // The second test covers the other bottle: while one is being poured, a tap on its neighbour
    // is dropped, not queued.
    if (IsBusy() || BeakerController::instance->IsPouring()) return;
    SoundMaster::Ins()->StopAllObjSound();
    GameManager::instance->PlayGeneralClickSound();
    SoundMaster::Ins()->PlayObjectSound(kColorVoices.at(colorIndex));
    // Set before the handover, because Pour relies on this bottle being busy when it switches the
    // colliders back on.
    isPouring = true;
    BeakerController::instance->PourIntoBeaker(this);
}

void GlassContainerController::FlyOff(float duration, float delay) {
    isFlyingOff = true;
    SwitchSelfCollider(false);
    const Vec3 here = Owner()->LocalPosition();
    // Rises two units from its current place: from a height of 0.5 it ends at 2.5.
    positionTweener->Init(here, here + kFlyOffRise, duration, delay, true,
                          {this, &GlassContainerController::OnFlownOff});
}

void GlassContainerController::OnFlownOff() {
    Owner()->SetParent(initialParent);
    // The jump back happens at the top of the rise. The bottle stays there until a later turn
    // sends it to the table.
    Owner()->SetPosition(initialPosition);
    Owner()->SetLocalEuler(initialRotation);
    isFlyingOff = false;
}

void GlassContainerController::SwitchSelfCollider(bool state) { selfCollider->SetEnabled(state); }

void GlassContainerController::PlayPourAnimation() { animator->SetTrigger("pour"); }

void GlassContainerController::SwitchPouringEffect(bool state) {
    pouringEffect->Owner()->SetActive(state);
    if (state) pouringEffect->Play();
}

} // namespace Vodevez3::MagicLabScene
