/*
 * Plays the pool's shared effects, moves the microphone in and out, and draws a sparkle under the
 * finger. EffectsManager holds the effects for others to play, and MicController uses its instance
 * when the microphone appears. The finger's effect works apart from both: each frame it looks for
 * the pool's camera, follows the pointer while it is held and stops on release.
 */
#include "game/hub/pool/effects.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/particles/trail.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/flow/cameras.h"

namespace Vodevez3::MainScene {

using namespace Engine;

namespace {

constexpr Vec3 kMicrophonePosition{-0.209f, 0.358f, 1.373f};
constexpr Vec3 kMicrophoneTilt{5.473f, 0, 0};
constexpr float kTouchDepthShare = 0.8f;

} // namespace

void EffectsManager::Describe(TypeBuilder<EffectsManager>& type) {
    using T = EffectsManager;
    type.Field("pelloAppear", &T::pelloAppear)
        .Field("touchPello", &T::touchPello)
        .Field("trumpetWaterDrop", &T::trumpetWaterDrop)
        .Field("waterSplash", &T::waterSplash)
        .Field("playButtonDisappear", &T::playButtonDisappear)
        .Field("boxAppear", &T::boxAppear)
        .Field("boxIndicator", &T::boxIndicator)
        .Field("waterEffectJumpUp1", &T::waterEffectJumpUp1)
        .Field("waterEffectJumpUp2", &T::waterEffectJumpUp2)
        .Field("waterEffectBuoy", &T::waterEffectBuoy)
        .Field("waterEffectCrab", &T::waterEffectCrab)
        .Field("waterEffectHead", &T::waterEffectHead)
        .Field("waterEffectWaterBucket", &T::waterEffectWaterBucket)
        .Field("micModeMask", &T::micModeMask)
        .Field("micAppear", &T::micAppear)
        .Field("micRecording", &T::micRecording)
        .Field("chestSpinningLight", &T::chestSpinningLight)
        .Field("soccerBallHit", &T::soccerBallHit)
        .Field("presentDisappear", &T::presentDisappear)
        .Field("chestSpinningLightPositionTweener", &T::chestSpinningLightPositionTweener);
}

// The caller's action is set first and the stopping of the light added to it; the flight starts
// only when both are in place.
void EffectsManager::PlayChestSpinningLightEffect(Action endAction) {
    chestSpinningLight->Play();
    chestSpinningLightPositionTweener->SetEndAction(std::move(endAction))
        ->AddEndAction({this, [this] { chestSpinningLight->Stop(); }})
        ->Play();
}

void MicController::Describe(TypeBuilder<MicController>& type) {
    type.Field("modelTransform", &MicController::modelTransform)
        .Field("scaleTweener", &MicController::scaleTweener);
}

void MicController::OnFirstRun() {
    Owner()->SetLocalPosition(kMicrophonePosition);
    Owner()->SetLocalEuler(kMicrophoneTilt);
    ShowByScale(Owner(), false);
}

// Clears the tilt given in OnFirstRun. The duration counts only for showing: hiding plays the
// tweener backwards with the duration it already has. Showing needs EffectsManager's instance to
// exist.
void MicController::SwitchTransform(bool state, float duration) {
    Owner()->SetLocalRotation(kNoRotation);
    ShowByScale(Owner(), state);
    if (state) {
        scaleTweener->duration = duration;
        scaleTweener->Play();
        EffectsManager::instance->micAppear->Play();
    } else {
        scaleTweener->PlayReverse();
    }
    SoundMaster::Ins()->PlaySound(state ? "microphone_appear" : "microphone_disappear");
}

void UserInputEffectController::Describe(TypeBuilder<UserInputEffectController>& type) {
    type.Field("particleSystem", &UserInputEffectController::particleSystem)
        .Field("trailRenderer", &UserInputEffectController::trailRenderer);
}

// Finds the camera once and keeps it. The distance is measured in that same step, before OnFrame
// first moves this object, so it comes from the place the scene gave it and not from a touch.
bool UserInputEffectController::FindCamera() {
    if (!renderingCamera && MainCameraController::instance) {
        renderingCamera = MainCameraController::instance->GetComponent<Camera>();
        distanceToCamera = glm::distance(Owner()->Position(), renderingCamera->Owner()->Position());
    }
    return renderingCamera && renderingCamera->IsActiveAndEnabled();
}

void UserInputEffectController::OnFrame() {
    if (!FindCamera()) return;
    if (!Input::PointerHeld()) {
        // The exchange lets the stop run once per release, not on every idle frame.
        if (!std::exchange(isPlayingEffect, false)) return;
        particleSystem->Stop();
        trailRenderer->SetEnabled(false);
        return;
    }
    // It moves a frame before it shows, or it would draw a trail from the last touch.
    if (!std::exchange(isPlayingEffect, true)) {
        // The counter is 0 for a single frame. The first frame of a touch sets it to 0, the second
        // finds 0, shows the effect and leaves -1, and later frames find -1 and only move.
        effectPlayingDelayFrameCount = 0;
    } else if (std::exchange(effectPlayingDelayFrameCount, -1) == 0) {
        particleSystem->Play();
        trailRenderer->SetEnabled(true);
    }
    // The depth is 0.8 of the measured distance: 10 units measured gives a depth of 8.
    Owner()->SetPosition(renderingCamera->ScreenToWorld(
        {Input::PointerPosition(), kTouchDepthShare * distanceToCamera}));
}

} // namespace Vodevez3::MainScene
