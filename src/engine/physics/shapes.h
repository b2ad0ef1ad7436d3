/// The geometry behind colliders: where a ray meets a shape, and the surface nearest to a point.
/// Every shape sits at the origin of its own space.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine::Shapes {

/// A point of a surface. `distance` is measured along the ray in lengths of its direction, or,
/// for a nearest point, from the point asked about (negative when that lies inside).
struct SurfacePoint {
    float distance = 0;
    Vec3 normal{0, 1, 0};
};

struct TriangleHit {
    float distance = 0;
    Vec3 weights{0}; ///< Of the three corners.
};

// A ray that starts inside a solid does not hit it.
std::optional<SurfacePoint> CastAtBox(Vec3 origin, Vec3 direction, Vec3 halfSize);
/// A capsule round the segment from -halfAxis to halfAxis; a zero axis makes it a sphere.
std::optional<SurfacePoint> CastAtCapsule(Vec3 origin, Vec3 direction, Vec3 halfAxis, float radius);
/// Either face counts.
std::optional<TriangleHit> CastAtTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c);

SurfacePoint NearestOnBox(Vec3 point, Vec3 halfSize);
SurfacePoint NearestOnCapsule(Vec3 point, Vec3 halfAxis, float radius);
Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

} // namespace Engine::Shapes
