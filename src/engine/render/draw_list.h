/// What a camera is about to draw, and the base of the components that add to it.
#pragma once

#include "engine/render/shaders/shader.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Material;
class Mesh;
class Texture;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Triangles made afresh for one frame: interface, particles, trails.
struct Batch {
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;

    /// Corners in order round the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                 const BatchVertex& d);
    /// Joins the vertices from `first` to the last, the corners of a convex polygon in order round
    /// it, in triangles that fan out from the first.
    void AddFan(uint32_t first);
};

/// One draw: either a sub-mesh of `mesh`, or `batch`.
struct Draw {
    std::shared_ptr<Mesh> mesh;
    size_t subMesh = 0;
    std::vector<Mat4> skin;              ///< From the mesh to the world, for each bone.
    std::span<const float> shapeWeights; ///< 0 to 100; must last until the frame is drawn.
    Batch batch;

    Mat4 transform{1};
    std::shared_ptr<Material> material; ///< Null is unlit, two-sided and alpha-blended.
    std::shared_ptr<Texture> texture;   ///< Replaces the material's "_MainTex".
    Color tint;
    std::optional<RenderState> state; ///< Replaces the material's.

    /// Transparent draws go by `sortingOrder`, then by render order, then from far to near by
    /// `centre`, and last in the order in which they were added.
    int sortingOrder = 0;
    Vec3 centre{0};
};

class DrawList {
public:
    void Add(Draw draw) { draws.push_back(std::move(draw)); }
    const std::vector<Draw>& Draws() const { return draws; }

private:
    std::vector<Draw> draws;
};

/// A component that shows something. It is asked only while a frame is being drawn, so game state
/// must never depend on these calls.
class Drawable : public Component {
public:
    /// Called for each camera whose layer mask holds this object's layer.
    virtual void Submit(DrawList& /*list*/, const Camera& /*camera*/) {}
    /// Called once, for what goes over all cameras' pictures. Positions are screen pixels.
    virtual void SubmitOverlay(DrawList& /*list*/) {}
};

} // namespace Engine
