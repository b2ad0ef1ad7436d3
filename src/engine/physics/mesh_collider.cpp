/*
 * Casts rays at a mesh's triangles and measures gaps to them, visiting the triangles one by one.
 * Rays are cast in the object's space, after a first test against the bounds, while gaps are
 * measured in the world with the corners transformed on the way. Both ask `Shape` for the mesh on
 * each call; without one there is no hit and the gap is infinite.
 */
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

/// Gives a flat mesh's bounds some thickness.
constexpr float kBoundsMargin = 1e-3f;

template <class Visit>
void ForEachTriangle(const MeshData& data, Visit visit) {
    for (const auto& indices : data.subMeshes) {
        // Leftover indices that make no whole triangle are skipped: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            visit(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
}

bool MayHit(const Ray& ray, const Bounds& bounds) {
    const Vec3 origin = ray.origin - bounds.center;
    const Vec3 halfSize = bounds.size / 2.0f + kBoundsMargin;
    // An origin inside the bounds passes at once, since a cast from inside a box does not hit it,
    // though triangles may lie ahead.
    return Shapes::NearestOnBox(origin, halfSize).distance <= 0 ||
           Shapes::CastAtBox(origin, ray.direction, halfSize);
}

} // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}

const Mesh* MeshCollider::Shape() const {
    if (mesh) return mesh.get();
    const auto renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

Bounds MeshCollider::LocalBounds() const {
    const Mesh* shape = Shape();
    return shape ? shape->LocalBounds() : Bounds{};
}

std::optional<RayHit> MeshCollider::CastLocal(const Ray& ray) const {
    const Mesh* shape = Shape();
    if (!shape || !MayHit(ray, shape->LocalBounds())) return std::nullopt;

    const auto& points = shape->Data().positions;
    const auto& uvs = shape->Data().uvs;
    std::optional<RayHit> nearest;
    ForEachTriangle(shape->Data(), [&](std::size_t a, std::size_t b, std::size_t c) {
        const auto hit =
            Shapes::CastAtTriangle(ray.origin, ray.direction, points[a], points[b], points[c]);
        if (!hit || (nearest && nearest->distance <= hit->distance)) return;
        const Vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
        // Turned against the ray, so that either side of a triangle can be hit. Its length does
        // not matter, because `Raycast` normalizes it.
        nearest = RayHit{.normal = glm::faceforward(normal, ray.direction, normal),
                         .distance = hit->distance};
        // Blends the corners' coordinates by the hit's weights: 0.5, 0.5 and 0 give the middle
        // between those of `a` and `b`.
        if (!uvs.empty()) nearest->uv = glm::mat3x2(uvs[a], uvs[b], uvs[c]) * hit->weights;
    });
    return nearest;
}

Collider::Gap MeshCollider::GapTo(Vec3 point) const {
    Gap gap{INFINITY, kUp};
    const Mesh* shape = Shape();
    if (!shape) return gap;

    const Mat4& toWorld = Owner()->LocalToWorld();
    const auto corner = [&](std::size_t i) {
        return Vec3(toWorld * Vec4(shape->Data().positions[i], 1));
    };
    ForEachTriangle(shape->Data(), [&](std::size_t a, std::size_t b, std::size_t c) {
        // The distance is a length and so never negative: a mesh has no inside here, and `away`
        // leads to whichever side the point is on.
        const Vec3 away = point - Shapes::NearestOnTriangle(point, corner(a), corner(b), corner(c));
        if (glm::length(away) < gap.distance) gap = {glm::length(away), Normalized(away)};
    });
    return gap;
}

} // namespace Engine
