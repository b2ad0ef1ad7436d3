/*
 * Answers two questions about boxes, capsules and triangles by direct arithmetic, keeping nothing
 * between calls: where a ray first meets the surface, and which surface point is nearest. The two
 * kinds lean on each other: the capsule cast uses the nearest-point query to refuse starts from
 * inside and to find its normal, while a triangle's nearest point is sought by casting along its
 * normal. Directions need no unit length, since a ray's distances count in lengths of its
 * direction.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Shapes {
namespace {

/// Lets a ray along the edge between two triangles hit at least one of them.
constexpr float kEdgeTolerance = 1e-5f;

Vec3 NearestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    const float lengthSquared = glm::dot(span, span);
    // A sphere's zero axis ends here, and would otherwise divide zero by zero.
    if (lengthSquared == 0) return from;
    return from + span * std::clamp(glm::dot(point - from, span) / lengthSquared, 0.0f, 1.0f);
}

/// Where a ray first comes within `radius` of the origin.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    if (speedSquared == 0) return std::nullopt;
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 miss = origin + direction * closest;
    const float room = radius * radius - glm::dot(miss, miss);
    if (room < 0) return std::nullopt;
    // From (-5, 0, 0) along (2, 0, 0) at radius 1, closest is 2.5 and half the chord is 0.5, so
    // the ball is entered at 2. A start inside gives a negative distance, hence no hit.
    const float distance = closest - std::sqrt(room / speedSquared);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace

std::optional<SurfacePoint> CastAtBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    // Each axis that the ray moves along can only raise this. A zero direction leaves it as it is,
    // which the last check turns into a miss.
    SurfacePoint entry{-std::numeric_limits<float>::infinity()};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {near, Vec3(0)};
            entry.normal[axis] = side;
        }
    }
    // The ray is in the box only while it is between the faces of all three axes, so the latest
    // entry must come before the earliest exit.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

std::optional<SurfacePoint> CastAtCapsule(Vec3 origin, Vec3 direction, Vec3 halfAxis,
                                          float radius) {
    // Without this, a ray from the middle of a long capsule would report the end ball that it
    // enters from within.
    if (radius <= 0 || NearestOnCapsule(origin, halfAxis, radius).distance < 0) return std::nullopt;

    std::optional<float> nearest;
    const auto consider = [&nearest](std::optional<float> distance) {
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    };
    consider(EnterBall(origin - halfAxis, direction, radius));
    if (const float halfLength = glm::length(halfAxis); halfLength > 0) {
        consider(EnterBall(origin + halfAxis, direction, radius));
        // Seen along its axis, the capsule's side is a ball too.
        const Vec3 axis = halfAxis / halfLength;
        const auto flatten = [axis](Vec3 v) { return v - axis * glm::dot(v, axis); };
        const auto side = EnterBall(flatten(origin), flatten(direction), radius);
        // The flattened cast knows no ends, so a hit beyond them is dropped; there only the end
        // balls count.
        if (side && std::abs(glm::dot(origin + direction * *side, axis)) <= halfLength) {
            consider(side);
        }
    }
    if (!nearest) return std::nullopt;
    const Vec3 point = origin + direction * *nearest;
    return SurfacePoint{*nearest, NearestOnCapsule(point, halfAxis, radius).normal};
}

std::optional<TriangleHit> CastAtTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    // The ray runs parallel to the plane, or the triangle has no area.
    if (determinant == 0) return std::nullopt;

    const Vec3 offset = origin - a;
    const float u = glm::dot(offset, across) / determinant;
    // Dividing by the signed determinant makes these bounds hold for both faces. u is the weight
    // of b and v that of c; the tolerance lets a weight fall slightly below 0.
    if (u < -kEdgeTolerance || u > 1 + kEdgeTolerance) return std::nullopt;
    const Vec3 up = glm::cross(offset, ab);
    const float v = glm::dot(direction, up) / determinant;
    if (v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance) return std::nullopt;
    const float distance = glm::dot(ac, up) / determinant;
    if (distance < 0) return std::nullopt;
    return TriangleHit{distance, {1 - u - v, u, v}};
}

SurfacePoint NearestOnBox(Vec3 point, Vec3 halfSize) {
    const Vec3 outside = point - glm::clamp(point, -halfSize, halfSize);
    if (const float distance = glm::length(outside); distance > 0) {
        return {distance, outside / distance};
    }
    // Inside or exactly on the surface, the face with the least depth wins: at (0.5, 0, 0) in a
    // box of half size 1 that is +x, at distance -0.5. Equal depths go to x, then y.
    const Vec3 depth = halfSize - glm::abs(point);
    int face = depth.x <= depth.y ? 0 : 1;
    if (depth.z < depth[face]) face = 2;
    SurfacePoint nearest{-depth[face], Vec3(0)};
    nearest.normal[face] = point[face] < 0 ? -1.0f : 1.0f;
    return nearest;
}

SurfacePoint NearestOnCapsule(Vec3 point, Vec3 halfAxis, float radius) {
    const Vec3 away = point - NearestOnSegment(point, -halfAxis, halfAxis);
    const float distance = glm::length(away);
    return {distance - radius, distance > 0 ? away / distance : Vec3(1, 0, 0)};
}

Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The point may lie on either side of the plane. When both casts miss, as they do for a
    // triangle without area, the answer lies on an edge.
    for (const Vec3& direction : {normal, -normal}) {
        if (const auto hit = CastAtTriangle(point, direction, a, b, c)) {
            return point + direction * hit->distance;
        }
    }
    return std::min(
        {NearestOnSegment(point, a, b), NearestOnSegment(point, b, c),
         NearestOnSegment(point, c, a)},
        [point](Vec3 x, Vec3 y) { return glm::distance(point, x) < glm::distance(point, y); });
}

} // namespace Engine::Shapes
