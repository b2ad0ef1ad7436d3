/// What else floats in the pool: Pello's ring, and a toy to push about.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

/// On the object that carries Pello and his ring, beside the tweeners that float them in.
class FloatingBuoyController : public HubComponent<FloatingBuoyController> {
public:
    static void Describe(Engine::TypeBuilder<FloatingBuoyController>& type);

    Engine::Ref<Engine::Animator> pelloFloatingParentAnimator, floaterAnimator;
};

/// Sinks under the finger, follows it over the water, and bobs up when let go or bumped.
class FloatingObjectController : public Engine::Component,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IContactHandler {
public:
    static void Describe(Engine::TypeBuilder<FloatingObjectController>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Release(); }
    void OnCollisionEnter(Engine::Ref<Engine::Collider> other) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Release();
    Engine::Routine HideSinkEffect();

    Engine::Ref<Engine::Collider> selfCollider;
    Engine::Ref<Engine::MeshCollider> waterCollider; ///< Where it can be dragged.
    Engine::Vec3 sinkVector{0};
    Effect sinkEffect, movingEffect;
    ObjectRef objectParent; ///< The part that sinks.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RigidBody> rigidBody;
    Engine::Ref<Engine::AudioSource> soundEffect;
    Engine::Ref<Engine::Camera> mainCamera;
    float dragFriction = 1;
    float positionLerpPercentage = 0.5f; ///< Of the way to the finger, each frame.

    bool isDragging = false;
    PositionTweener positionTweener;
    Engine::Vec3 initialLocalPosition{0};
    Engine::RoutineHandle disableSinkEffectDelayIEnumerator;
};

} // namespace Vodevez3::MainScene
