/// Where a picture can show anything, so that a particle's quad that is large on screen is drawn
/// only in those cells, or, for a thin ring, only round the ring: a ring or a glow leaves most of
/// its square clear, and the software rasteriser shades clear pixels at the full price.
#pragma once

#include "engine/core/math.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

class Image;
class Texture;

class Footprint {
public:
    /// Cells along each side of the picture.
    static constexpr int kCells = 16;

    explicit Footprint(const Image& image);

    /// Worked out once for each revision of the picture. None for a picture that repeats, whose
    /// samples near one edge read the other.
    static std::shared_ptr<const Footprint> Of(const std::shared_ptr<Texture>& texture);

    /// Whether a sample that falls in the cell, and reads texels whose centres lie up to `reach`
    /// texels from where it falls, can read one that is not wholly clear. Column and row count
    /// from the picture's left and bottom.
    bool Shows(int column, int row, float reach) const;

    /// A quad of a picture as the screen shows it.
    struct Sight {
        float area;  ///< In pixels.
        float reach; ///< How far from where it falls a sample reads, in the picture's texels.
    };
    /// How a parallelogram of `texture` is seen, with its corners in clip space, in order round
    /// it from the picture's bottom left and up, on a target of `pixels`. None when it reaches
    /// behind the eye, or is seen so edge-on or so small that its samples read far.
    static std::optional<Sight> SightOf(std::span<const Vec4, 4> corners, Vec2 pixels,
                                        const Texture& texture);

    /// The cells that can show anything of a quad so seen, each as its column and row; none when
    /// the quad is best drawn whole, because the triangles that cutting it adds would cost more
    /// than the clear pixels left out.
    std::vector<std::pair<int, int>> CellsShown(const Sight& sight) const;

    /// The pieces of a quad so seen that are best drawn: its cells that can show anything, or a
    /// ring round its middle that holds all that can; neither when it is best drawn whole.
    struct Pieces {
        std::vector<std::pair<int, int>> cells;
        /// The ring's least and greatest distance from the middle, in shares of the side.
        std::optional<Vec2> ring;
    };
    Pieces PiecesShown(const Sight& sight) const;

    /// Pieces of the ring round a square's middle, in order round it, that reach from within
    /// `radii.x` of the middle to beyond `radii.y` and stay within the square: each a convex
    /// polygon of points in shares of the square's side from its lower left, in order round it.
    /// Pieces beside each other share their corners exactly.
    static std::vector<std::vector<Vec2>> RingPieces(Vec2 radii);

private:
    /// For each cell, the least distance (the larger of across and up, in texels) from the
    /// centre of a texel that it overlaps to the centre of one that is not clear.
    std::array<float, kCells * kCells> nearest{};
    /// For a square picture, the least and greatest distance from its middle of the centre of a
    /// texel that is not clear, in texels, and its side.
    std::optional<Vec2> span;
    float side = 0;
};

} // namespace Engine
