/*
 * Moves a body on each physics step, pushes it out of what it overlaps and tells contact handlers
 * what it began or ceased to touch. `OnPhysicsStep` moves first, then `Collide` resolves overlaps
 * and returns the touched colliders, and comparing these with the last step's `touching` yields
 * the reports. The hooks run after the loop over the enabled colliders has ended, so they can
 * enable or disable colliders without upsetting it.
 */
#include "engine/physics/rigid_body.h"

namespace Engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
/// Shapes this close still touch, so that a resting body is reported once.
constexpr float kContactMargin = 0.005f;

// A cheap first test on all three axes: two boxes of size 1 are near while their centres are at
// most 1.005 apart on each.
bool AreNear(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center),
                                       (a.size + b.size) / 2.0f + kContactMargin));
}

/// The gap between two shapes, and the way for `own` to widen it. Each is measured against the
/// other's nearest surface, and the wider answer is the truer one.
Collider::Gap GapBetween(const Collider& own, const Collider& other) {
    // A sphere of radius 0.5 whose centre is 0.4 above a floor gives 0.4 - 0.5 = -0.1, an overlap
    // of 0.1.
    Collider::Gap fromOther = other.GapTo(own.WorldCenter());
    fromOther.distance -= own.Reach(fromOther.normal);
    // A mesh may be hollow, like the rim of a pool, so its centre says nothing.
    if (dynamic_cast<const MeshCollider*>(&other) || dynamic_cast<const MeshCollider*>(&own))
        return fromOther;

    const Collider::Gap fromOwn = own.GapTo(other.WorldCenter());
    const float distance = fromOwn.distance - other.Reach(fromOwn.normal);
    // The normal is reversed because `own.GapTo` gives the way out for `other`.
    return distance > fromOther.distance ? Collider::Gap{distance, -fromOwn.normal} : fromOther;
}

void Tell(Ref<Collider> listener, Ref<Collider> other,
          void (IContactHandler::*hook)(Ref<Collider>)) {
    if (!listener) return;
    for (const auto& handler : listener->Owner()->GetComponents<IContactHandler>()) {
        // Both are tested before each call and not just once, since a hook can run any game code
        // in between.
        if (handler && other) Guard([&] { ((*handler).*hook)(other); }, "contact");
    }
}

} // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("velocity", &RigidBody::velocity)
        .Field("drag", &RigidBody::drag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freeAxes", &RigidBody::freeAxes)
        .Field("collidesWith", &RigidBody::collidesWith);
}

void RigidBody::OnPhysicsStep() {
    if (!isKinematic) {
        if (useGravity) velocity += kGravity * Time::kPhysicsStep;
        // The clamp lets a strong drag stop the body but not reverse it, and a 0 in `freeAxes`
        // removes the velocity along that axis.
        velocity *= freeAxes * Clamp01(1 - drag * Time::kPhysicsStep);
        if (velocity != Vec3(0))
            Owner()->SetPosition(Owner()->Position() + velocity * Time::kPhysicsStep);
    }

    const Ref<Collider> own = GetComponent<Collider>();
    // A collider that is switched off or flattened touches nothing, so what it touched before
    // counts as left.
    const bool hasShape = own && own->IsActiveAndEnabled() && own->HasVolume();
    const auto now = hasShape ? Collide(*own) : std::vector<Ref<Collider>>();
    const auto before = std::exchange(touching, now);
    for (const auto& other : before) {
        if (std::ranges::count(now, other) == 0) Report(own, other, false);
    }
    for (const auto& other : now) {
        if (std::ranges::count(before, other) == 0) Report(own, other, true);
    }
}

std::vector<Ref<Collider>> RigidBody::Collide(Collider& own) {
    std::vector<Ref<Collider>> touched;
    const Bounds bounds = own.WorldBounds();
    for (const Ref<Collider>& other : Collider::Enabled()) {
        if (!collidesWith.Contains(other->Owner()->layer) ||
            !AreNear(bounds, other->WorldBounds()) || !other->HasVolume() ||
            other->Owner()->IsBelow(Owner())) {
            continue;
        }
        const Collider::Gap gap = GapBetween(own, *other);
        if (gap.distance > kContactMargin) continue;
        touched.push_back(other);
        // Such contacts are kept for the reports but push nothing.
        if (isKinematic || own.isTrigger || other->isTrigger) continue;
        // Moves by the overlap alone: a gap of -0.1 with an upward normal lifts the body by 0.1,
        // while a gap of 0.003 counts as touching and moves nothing.
        Owner()->SetPosition(Owner()->Position() -
                             gap.normal * freeAxes * std::min(0.0f, gap.distance));
        // Removes only the speed into the surface: (1, -2, 0) against an upward normal becomes (1,
        // 0, 0), so the body slides on.
        velocity -= gap.normal * std::min(0.0f, glm::dot(velocity, gap.normal));
    }
    return touched;
}

void RigidBody::Report(Ref<Collider> own, Ref<Collider> other, bool isEntering) const {
    if (!own || !other) return;
    const auto hook =
        own->isTrigger || other->isTrigger
            ? (isEntering ? &IContactHandler::OnTriggerEnter : &IContactHandler::OnTriggerExit)
            : (isEntering ? &IContactHandler::OnCollisionEnter : &IContactHandler::OnCollisionExit);
    // Of two bodies, only the older speaks for the pair, to both sides.
    const auto otherBody = other->GetComponent<RigidBody>();
    // An older body that does not collide with this one's layer never finds the contact itself, so
    // this one must then speak.
    if (otherBody && otherBody->IsActiveAndEnabled() && otherBody.Id() < Life().Id() &&
        otherBody->collidesWith.Contains(Owner()->layer)) {
        return;
    }
    Tell(own, other, hook);
    Tell(other, own, hook);
}

} // namespace Engine
