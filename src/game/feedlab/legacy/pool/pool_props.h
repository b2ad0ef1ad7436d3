/// Toys and scenery of the older pool that drift, splash or wobble by themselves.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
class Animator;
class Camera;
class Particles;
} // namespace Engine

namespace Vodevez3::FeedScene {

class PropDragCollision : public Engine::Component, public Engine::IContactHandler {
public:
    void OnCollisionEnter(Engine::Ref<Engine::Collider> other) override;

    /// The prop has bumped into something with another tag than its own.
    Engine::Event<Engine::Ref<Engine::SceneObject>> OnCollideWithEdge;
};

/// Lets go of the dragged prop when it meets the pool's edge. It does no dragging itself.
class PropDragManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropDragManager>& type);

    int propIndex = -1; ///< The prop being dragged, if any.

private:
    void OnFirstRun() override;
    void OnPropHitEdge(Engine::Ref<Engine::SceneObject> obj);

    Engine::Ref<Engine::Camera> raycastCamera;
    Engine::LayerMask propLayerMask;
    std::vector<Engine::Ref<Engine::SceneObject>> props;
    float dragSpd = 0;
    Engine::Ref<Engine::Collider> col;
};

class PropFloatingCloud : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropFloatingCloud>& type);

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void ChangeDirection();

    float amplitude = 0.2f;
    float floatingSpd = 2;
    float xMovingSpd = 0.5f;
    float xMovingRange = 0.2f;
    Engine::Vec2 changeXDurationRange{3, 5};

    float initX = 0;
    float targetX = 0;
    float initY = 0;
    float time = 0;
};

/// Squirts for as long as it is pressed, and keeps the microphone from hearing it.
class PropSplash : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::TypeBuilder<PropSplash>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void SetPressed(bool isPressed);

    Engine::Ref<Engine::SceneObject> particle; ///< With a `ParticleAutoDeactivate`.
    Engine::Ref<Engine::Animator> anim;
};

/// Once enabled it drifts for a while, and then swims back to where it began.
class PropSwimBack : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropSwimBack>& type);

private:
    void OnFirstRun() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    Engine::Routine CalmWaves();

    float moveSpd = 0;
    float delaySwimBackTime = 5;
    float drag = 0.1f; ///< The share of its speed that it loses each frame while drifting.
    Engine::Ref<Engine::Particles> waveParticle;
    float particleDelay = 0.5f;

    Engine::Vec3 origin{0};
    float swimBackTimer = 0;
    Engine::Ref<Engine::RigidBody> rig;
};

class PropVase : public Engine::Component, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

} // namespace Vodevez3::FeedScene
