/*
 * Builds flat polygons with texture coordinates and divides them. NineSlice finds the spans along
 * both axes twice, once in the area's units and once in shares of the picture, and pairs the two
 * grids cell by cell through MakePatch. Cut clips any such polygon and carries the texture
 * coordinates along the edges it splits.
 */
#include "engine/ui/patch.h"

#include <array>

namespace Engine {
namespace {

using Cuts = std::array<float, 4>;

/// Where the slices meet along one axis. Borders that would overlap shrink.
Cuts CutsAlong(float start, float length, float near, float far) {
    // Borders of 150 and 50 on a length of 100 shrink by half to 75 and 25, so the middle span has
    // no length.
    const float shrink = near + far > length && length > 0 ? length / (near + far) : 1;
    return {start, start + near * shrink, start + length - far * shrink, start + length};
}

Rect Cell(const Cuts& xs, const Cuts& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

Patch MakePatch(const Rect& area, const Rect& uv) {
    Patch patch;
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        patch.push_back({{area.Min() + area.Size() * share, 0}, uv.Min() + uv.Size() * share});
    }
    return patch;
}

Patch Cut(const Patch& patch, const HalfSpace& side) {
    Patch kept;
    for (std::size_t i = 0; i < patch.size(); ++i) {
        const PatchCorner& from = patch[i];
        const PatchCorner& to = patch[(i + 1) % patch.size()];
        const float fromDepth = DepthIn(side, from.position);
        const float toDepth = DepthIn(side, to.position);
        if (fromDepth >= 0) kept.push_back(from);
        // Depths of 3 and -1 cross at t = 3/4. Because one depth is negative and the other is not,
        // the divisor cannot be zero.
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
    }
    return kept;
}

std::vector<Patch> NineSlice(const Rect& area, Vec4 border, Vec4 uvBorder) {
    const Cuts xs = CutsAlong(area.x, area.width, border.x, border.z);
    const Cuts ys = CutsAlong(area.y, area.height, border.y, border.w);
    const Cuts us = CutsAlong(0, 1, uvBorder.x, uvBorder.z);
    const Cuts vs = CutsAlong(0, 1, uvBorder.y, uvBorder.w);
    std::vector<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Cell(xs, ys, column, row);
            // A border of zero leaves a row or column without extent.
            if (cell.width <= 0 || cell.height <= 0) continue;
            patches.push_back(MakePatch(cell, Cell(us, vs, column, row)));
        }
    }
    return patches;
}

} // namespace Engine
