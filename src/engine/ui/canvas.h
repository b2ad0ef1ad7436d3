/// The root of an interface. It shows the graphics below it, parents first and children in order,
/// and is seen by the cameras that see its own object's layer.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/draw_list.h"

namespace Engine {

enum class CanvasMode {
    Overlay, ///< Over all cameras' pictures. Its world units are screen pixels.
    Camera,  ///< Fills `camera`'s view at `planeDistance`; an overlay while it has no camera.
    World,   ///< A thing in the world, with its own pose and size.
};
void Describe(TypeBuilder<CanvasMode>& type);

/// How many pixels one unit takes on a canvas that fills the screen.
enum class CanvasScaling {
    Expand,   ///< All of `referenceSize` shows, and more along one axis.
    Match,    ///< It is as wide (`match` 0) or as high (1) as `referenceSize`.
    Constant, ///< `scaleFactor`.
};
void Describe(TypeBuilder<CanvasScaling>& type);

/// A canvas below another is part of that one, except that it has a sorting order of its own.
class Canvas : public Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The graphics under a screen point that `viewer` shows, topmost first. Null asks for those of
    /// the overlays.
    static std::vector<PointerHit> HitsAt(Vec2 position, const Ref<Camera>& viewer);
    /// Fits every canvas to the screen and its camera. For the frame loop.
    static void FitAll();

    float PixelsPerUnit() const;
    /// The outermost canvas that this one lies in, or itself.
    Ref<Canvas> Root();

    void Submit(DrawList& list, const Camera& viewer) override;
    void SubmitOverlay(DrawList& list) override;

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;
    int sortingOrder = 0;

    CanvasScaling scaling = CanvasScaling::Expand;
    Vec2 referenceSize{768, 1024};
    float match = 0;
    float scaleFactor = 1;

protected:
    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    void Fit();
    bool IsShownBy(const Camera* viewer);
    void Paint(DrawList& list, const Camera* viewer);
};

/// Where a screen point falls on the plane of an object of the interface, in the object's own
/// space; nothing when the object has no extent or is seen edge on. `viewer` is null on an overlay.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 position,
                                  const Ref<Camera>& viewer);

} // namespace Engine
