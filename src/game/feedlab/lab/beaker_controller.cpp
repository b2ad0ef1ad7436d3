/*
 * Runs a turn in the beaker as routines: each tapped bottle goes through Pour, which branches on
 * whether a first colour is already stored. If not, AwaitSecondColor stores this one and starts
 * Pello's reminder; if so, MixIn plays the mix, hands both colours to GameManager and clears them
 * for the next turn. isPouring spans the whole routine, and bottles check it before they accept a
 * tap. Two shader tweens show the liquid, one for its colour and one for its cutoff.
 */
#include "game/feedlab/lab/beaker_controller.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/helpers/common_functions.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/feedlab/lab/animator_state_controller.h"
#include "game/feedlab/lab/game_manager.h"
#include "game/feedlab/lab/glass_container_controller.h"
#include "game/feedlab/lab/pello_quib_controller.h"
#include "game/feedlab/lab/stage.h"

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;

// A bool on Pello's animator: true after a first pour, false after a second. The text must match
// the animator's parameter.
constexpr const char* kWaitingForSecondColor = "is_waiting_for_second_color";
constexpr const char* kEmptyColor = "FFFFFF76";
// The cutoff is how much of the liquid is cut away.
constexpr float kLowCutoff = 0.9f;
constexpr float kFullCutoff = 0.2f;

// Seconds.
constexpr float kAtOnce = 0.01f;
constexpr float kDrainTime = 0.5f;
constexpr float kFlightTime = 0.5f;
// Pour waits 0.6 + 0.4 + 1.5 = 2.5 s before it branches, then 0.5 s more for a first colour or 1 s
// for a second. Taps are refused for about 3 s or 3.5 s.
constexpr float kUntilStream = 0.6f;
constexpr float kUntilTint = 0.4f;
constexpr float kTintTime = 1;
// The 1 s tint starts together with this wait, so the colour settles about 0.5 s before the stream
// stops.
constexpr float kUntilEmpty = 1.5f;
constexpr float kMixTime = 1;

} // namespace

void BeakerController::Describe(TypeBuilder<BeakerController>& type) {
    using T = BeakerController;
    type.Field("liquidColorTweener", &T::liquidColorTweener)
        .Field("liquidCutoffTweener", &T::liquidCutoffTweener)
        .Field("modelTransform", &T::modelTransform)
        .Field("pourPoint", &T::pourPoint)
        .Field("animator", &T::animator);
}

void BeakerController::OnCreate() {
    // A failed claim ends the set-up here and leaves selfCollider unset.
    if (!ClaimInstance(Owner())) return;
    initialColor = Common::CommonFunctions::HexToColor(kEmptyColor);
    selfCollider = GetComponent<Collider>();
    SwitchSelfCollider(true);
    SwitchModelTransform(false);
}

void BeakerController::Reset(bool shouldLoadNewBeaker) {
    if (shouldLoadNewBeaker) {
        // Start and end are equal, so this sets a value rather than fading: whatever an earlier
        // turn left is overwritten.
        TweenColor(initialColor, initialColor, kAtOnce);
        TweenCutoff(kLowCutoff, kLowCutoff, kAtOnce);
        animator->SetTrigger("reset");
        SwitchModelTransform(true);
        return;
    }
    const std::vector<float>& now = liquidColorTweener->GetCurrentValue();
    TweenColor({now.at(0), now.at(1), now.at(2), now.at(3)}, initialColor, kDrainTime);
    // After a finished mix this runs from 0.2 back to 0.9. Starting from the current value avoids
    // a jump if the level is elsewhere.
    TweenCutoff(liquidCutoffTweener->GetCurrentValue().at(0), kLowCutoff, kDrainTime);
}

void BeakerController::PourIntoBeaker(Ref<GlassContainerController> container) {
    // Set before the routine starts, so that a tap on the other bottle is refused from this
    // moment.
    isPouring = true;
    StartRoutine(Pour(container));
}

