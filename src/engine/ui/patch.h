/// The flat, textured pieces that the interface is made of, and the ways to cut them.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Engine {

struct PatchCorner {
    Vec3 position;
    Vec2 uv;
};

/// A convex polygon.
using Patch = std::vector<PatchCorner>;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

Patch MakePatch(const Rect& area, const Rect& uv = kWholeTexture);

/// The side of a plane on which `dot(plane, (point, 1))` is not negative.
using HalfSpace = Vec4;

inline HalfSpace SideOf(Vec3 point, Vec3 inwards) { return {inwards, -glm::dot(inwards, point)}; }
inline float DepthIn(const HalfSpace& side, Vec3 point) { return glm::dot(side, Vec4(point, 1)); }

/// What lies within `side`; empty when nothing does.
Patch Cut(const Patch& patch, const HalfSpace& side);

/// Corners that keep their size and edges that stretch. Borders are left, bottom, right, top:
/// `border` in the area's units, `uvBorder` as shares of the picture.
std::vector<Patch> NineSlice(const Rect& area, Vec4 border, Vec4 uvBorder);

} // namespace Engine
