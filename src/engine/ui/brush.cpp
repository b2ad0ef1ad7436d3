/*
 * Collects patches and glyphs as batches of triangles for a draw list. Dip sets the pose, look and
 * material that later Paint calls use; Paint transforms, clips and tints each patch and adds it to
 * the batch that BatchFor picks. MoveInto then hands over the draws in the order they were
 * painted.
 */
#include "engine/ui/brush.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

#include <utility>

namespace Engine {

Brush::Brush(const Camera* camera, int sortingOrder, Vec3 centre)
    : camera(camera), sortingOrder(sortingOrder), centre(centre) {}

void Brush::Dip(const Mat4& localToWorld, BranchLook branchLook, std::shared_ptr<Material> paint) {
    // The warp acts after the object's own transform, and must be read before branchLook is moved
    // away.
    pose = branchLook.warp * localToWorld;
    look = std::move(branchLook);
    material = std::move(paint);
}

std::shared_ptr<Material> Brush::Dip(std::shared_ptr<Material> paint) {
    // Returns the previous material, so a caller can put it back afterwards.
    return std::exchange(material, std::move(paint));
}

void Brush::Paint(Patch patch, const std::shared_ptr<Texture>& texture, const Color& color) {
    const Color tinted = color * look.tint;
    for (PatchCorner& corner : patch) corner.position = pose * Vec4(corner.position, 1);
    // The bounds are applied to corners that are already posed. Cutting may leave fewer than
    // three, and then nothing is drawn and no batch is opened.
    for (const HalfSpace& side : look.bounds) patch = Cut(patch, side);
    if (patch.size() < 3 || tinted.a <= 0) return;

    Batch& batch = BatchFor(texture);
    // Noted before the corners are added, since the fan's indices start from here.
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const PatchCorner& corner : patch) {
        const Vec3 position = camera ? corner.position : Vec3(Vec2(corner.position), 0);
        batch.vertices.push_back({position, corner.uv, tinted});
    }
    batch.AddFan(first);
}

void Brush::Paint(const TextLayout& text, Vec2 corner, const Color& color, float outline) {
    const auto em = static_cast<float>(text.fontSize);
    // Glyphs are looked up at a size that suits their size on screen, then scaled back to layout
    // units.
    const int pixelSize = GlyphAtlas::SizeFor(em * PixelsPerUnit());
    const float unitsPerPixel = em / static_cast<float>(pixelSize);
    // Rounds up to whole atlas pixels, with the outline held to half an em. At font size 20 and a
    // pixel size of 40, a unit is two pixels, so an outline of 1.2 becomes 3.
    const int fatten = static_cast<int>(std::ceil(std::min(outline, em / 2) / unitsPerPixel));
    for (const PlacedGlyph& placed : text.glyphs) {
        const GlyphAtlas::Entry entry = GlyphAtlas::Find(placed.glyph, pixelSize, fatten);
        if (!entry.page) continue;
        const Vec2 at = corner + placed.pen + entry.area.Min() * unitsPerPixel;
        const Vec2 size = entry.area.Size() * unitsPerPixel;
        Paint(MakePatch({at.x, at.y, size.x, size.y}, entry.uv), entry.page, color);
    }
}

void Brush::MoveInto(DrawList& list) {
    // Leaves the brush without draws, while its pose, look and material stay.
    for (Draw& draw : std::exchange(draws, {})) list.Add(std::move(draw));
}

float Brush::PixelsPerUnit() const {
    const Vec3 up = pose[1];
    if (!camera) return glm::length(up);
    // Keeps the distance at the near plane or beyond, also for text that lies behind the camera.
    const float distance = std::max(camera->WorldToViewport(pose[3]).z, camera->nearClip);
    // The camera sees twice the half extent in height: 1080 pixels over 10.8 units is 100 per
    // unit, times the length of the posed y axis.
    return glm::length(up) * camera->SizeInPixels().y / (2 * camera->HalfExtentAt(distance).y);
}

Batch& Brush::BatchFor(const std::shared_ptr<Texture>& texture) {
    // Compares with the last draw alone. Joining an earlier one would put the patch beneath
    // whatever was painted in between.
    if (draws.empty() || draws.back().texture != texture || draws.back().material != material) {
        Draw& draw = draws.emplace_back();
        draw.texture = texture;
        draw.material = material;
        draw.sortingOrder = sortingOrder;
        draw.centre = centre;
        // Whatever the material, a canvas is painted strictly back to front.
        const bool adds = material && material->state.blend == Blend::Additive;
        draw.state = {.blend = adds ? Blend::Additive : Blend::Alpha,
                      .cull = Cull::None,
                      .depthTest = camera != nullptr,
                      .depthWrite = false,
                      .order = RenderOrder::kTransparent};
    }
    return draws.back().batch;
}

} // namespace Engine