Routine BeakerController::Pour(Ref<GlassContainerController> container) {
    const Ref<PelloQuibController> pello = PelloQuibController::Ins();
    const int color = container->colorIndex;
    // kNoColor is -1, so a stored yellow (0) counts as a first colour too.
    const bool isSecond = ingredient0ColorIndex != kNoColor;

    if (isSecond) pello->isPlayingAnimation = true;
    // Ends the reminder loop that a first pour started; it would otherwise go on asking for a
    // colour.
    pello->StopWaitingForSecondContainer();
    PelloQuibAnimatorStateController::instance->SetTrigger(
        MagicScenePelloAnimationState::LookAtContainerStdBy);
    SwitchSelfCollider(false);
    container->SwitchShadow(false);
    container->SwitchSelfCollider(false);
    // This flight gets its own tweener, which destroys itself at the end. The bottle's
    // positionTweener is kept for FlyToTablePosition and FlyOff.
    container->Owner()->AddComponent<Krell::Tween::KrellTweenPosition>()->Init(
        container->Owner()->Position(), pourPoint->Position(), kFlightTime, 0, true, {},
        /*destroyComponent*/ true);
    container->PlayPourAnimation();
    // Longer than the 0.5 s flight, so the stream starts only once the bottle is over the beaker.
    co_await Seconds(kUntilStream);

    SoundMaster::Ins()->PlaySound("pour");
    container->SwitchPouringEffect(true);
    const Ref<Particles> splash = EffectsManager::instance->PourEffect(color);
    splash->Owner()->SetActive(true);
    splash->Stop();
    splash->Play();
    co_await Seconds(kUntilTint);

    // A first pour passes its colour twice: blue asks for (1, 1), the unmixed blue. Red after
    // yellow asks for (0, 2).
    TransformLiquidColor(
        ColorConfig::GetBeakerColor(isSecond ? ingredient0ColorIndex : color, color), isSecond);
    co_await Seconds(kUntilEmpty);

    container->SwitchPouringEffect(false);
    container->FlyOff(kFlightTime, 0);
    splash->Owner()->SetActive(false);
    SwitchSelfCollider(true);
    // A poured bottle stays busy until it next lands, so after a first pour this reaches just the
    // other one, and after a second pour neither.
    GameManager::instance->SwitchIngredientColliders(true);
    pello->SwitchEyeFollowScripts(false);
    pello->animator->SetBool(kWaitingForSecondColor, !isSecond);
    // Awaited, so that isPouring stays true until the branch has finished.
    co_await (isSecond ? MixIn(color) : AwaitSecondColor(color));
    isPouring = false;
}

Routine BeakerController::AwaitSecondColor(int colorIndex) {
    // Storing the colour is what makes the next Pour count as the second.
    ingredient0ColorIndex = colorIndex;
    PelloQuibController::Ins()->StartWaitingForSecondContainer();
    co_await Seconds(kFlightTime); // The empty bottle must be out of the way first.
}

Routine BeakerController::MixIn(int colorIndex) {
    SoundMaster::Ins()->PlaySound("mix_effect");
    ingredient1ColorIndex = colorIndex;
    EffectsManager::instance->MixEffect(ingredient0ColorIndex, ingredient1ColorIndex)->Play();
    co_await Seconds(kMixTime);

    GameManager::instance->PlayResultAnimation(ingredient0ColorIndex, ingredient1ColorIndex);
    // Cleared only after both have been handed over. From here the next pour counts as a first one
    // again.
    ingredient0ColorIndex = ingredient1ColorIndex = kNoColor;
}

void BeakerController::TransformLiquidColor(Color targetColor, bool tweenToOpaque) {
    TweenColor(liquidColorTweener->targetMaterial->GetColor("_Color"), targetColor, kTintTime);
    // Pour asks for this on the second colour only: the cutoff falls from 0.9 to 0.2 and the
    // liquid rises. A first colour just tints it.
    if (tweenToOpaque) TweenCutoff(kLowCutoff, kFullCutoff, kTintTime);
}

void BeakerController::TweenColor(Color from, Color to, float seconds) {
    liquidColorTweener->InitColor(from, to, "_Color", seconds, 0, true);
}

void BeakerController::TweenCutoff(float from, float to, float seconds) {
    liquidCutoffTweener->InitFloat(from, to, "_Cutoff", seconds, 0, true);
}

void BeakerController::SwitchModelTransform(bool state) {
    // Hiding is done by scale, so the object itself stays active.
    modelTransform->SetLocalScale(Vec3(state ? 1 : 0));
    if (!state) return;
    EffectsManager::instance->beakerAppear->Play();
    SoundMaster::Ins()->PlaySound("beaker_appear");
}

void BeakerController::SwitchSelfCollider(bool state) { selfCollider->SetEnabled(state); }

void BeakerController::PlayDrinkAnimation() { animator->SetTrigger("drink"); }

} // namespace Vodevez3::MagicLabScene
