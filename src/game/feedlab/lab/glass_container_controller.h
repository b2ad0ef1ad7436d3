/// A bottle of one colour. It waits out of sight, flies to the table for a turn, and pours itself
/// into the beaker when the child taps it.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Collider;
class Particles;
} // namespace Engine

namespace Krell::Tween {
class KrellTweenPosition;
}

namespace Vodevez3::MagicLabScene {

/// Its places serve as local and as world positions, so its parent must rest at the origin.
class GlassContainerController : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::TypeBuilder<GlassContainerController>& type);

    /// It can be tapped once it has landed.
    void FlyToTablePosition(int positionIndex, float duration, float delay);
    /// Straight up, and from there back to where it waits.
    void FlyOff(float duration, float delay);
    bool IsBusy() const { return isPouring || isFlyingOff; }

    void SwitchShadow(bool state) { shadowTransform->SetActive(state); }
    void SwitchSelfCollider(bool state);
    void PlayPourAnimation();
    void SwitchPouringEffect(bool state);

    void OnPointerDown(const Engine::PointerEvent& event) override;

    int colorIndex = 0;
    int containerIndex = 0; ///< Which of the two bottles of its colour it is.

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnLanded();
    void OnFlownOff();

    Engine::Ref<Engine::SceneObject> modelTransform;
    Engine::Ref<Engine::SceneObject> shadowTransform;
    Engine::Ref<Engine::Particles> pouringEffect;
    Engine::Vec3 initialPosition{0.814f, 0.154f, 0.667f};
    Engine::Vec3 tablePosition0{0.216f, 0.0117f, 0.9123f};
    Engine::Vec3 tablePosition1{0, 0.0117f, 0.9123f};

    Engine::Ref<Engine::Collider> selfCollider;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Krell::Tween::KrellTweenPosition> positionTweener;
    Engine::Ref<Engine::SceneObject> initialParent;
    Engine::Vec3 initialRotation{0};
    bool isPouring = false; ///< From the tap until it next lands on the table.
    bool isFlyingOff = false;
};

} // namespace Vodevez3::MagicLabScene
