#include "engine/render/particles/footprint.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

/// What the software rasteriser spends on the two triangles of a cell, in the pixels of a
/// sprite that it could shade for as much.
constexpr float kPixelsPerCell = 60;
/// Levels of detail beyond which a sample reads so far that little would be left out.
constexpr int kMostLevel = 4;
/// Pixels that the rasteriser shades in vain beside each pixel along a triangle's edge, since it
/// shades whole blocks of them.
constexpr float kPixelsAlongEdges = 2;
/// The pieces of a ring round a picture's middle.
constexpr int kRingPieces = 32;

/// Where the item at column `x` and row `y` lies in a grid `width` items wide, a row after another.
size_t IndexOf(int x, int y, int width) {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

/// For each texel, the distance (the larger of across and up) to the nearest that is not clear,
/// or a distance longer than the picture when there is none.
std::vector<int> DistancesToShown(const Image& image) {
    const int width = image.Width(), height = image.Height();
    const int far = width + height;
    std::vector<int> distance(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto at = [&](int x, int y) -> int& { return distance[IndexOf(x, y, width)]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) at(x, y) = image.At(x, y).a > 0 ? 0 : far;
    }
    // A sweep forwards and one backwards, each bringing the distance from the four neighbours
    // already passed: the one before in the row, and the three beside it in the row before.
    const auto isInside = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
    for (const int step : {1, -1}) {
        for (int row = 0; row < height; ++row) {
            const int y = step > 0 ? row : height - 1 - row;
            for (int column = 0; column < width; ++column) {
                const int x = step > 0 ? column : width - 1 - column;
                int& here = at(x, y);
                for (const auto& [dx, dy] :
                     {std::pair{-step, 0}, {-1, -step}, {0, -step}, {1, -step}}) {
                    if (isInside(x + dx, y + dy)) here = std::min(here, at(x + dx, y + dy) + 1);
                }
            }
        }
    }
    return distance;
}

/// The texels that overlap a cell along one side of `texels`.
std::pair<int, int> TexelsOfCell(int cell, int texels) {
    const double from = static_cast<double>(cell) * texels / Footprint::kCells;
    const double to = static_cast<double>(cell + 1) * texels / Footprint::kCells;
    return {static_cast<int>(std::floor(from)),
            std::min(static_cast<int>(std::ceil(to)), texels) - 1};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The area of a circle about the middle of a square of side 1 that lies within it.
float CircleInSquare(float radius) {
    if (radius >= std::sqrt(0.5f)) return 1;
    float area = glm::pi<float>() * radius * radius;
    // Less the four caps beyond its sides.
    if (radius > 0.5f)
        area -= 4 * (radius * radius * std::acos(0.5f / radius) -
                     0.5f * std::sqrt(radius * radius - 0.25f));
    return area;
}

/// What of `polygon` lies on the side of `edge` (along x = 0 or 1, or y = 0 or 1) towards the
/// square. Where a side of the polygon crosses it, the point is worked out from the side's ends in
/// the same order whichever way round the polygon goes, so neighbours cut alike.
std::vector<Vec2> CutAt(const std::vector<Vec2>& polygon, int axis, float edge, bool keepBelow) {
    std::vector<Vec2> kept;
    const auto isKept = [&](Vec2 p) { return keepBelow ? p[axis] <= edge : p[axis] >= edge; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (isKept(from)) kept.push_back(from);
        if (isKept(from) == isKept(to)) continue;
        const bool isForward = from.x < to.x || (from.x == to.x && from.y < to.y);
        const Vec2 a = isForward ? from : to, b = isForward ? to : from;
        const float t = (edge - a[axis]) / (b[axis] - a[axis]);
        Vec2 crossing = a + (b - a) * t;
        crossing[axis] = edge;
        kept.push_back(crossing);
    }
    return kept;
}

} // namespace

Footprint::Footprint(const Image& image) {
    nearest.fill(std::numeric_limits<float>::infinity());
    if (image.Width() <= 0 || image.Height() <= 0) return;
    const std::vector<int> distance = DistancesToShown(image);
    const int far = image.Width() + image.Height();
    if (image.Width() == image.Height()) {
        const Vec2 middle(image.Width() / 2.0f);
        Vec2 found(std::numeric_limits<float>::infinity(), 0);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (image.At(x, y).a == 0) continue;
                const float out = glm::length(Vec2(x, y) + 0.5f - middle);
                found = {std::min(found.x, out), std::max(found.y, out)};
            }
        }
        if (found.x <= found.y) {
            span = found;
            side = static_cast<float>(image.Width());
        }
    }
    for (int row = 0; row < kCells; ++row) {
        const auto [bottom, top] = TexelsOfCell(row, image.Height());
        for (int column = 0; column < kCells; ++column) {
            const auto [left, right] = TexelsOfCell(column, image.Width());
            int least = far;
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    least = std::min(least, distance[IndexOf(x, y, image.Width())]);
                }
            }
            if (least < far) nearest[IndexOf(column, row, kCells)] = float(least);
        }
    }
}

std::shared_ptr<const Footprint> Footprint::Of(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->wrap == TextureWrap::Repeat) return nullptr;
    struct Kept {
        std::weak_ptr<Texture> texture;
        uint64_t revision = 0;
        std::shared_ptr<const Footprint> footprint;
    };
    static std::unordered_map<const Texture*, Kept> kept;
    Kept& entry = kept[texture.get()];
    if (entry.texture.lock() != texture || entry.revision != texture->Revision()) {
        std::erase_if(kept, [](const auto& pair) { return pair.second.texture.expired(); });
        Kept& fresh = kept[texture.get()];
        fresh = {texture, texture->Revision(),
                 std::make_shared<const Footprint>(texture->CopyPixels())};
        return fresh.footprint;
    }
    return entry.footprint;
}

