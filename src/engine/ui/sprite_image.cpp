/*
 * Paints pictures as textured polygons. SpriteImage::Paint fits the sprite to the area, slices it
 * by its borders, cuts each slice to the filled part and takes out the hole, painting what lies
 * beyond the detailed rectangle with the plain material. All cuts go through Cut, so texture
 * coordinates stay matched to positions. RawImage paints a single quad.
 */
#include "engine/ui/sprite_image.h"

#include "engine/render/texture.h"
#include "engine/ui/brush.h"

#include <limits>
#include <vector>

namespace Engine {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
    // The tighter axis decides: a 200 by 100 shape in a 100 by 100 area is scaled by 0.5 to 100 by
    // 50.
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

// One half-plane cannot bound a wedge of more than half a turn, so the right half is cut up to
// 0.5, and beyond that it stays whole and the left half is cut. At 0.25 the normal is (0, 1),
// which keeps the upper right quarter; at 0.75 it is (0, -1), which adds the lower left one.
std::vector<Patch> Sweep(const Patch& patch, Vec3 centre, float amount) {
    const float angle = 2 * kPi * amount;
    const HalfSpace behindHand = SideOf(centre, {-std::cos(angle), std::sin(angle), 0});
    const Patch rightHalf = Cut(patch, SideOf(centre, kRight));
    if (amount <= 0.5f) return {Cut(rightHalf, behindHand)};
    return {rightHalf, Cut(Cut(patch, SideOf(centre, -kRight)), behindHand)};
}

std::vector<Patch> Fill(const Patch& patch, const Rect& area, FillDirection direction,
                        float amount) {
    if (amount >= 1) return {patch};
    const Vec3 centre(area.Center(), 0);
    if (direction == FillDirection::Clockwise) return Sweep(patch, centre, amount);
    constexpr std::array kWays = {kRight, -kRight, kUp, -kUp};
    // The order must match FillDirection. Clockwise has no entry and has to be handled before this
    // lookup, or `at` would throw.
    const Vec3& way = kWays.at(static_cast<std::size_t>(direction));
    // Measured on the whole area and not on the slice, so that all slices end at one line. With a
    // width of 200 and an amount of 0.75, Rightwards cuts 50 right of the centre and keeps what
    // lies left of it.
    return {Cut(patch, SideOf(centre + way * Vec3(area.Size(), 0) * (amount - 0.5f), -way))};
}

} // namespace

void Describe(TypeBuilder<FillDirection>& type) {
    using enum FillDirection;
    type.Enumerator("Rightwards", Rightwards)
        .Enumerator("Leftwards", Leftwards)
        .Enumerator("Upwards", Upwards)
        .Enumerator("Downwards", Downwards)
        .Enumerator("Clockwise", Clockwise);
}

// `hole`, `detailed` and `plain` are not registered here, so they are set from code.
void SpriteImage::Describe(TypeBuilder<SpriteImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &SpriteImage::sprite)
        .Field("overrideSprite", &SpriteImage::overrideSprite)
        .Field("preserveAspect", &SpriteImage::preserveAspect)
        .Field("border", &SpriteImage::border)
        .Field("borderScale", &SpriteImage::borderScale)
        .Field("fillAmount", &SpriteImage::fillAmount)
        .Field("fillDirection", &SpriteImage::fillDirection);
}

