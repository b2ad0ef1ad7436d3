/// What stands round Pello and the table: the lab's effects, and the camera's touch mask.
#pragma once

#include "game/feedlab/lab/sole_instance.h"

namespace Engine {
class Camera;
class Collider;
class Particles;
} // namespace Engine

namespace Vodevez3::MagicLabScene {

/// Holds the effects, which all start stopped, for the pouring and the reactions to play.
class EffectsManager : public SoleInstance<EffectsManager> {
public:
    using Effect = Engine::Ref<Engine::Particles>;

    static void Describe(Engine::TypeBuilder<EffectsManager>& type);

    Effect PourEffect(int colorIndex) const;
    /// The order of the two does not matter.
    Effect MixEffect(int colorIndex0, int colorIndex1) const;

    Engine::Ref<Engine::SceneObject> tornado;
    Effect blackSmoke, rabbitSmokeEffect, fireworks, transformation, thunderCloud, lightning;
    Effect pourEffect0, pourEffect1, pourEffect2;
    Effect doubleYellowMix, doubleBlueMix, doubleRedMix, yellowBlueMix, yellowRedMix, blueRedMix;
    Effect beakerAppear;

private:
    void OnCreate() override;
};

/// While one finger is down, the mask keeps further ones from what lies behind it.
class MainCameraController : public SoleInstance<MainCameraController> {
public:
    static void Describe(Engine::TypeBuilder<MainCameraController>& type);

    Engine::Ref<Engine::Collider> maskCollider;
    Engine::Ref<Engine::Camera> camera;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Vodevez3::MagicLabScene
