/*
 * Keeps the list of enabled colliders and works out ray hits, extents and gaps for boxes, spheres
 * and capsules. `Collider::Raycast` takes the ray into the object's space, lets the shape's
 * `CastLocal` find the surface there and brings the result back to the world. `GapTo` and `Reach`
 * give world lengths instead. A capsule differs from a sphere in its `HalfAxis`, and the shared
 * code treats a sphere as a capsule whose half axis is 0.
 */
#include "engine/physics/collider.h"

#include "engine/physics/shapes.h"

namespace Engine {
namespace {

std::vector<Ref<Collider>> enabledColliders;

std::optional<RayHit> ToHit(const std::optional<Shapes::SurfacePoint>& surface) {
    if (!surface) return std::nullopt;
    return RayHit{.normal = surface->normal, .distance = surface->distance};
}

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

const std::vector<Ref<Collider>>& Collider::Enabled() { return enabledColliders; }

void Collider::OnEnable() { enabledColliders.emplace_back(this); }

void Collider::OnDisable() { std::erase(enabledColliders, this); }

bool Collider::HasVolume() const {
    // Besides 0, this turns away infinite, NaN and extremely small determinants, for which an
    // inverse matrix is of no use.
    return std::isnormal(glm::determinant(glm::mat3(Owner()->LocalToWorld())));
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled() || !HasVolume()) return std::nullopt;
    const Mat4 toLocal = Owner()->WorldToLocal();
    const Vec3 direction = Normalized(ray.direction);
    // The local direction is not normalized again, so distances stay in world units: at scale 2
    // its length is 0.5, and a surface 3 local units away is hit at distance 6.
    auto hit = CastLocal({toLocal * Vec4(ray.origin, 1), toLocal * Vec4(direction, 0)});
    // Written as a negation so that a NaN distance is a miss too.
    if (!hit || !(hit->distance <= maxDistance)) return std::nullopt;
    hit->collider = this;
    hit->object = Owner();
    hit->point = ray.origin + direction * hit->distance;
    // With the vector on the left the matrix acts transposed, so this is the inverse transpose of
    // the object's matrix, which keeps normals perpendicular under uneven scale.
    hit->normal = Normalized(hit->normal * glm::mat3(toLocal));
    return hit;
}

Bounds Collider::WorldBounds() const {
    return {WorldCenter(), 2.0f * Vec3(Reach(kRight), Reach(kUp), Reach(kForward))};
}

float Collider::Reach(Vec3 direction) const {
    // Adds up what the three half edges contribute along the direction: an unrotated box of size 2
    // and scale 3 along x reaches 3 to the right.
    return glm::dot(glm::abs(direction * glm::mat3(Owner()->LocalToWorld())), LocalBounds().size) /
           2;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Collider::Gap BoxCollider::GapTo(Vec3 point) const {
    const Quat rotation = Owner()->Rotation();
    // Only position and rotation are undone; the scale goes into the half size, so the distance
    // comes out in world units.
    const auto nearest = Shapes::NearestOnBox(glm::conjugate(rotation) * (point - WorldCenter()),
                                              glm::abs(size * Owner()->WorldScale()) / 2.0f);
    return {nearest.distance, rotation * nearest.normal};
}

std::optional<RayHit> BoxCollider::CastLocal(const Ray& ray) const {
    return ToHit(Shapes::CastAtBox(ray.origin - center, ray.direction, glm::abs(size) / 2.0f));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center);
    type.Field("radius", &SphereCollider::radius);
}

Collider::Gap SphereCollider::GapTo(Vec3 point) const {
    const auto nearest =
        Shapes::NearestOnCapsule(point - WorldCenter(), WorldHalfAxis(), WorldRadius());
    return {nearest.distance, nearest.normal};
}

float SphereCollider::Reach(Vec3 direction) const {
    return std::abs(glm::dot(direction, WorldHalfAxis())) + WorldRadius();
}

Bounds SphereCollider::LocalBounds() const {
    return {center, 2.0f * (glm::abs(HalfAxis()) + radius)};
}

std::optional<RayHit> SphereCollider::CastLocal(const Ray& ray) const {
    return ToHit(Shapes::CastAtCapsule(ray.origin - center, ray.direction, HalfAxis(), radius));
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = glm::abs(Owner()->WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Vec3 SphereCollider::WorldHalfAxis() const { return Owner()->LocalToWorld() * Vec4(HalfAxis(), 0); }

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<SphereCollider>().Field("height", &CapsuleCollider::height);
    type.Field("axis", &CapsuleCollider::axis);
}

Vec3 CapsuleCollider::HalfAxis() const {
    // Height 2 and radius 0.5 give a half axis of 0.5; a height below twice the radius gives 0,
    // which is a plain sphere.
    return Normalized(axis) * std::max(0.0f, height / 2 - radius);
}

} // namespace Engine
