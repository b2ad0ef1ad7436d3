/// Just enough dynamics for toys that drift and bump: a body slides, never turns, and does not push
/// what it meets. Its shape is the collider of its own object.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

/// For components on either of two objects that touch, one of them a rigid body.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;

    virtual void OnCollisionEnter(Ref<Collider> /*other*/) {}
    virtual void OnCollisionExit(Ref<Collider> /*other*/) {}
    /// In place of the above when either collider is a trigger.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
};

class RigidBody : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    Vec3 velocity{0};
    /// The share of its speed that it loses, per second.
    float drag = 0;
    bool useGravity = false;
    /// Moved only by code; it still reports what it touches.
    bool isKinematic = false;
    /// 1 for each world axis that it may move along, else 0.
    Vec3 freeAxes{1};
    LayerMask collidesWith;

private:
    void OnPhysicsStep() override;
    void OnDisable() override { touching.clear(); }

    std::vector<Ref<Collider>> Collide(Collider& own);
    void Report(Ref<Collider> own, Ref<Collider> other, bool isEntering) const;

    std::vector<Ref<Collider>> touching;
};

} // namespace Engine
