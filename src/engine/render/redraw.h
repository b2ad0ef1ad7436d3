/// How the compositor tells a frame that would look like the one before from one that would not,
/// and where on the screen two frames' interfaces differ.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/scenery/lighting.h"

#include <optional>
#include <span>
#include <type_traits>

namespace Engine {

/// A hash of what reaches the GPU. Equal ones draw equal pixels; a collision is as likely as
/// that of two random 64-bit numbers.
class Fingerprint {
public:
    void AddBytes(const void* data, size_t size);
    template <class T>
        requires(std::is_standard_layout_v<T> && !std::is_pointer_v<T>)
    void Add(const T& value) {
        AddBytes(&value, sizeof value);
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        AddBytes(values.data(), values.size_bytes());
    }
    void Add(const LightRig& lights);
    void Add(const Material& material);
    void Add(const Texture& texture);

    uint64_t Value() const { return value; }

private:
    uint64_t value = 0x243f6a8885a308d3;
};

/// All of a draw that shows in its pixels, with the clock when its shader reads the time.
uint64_t FingerprintOf(const Draw& draw);

/// An overlay draw as a frame remembers it: what it was and the pixels it may have touched.
struct OverlayMark {
    uint64_t fingerprint = 0;
    /// The same but for the batch's triangles. Two draws alike in this differ only where their
    /// triangles do.
    uint64_t beyondTriangles = 0;
    PixelRect reach;
    /// Whether `reach` is the box round its triangles, rather than the whole screen because its
    /// shader moves them or they are bent by bones or shapes.
    bool isBoxed = false;
    bool isBatch = false;
    /// Boxes within `reach` that hold all of a batch of quads lying apart, as a frame of four round
    /// a hole does; empty when `reach` is the only one.
    std::vector<PixelRect> pieces;
};

/// The overlays of a frame, as the next one compares them.
struct OverlayFrame {
    /// What each overlay draw may touch of a screen of `size`.
    OverlayFrame(DrawList list, PixelSize size);

    /// Lets go of the draws' meshes, pictures and materials, keeping only what `Damage` reads of
    /// the frame before.
    void Forget();

    DrawList draws;
    std::vector<OverlayMark> marks;
    PixelSize size;
};

/// Boxes of pixels where overlays drawn as `before` and as `after` may differ over an unchanged
/// picture, which may overlap: none when the two are alike. `firstChanged` is then set to the place
/// in `after` before which all draws are alike in both.
std::vector<PixelRect> Damage(const OverlayFrame& before, const OverlayFrame& after,
                              size_t* firstChanged = nullptr);

/// A camera's draw as a frame remembers it.
struct SceneMark {
    uint64_t fingerprint = 0;
    /// The pixels that it may touch: the whole screen when that cannot be known, as when its
    /// shader moves its triangles.
    PixelRect reach;
    /// Boxes within `reach` that hold all that the draw may touch, when it is a batch of quads
    /// lying apart, as a burst of particles does; empty when `reach` is the only one.
    std::vector<PixelRect> pieces;
};

/// The boxes that a batch of quads lying apart, such as particles, is mended in, at most.
inline constexpr size_t kMostPieces = 6;

/// What a camera that draws to the screen painted, in painting order.
struct CameraFrame {
    /// All but the draws: pose, projection, lights, clearing, size and effects.
    uint64_t setting = 0;
    /// False when a change anywhere may show everywhere, as through an effect over its picture.
    bool isMendable = true;
    std::vector<SceneMark> marks;
};

/// The screen pixels that `draw` may touch, seen through `viewProjection`, with a margin.
PixelRect ReachOf(const Draw& draw, const Mat4& viewProjection, PixelSize size);

/// For a batch of quads, each made of two triangles of its own four corners, as particles are: at
/// most `most` boxes that hold them all, seen as `ReachOf` sees the whole batch. Empty for any
/// other draw, and when the boxes would cover as much as the batch's `reach`, which is what
/// `ReachOf` gives for it.
std::vector<PixelRect> PiecesOf(const Draw& draw, const PixelRect& reach,
                                const Mat4& viewProjection, PixelSize size, size_t most);

/// The boxes where cameras that painted as `before` and as `after` may have painted differently,
/// or nothing when they may differ anywhere. It holds no box when the two are alike.
std::optional<std::vector<PixelRect>> SceneDamage(std::span<const CameraFrame> before,
                                                  std::span<const CameraFrame> after);

/// At most `most` boxes that cover all of `boxes`, none of them overlapping another.
std::vector<PixelRect> Merge(std::vector<PixelRect> boxes, size_t most);

/// The same, but covering less besides, and never more than `Merge`'s do: where boxes overlap,
/// one is cut round the other rather than both made one box, or the box round them all is cut in
/// two where that saves most, again and again.
std::vector<PixelRect> Cover(std::vector<PixelRect> boxes, size_t most);

/// The box grown by `margin` on every side, within a screen of `size`.
PixelRect Grown(const PixelRect& box, int margin, PixelSize size);

/// Whether the two share a pixel.
bool Overlap(const PixelRect& a, const PixelRect& b);

/// The smallest box that holds both; an empty box adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);
/// What both hold; empty when they do not overlap.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);
inline bool IsEmpty(const PixelRect& box) { return box.width <= 0 || box.height <= 0; }
inline long AreaOf(const PixelRect& box) {
    return IsEmpty(box) ? 0 : static_cast<long>(box.width) * box.height;
}
/// The pixels of all the boxes, those that overlap counted as often.
inline long AreaOf(std::span<const PixelRect> boxes) {
    long area = 0;
    for (const PixelRect& box : boxes) area += AreaOf(box);
    return area;
}

} // namespace Engine
