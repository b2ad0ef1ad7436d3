/// Turns draw lists into GL calls on the bound target.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/resources.h"
#include "engine/render/scenery/lighting.h"

namespace Engine::Gl {

struct Viewpoint {
    Mat4 cameraToWorld{1};
    Mat4 projection{1};
    bool orthographic = true;
    LightRig lights;

    /// From the world to clip space: the projection after the view.
    Mat4 WorldToClip() const { return projection * glm::inverse(cameraToWorld); }
};

class Painter {
public:
    Painter();

    /// Clears depth, and colour too when one is given.
    static void Clear(const std::optional<Color>& color);
    /// Clears the colour alone: a window's depth and stencil are of no use between its passes.
    static void ClearColor(const Color& color);
    /// Sorts and draws. A draw that fails is logged and left out.
    /// Paints the draws of `list` whose places `isPainted` accepts, or all of them.
    void Paint(const DrawList& list, const Viewpoint& viewpoint,
               const std::function<bool(size_t)>& isPainted = {});
    /// The draws' places in `list`, in the order in which `Paint` draws their passes.
    std::vector<size_t> PaintingOrder(const DrawList& list, const Viewpoint& viewpoint) const;
    /// How many of the first passes in that order are flat: shown beneath every solid, neither
    /// testing nor writing depth, each the only pass of its draw. What they paint over a cleared
    /// picture depends on nothing that is drawn after them.
    size_t LeadingFlats(const DrawList& list, const Viewpoint& viewpoint) const;
    /// Replaces the whole target with `source`, drawn through `material` and blended as `blend`
    /// says or as the material does. A `material` that reads the source only at the centres of
    /// its pixels may have it sampled `isNearest`, which costs the software rasteriser less than
    /// filtering or fetching them.
    void Filter(const ColorTarget& source, const std::shared_ptr<Material>& material,
                std::optional<Blend> blend = std::nullopt, bool isNearest = false);
    /// Lets go of the GPU's copies of what has gone since the last frame, before a new scene's
    /// pictures arrive beside them.
    void BeginFrame() { resources.DropUnused(); }

private:
    /// A draw takes several passes when it is outlined or faded.
    struct Pass {
        const Draw* draw;
        const Material* material;
        RenderState state;
        bool outline = false;
        float distance = 0;
    };

    std::vector<Pass> Plan(const DrawList& list, const Viewpoint& viewpoint) const;
    void Run(const Pass& pass, const Viewpoint& viewpoint, GLuint mainTexture = 0);
    void Upload(const Batch& batch);
    void SetProperties(const Program& program, const Pass& pass, GLuint mainTexture);
    void SetSkeleton(const std::vector<Mat4>& skin);

    Resources resources;
    Geometry batchGeometry;
    Buffer skeleton;
    std::shared_ptr<Material> plainMaterial;
};

} // namespace Engine::Gl