bool Footprint::Shows(int column, int row, float reach) const {
    // Every point of a cell lies within half a texel of the centre of a texel that overlaps it.
    return nearest[IndexOf(column, row, kCells)] <= reach + 0.5f;
}

std::optional<Footprint::Sight> Footprint::SightOf(std::span<const Vec4, 4> corners, Vec2 pixels,
                                                   const Texture& texture) {
    const Vec4 across = corners[3] - corners[0], up = corners[1] - corners[0];
    const Vec2 texels(texture.Width(), texture.Height());
    float farthest = 0, area = 0;
    for (const Vec4& corner : corners) {
        if (corner.w <= 0) return std::nullopt;
        // Pixels that a step of one texel along each side of the picture moves on the screen.
        const auto moved = [&](const Vec4& side, float length) {
            return pixels * 0.5f * (Vec2(side) * corner.w - Vec2(corner) * side.w) /
                   (corner.w * corner.w * length);
        };
        const Vec2 alongX = moved(across, texels.x), alongY = moved(up, texels.y);
        const float determinant = Cross(alongX, alongY);
        if (std::abs(determinant) < 1e-12f) return std::nullopt;
        area += std::abs(determinant) * texels.x * texels.y / 4;
        // Texels that a step of one pixel across and up the screen moves in the picture.
        const Vec2 perPixelX = Vec2(alongY.y, -alongX.y) / determinant;
        const Vec2 perPixelY = Vec2(-alongY.x, alongX.x) / determinant;
        farthest = std::max({farthest, glm::length(perPixelX), glm::length(perPixelY)});
    }
    int level = 0;
    if (texture.HasMipmaps() && texture.filter == TextureFilter::Smooth) {
        // With the shaders' bias of half a level, the nearest level to the scale is read: one
        // below its logarithm rounded up. The scale is doubled for the rasteriser's own estimate
        // of it, and for where it is larger inside the quad than at its corners.
        level = std::max(0, static_cast<int>(std::ceil(std::log2(2 * farthest))) - 1);
        if (level > kMostLevel) return std::nullopt;
    }
    // A filtered sample of a level reads its texels within one of its own texels, and each of
    // them holds the texels of the picture within half of one.
    return Sight{area, 1.5f * static_cast<float>(1 << level)};
}

std::vector<std::pair<int, int>> Footprint::CellsShown(const Sight& sight) const {
    std::vector<std::pair<int, int>> shown;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            if (Shows(column, row, sight.reach)) shown.emplace_back(column, row);
        }
    }
    const float cells = kCells * kCells;
    const float leftOut = sight.area * (cells - static_cast<float>(shown.size())) / cells;
    if (leftOut <= kPixelsPerCell * static_cast<float>(shown.size() + 1)) shown.clear();
    return shown;
}

Footprint::Pieces Footprint::PiecesShown(const Sight& sight) const {
    Pieces pieces{.cells = CellsShown(sight)};
    if (!span) return pieces;
    const float cells = kCells * kCells;
    const float shown = static_cast<float>(pieces.cells.size());
    const float inCells =
        pieces.cells.empty() ? sight.area : sight.area * shown / cells + kPixelsPerCell * shown;
    // A sample reads texels within `reach` along each side, which lie within this of it.
    const float reach = sight.reach * std::sqrt(2.0f);
    const Vec2 radii(std::max(span->x - reach, 0.0f) / side, (span->y + reach) / side);
    const float across = std::sqrt(sight.area);
    const float edges = across * (2 * glm::pi<float>() * (radii.x + radii.y) +
                                  kRingPieces * 2 * (radii.y - radii.x));
    const float inRing = sight.area * (CircleInSquare(radii.y) - CircleInSquare(radii.x)) +
                         kPixelsAlongEdges * edges + kPixelsPerCell * kRingPieces;
    if (inRing < inCells) pieces = {.cells = {}, .ring = radii};
    return pieces;
}

std::vector<std::vector<Vec2>> Footprint::RingPieces(Vec2 radii) {
    // The inner corners lie on the inner circle and the outer ones beyond the outer circle, so
    // that the straight sides between them hold the whole ring.
    const float outer = radii.y / std::cos(glm::pi<float>() / kRingPieces);
    static const auto directions = [] {
        std::array<Vec2, kRingPieces> around;
        for (int i = 0; i < kRingPieces; ++i) {
            const float angle = 2 * glm::pi<float>() * static_cast<float>(i) / kRingPieces;
            around[static_cast<size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return around;
    }();
    std::vector<std::vector<Vec2>> pieces;
    for (size_t i = 0; i < directions.size(); ++i) {
        const Vec2 from = directions[i], to = directions[(i + 1) % directions.size()];
        std::vector<Vec2> piece{Vec2(0.5f) + from * radii.x, Vec2(0.5f) + from * outer,
                                Vec2(0.5f) + to * outer, Vec2(0.5f) + to * radii.x};
        // A ring with no hole is a disc, of pieces that meet in the middle.
        if (radii.x <= 0) piece.pop_back();
        for (const int axis : {0, 1}) {
            piece = CutAt(piece, axis, 0, false);
            piece = CutAt(piece, axis, 1, true);
        }
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace Engine
