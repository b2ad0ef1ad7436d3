/// Turns patches and text into draws, in painting order, joining neighbours that share a texture.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct TextLayout;

class Brush {
public:
    /// Without a camera, world units are screen pixels.
    Brush(const Camera* camera, int sortingOrder, Vec3 centre);

    /// For what is painted next.
    void Dip(const Mat4& localToWorld, BranchLook branchLook, std::shared_ptr<Material> paint);
    /// For what is painted next, in the same place and look; gives back the material before.
    std::shared_ptr<Material> Dip(std::shared_ptr<Material> paint);

    void Paint(Patch patch, const std::shared_ptr<Texture>& texture, const Color& color);
    /// `corner` is the lower left of the text's box; `outline` fattens every glyph.
    void Paint(const TextLayout& text, Vec2 corner, const Color& color, float outline = 0);

    void MoveInto(DrawList& list);

    /// Screen pixels for each unit of what is painted next, upwards.
    float PixelsPerUnit() const;

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture);

    const Camera* camera;
    int sortingOrder;
    Vec3 centre;
    Mat4 pose{1};
    BranchLook look;
    std::shared_ptr<Material> material;
    std::vector<Draw> draws;
};

} // namespace Engine