namespace {

/// What of `patch` lies outside `hole`, in the patch's own units: at most four pieces, below and
/// above the hole and beside it.
std::vector<Patch> AroundHole(const Patch& patch, const Rect& hole) {
    if (hole.width <= 0 || hole.height <= 0) return {patch};
    const Vec3 low(hole.Min(), 0), high(hole.Max(), 0);
    // The side pieces come from this band at the hole's height, so they do not overlap those below
    // and above. A 100 by 100 patch with a hole from 20 to 60 on both axes gives 100 by 20 below,
    // 100 by 40 above, 20 by 40 on the left and 40 by 40 on the right.
    const Patch middle = Cut(Cut(patch, SideOf(low, {0, 1, 0})), SideOf(high, {0, -1, 0}));
    std::vector<Patch> pieces{
        Cut(patch, SideOf(low, {0, -1, 0})), Cut(patch, SideOf(high, {0, 1, 0})),
        Cut(middle, SideOf(low, {-1, 0, 0})), Cut(middle, SideOf(high, {1, 0, 0}))};
    // A cut along an edge of the patch leaves a sliver of no area.
    std::erase_if(pieces, [](const Patch& piece) {
        Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        for (const PatchCorner& corner : piece) {
            least = glm::min(least, Vec2(corner.position));
            most = glm::max(most, Vec2(corner.position));
        }
        return piece.size() < 3 || least.x >= most.x || least.y >= most.y;
    });
    return pieces;
}

/// What of `patch` lies inside `area`.
Patch Within(const Patch& patch, const Rect& area) {
    const Vec3 low(area.Min(), 0), high(area.Max(), 0);
    Patch inside = patch;
    for (const HalfSpace& side : {SideOf(low, {1, 0, 0}), SideOf(low, {0, 1, 0}),
                                  SideOf(high, {-1, 0, 0}), SideOf(high, {0, -1, 0})})
        inside = Cut(inside, side);
    return inside;
}

/// `share` of `place`, whose lower left it is measured from.
Rect PartOf(const Rect& place, const Rect& share) {
    const Vec2 corner = place.Min() + share.Min() * place.Size();
    const Vec2 size = share.Size() * place.Size();
    return {corner.x, corner.y, size.x, size.y};
}

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void SpriteImage::Paint(Brush& brush, const Rect& area) {
    if (fillAmount <= 0) return;
    const std::shared_ptr<Sprite>& shown = ShownSprite();
    // Without a sprite, 1 by 1 keeps the division by the pixel size below defined.
    const Vec2 pixels = shown ? Vec2(shown->Width(), shown->Height()) : Vec2(1);
    const Rect place = shown && preserveAspect ? FitInside(area, pixels) : area;
    // Smaller levels only help a picture shown at less than half its size, and they cost a third
    // more memory. Once a picture has been seen large, it does without them.
    if (shown &&
        glm::all(glm::greaterThanEqual(place.Size() * brush.PixelsPerUnit(), pixels / 2.0f)))
        shown->SetMipmaps(false);
    const Vec4 edges = shown ? border : Vec4(0);
    const Rect left = PartOf(place, hole);
    const bool hasHole = hole.width > 0 && hole.height > 0;
    const bool isPlainBeyond = plain && detailed.width > 0 && detailed.height > 0;
    // The hole is cut from the image's own pieces, so those reach at least round it.
    const Rect detail =
        isPlainBeyond && hasHole ? Union(PartOf(place, detailed), left) : PartOf(place, detailed);
    // The same edge is measured twice: 16 of 64 pixels is a 0.25 share of the picture, and with a
    // `borderScale` of 2 it is 32 units on the area.
    for (const Patch& slice : NineSlice(place, edges * borderScale, edges / Vec4(pixels, pixels))) {
        for (const Patch& filled : Fill(slice, place, fillDirection, fillAmount)) {
            Patch own = filled;
            if (isPlainBeyond) {
                const auto material = brush.Dip(plain);
                for (Patch& piece : AroundHole(filled, detail))
                    brush.Paint(std::move(piece), shown, color);
                // Hands back what the first Dip returned, so that the image's own pieces below are
                // not painted with `plain`.
                brush.Dip(material);
                own = Within(filled, detail);
                // Nothing of this slice lies within the detail, so the plain pieces have covered
                // it already.
                if (own.size() < 3) continue;
            }
            for (Patch& piece : AroundHole(own, left)) brush.Paint(std::move(piece), shown, color);
        }
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Paint(Brush& brush, const Rect& area) {
    brush.Paint(MakePatch(area, uvRect), texture, color);
}

} // namespace Engine
