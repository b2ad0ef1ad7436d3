/// Flat things that stand in the 3D world: backdrops, sprites and contact shadows.
#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Scenery rendered beforehand. Its object stands where the camera that rendered the picture
/// stood, and the picture hangs in front of it like a painted cloth. Any camera in that place sees
/// it line up with the 3D world, whatever its aspect, field of view or direction.
class Backdrop : public Drawable {
public:
    static void Describe(TypeBuilder<Backdrop>& type);

    void Submit(DrawList& list, const Camera& camera) override;

    std::shared_ptr<Texture> texture;
    float fieldOfView = 60;     ///< Vertical, of the whole picture.
    float orthographicSize = 0; ///< When above 0, the picture is orthographic: half its height.
    /// Where the cloth hangs. Things at this distance stay lined up even when the camera moves.
    float distance = 10;
    /// A foreground is blended by its alpha over whatever is further away than `distance`.
    bool foreground = false;
    /// Backgrounds of higher order are blended over lower ones.
    int order = 0;
    Color color;
};

/// A picture on a quad that faces its object's +Z, or the camera.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Submit(DrawList& list, const Camera& camera) override;

    std::shared_ptr<Texture> texture;
    Color color;
    Vec2 size{1};
    bool billboard = false;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
};

/// A soft blob on level ground under its object, which shrinks and fades as the object rises.
class ContactShadow : public Drawable {
public:
    static void Describe(TypeBuilder<ContactShadow>& type);

    void Submit(DrawList& list, const Camera& camera) override;

    Vec2 size{1}; ///< Along the world's x and z, scaled with the object.
    Color color{0.16f, 0.12f, 0.22f, 0.35f};
    /// The ground's world y. Without it the shadow lies at the object's own height.
    std::optional<float> groundHeight;
    float fadeHeight = 2;
};

} // namespace Engine
