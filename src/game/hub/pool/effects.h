/// The pool's shared effects, the microphone on its stand, and the sparkle under the finger.
#pragma once

#include "game/hub/hub_component.h"

namespace Engine {
class Trail;
}

namespace Vodevez3::MainScene {

class EffectsManager : public HubComponent<EffectsManager, Surplus::Object> {
public:
    static void Describe(Engine::TypeBuilder<EffectsManager>& type);

    void StopAllEffects() { StopEffectsBelow(Owner()); }
    /// A light flies round Pello to where the chest falls.
    void PlayChestSpinningLightEffect(Engine::Action endAction);

    Effect waterSplash, waterEffectJumpUp1, waterEffectJumpUp2, waterEffectBuoy, waterEffectCrab,
        waterEffectHead, waterEffectWaterBucket, trumpetWaterDrop, soccerBallHit;
    Effect micModeMask, micAppear, micRecording, boxAppear, presentDisappear;
    /// No code plays these.
    Effect pelloAppear, touchPello, playButtonDisappear, boxIndicator;

private:
    void OnRegistered() override { StopAllEffects(); }

    Effect chestSpinningLight;
    PositionTweener chestSpinningLightPositionTweener;
};

/// The microphone that pops up in front of Pello.
class MicController : public HubComponent<MicController> {
public:
    static void Describe(Engine::TypeBuilder<MicController>& type);

    void SwitchTransform(bool state, float duration);
    void PlayGuideMusic() {}

private:
    void OnFirstRun() override;

    ObjectRef modelTransform;
    ScaleTweener scaleTweener;
};

/// Follows the finger. It stays as far from the pool's camera as the scene put it.
class UserInputEffectController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UserInputEffectController>& type);

private:
    void OnFrame() override;
    /// Answers whether the pool is on show.
    bool FindCamera();

    Engine::Ref<Engine::Camera> renderingCamera;
    Effect particleSystem;
    Engine::Ref<Engine::Trail> trailRenderer;
    float distanceToCamera = 0;
    bool isPlayingEffect = false;
    int effectPlayingDelayFrameCount = -1;
};

} // namespace Vodevez3::MainScene
