/*
 * Painting and hit testing share one walk over the hierarchy, which gathers the effects from above
 * and hands on each graphic with the look it inherits, bottom to top. Painting dips a brush for
 * each graphic; hit testing meets each with a ray and turns the list round at the end. Fitting is
 * separate: it gives the outermost canvases their size and pose, from the screen or from a camera,
 * and nested ones follow as part of them. A null viewer stands for the overlay pass.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/brush.h"

namespace Engine {
namespace {

/// How far in front of an overlay its rays start, in pixels: beyond any tilted graphic.
constexpr float kOverlayReach = 10000;

// Canvases add themselves in `OnCreate`; `FitAll` erases the entries that have become null.
std::vector<Ref<Canvas>> canvases;

Ray RayThrough(Vec2 position, const Ref<Camera>& viewer) {
    // An overlay's world units are pixels, so the screen point serves as world x and y, and the
    // ray runs straight ahead.
    return viewer ? viewer->ScreenToRay(position) : Ray{{position, -kOverlayReach}, kForward};
}

/// The local x and y at which a ray meets an object's plane, and the distance along the ray. The
/// object's z scale plays no part.
std::optional<Vec3> Meet(const SceneObject& object, const Ray& ray) {
    const Mat4& pose = object.LocalToWorld();
    // Solves x * right + y * up - t * direction = origin - position for x, y and t. With an
    // overlay object at (100, 50, 0), scaled by 2, the ray through (110, 70) gives x 5 and y 10.
    const glm::mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -ray.direction};
    // The determinant is zero when the object is flattened or the ray runs along its plane.
    // `isnormal` also turns away infinity and NaN.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    const Vec3 met = glm::inverse(axes) * (ray.origin - Vec3(pose[3]));
    // A negative distance puts the plane behind the ray's start.
    return met.z >= 0 ? std::optional(met) : std::nullopt;
}

void ApplyEffects(const SceneObject& object, BranchLook& look) {
    for (const auto& effect : object.GetComponents<IBranchEffect>()) {
        if (effect.As<Component>()->IsEnabled()) effect->Affect(look);
    }
}

using Visitor = std::function<void(Graphic&, const BranchLook&)>;

// `look` is a copy for each object, so what one branch changes does not reach its siblings.
void Walk(const SceneObject& object, BranchLook look, const Visitor& visit) {
    // A branch without width or height could neither be seen nor hit.
    if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
    ApplyEffects(object, look);
    for (const auto& graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled()) visit(*graphic, look);
    }
    for (const auto& child : object.Children()) {
        // A nested canvas is walked for itself, with its own sorting order; going into it here
        // would show its graphics twice. This holds for a disabled one too, so its branch stays
        // hidden.
        if (child->IsActive() && !child->GetComponent<Canvas>()) Walk(*child, look, visit);
    }
}

/// Visits a canvas's graphics in painting order.
void Walk(const Canvas& canvas, const Visitor& visit) {
    // The walk starts at this canvas, so effects on objects above a nested one are gathered first.
    // Without them a fade or a mask would end at the nested canvas.
    BranchLook look;
    for (auto above = canvas.Owner()->Parent(); above; above = above->Parent()) {
        ApplyEffects(*above, look);
    }
    Walk(*canvas.Owner(), look, visit);
}

} // namespace

void Describe(TypeBuilder<CanvasMode>& type) {
    type.Enumerator("Overlay", CanvasMode::Overlay)
        .Enumerator("Camera", CanvasMode::Camera)
        .Enumerator("World", CanvasMode::World);
}

void Describe(TypeBuilder<CanvasScaling>& type) {
    type.Enumerator("Expand", CanvasScaling::Expand)
        .Enumerator("Match", CanvasScaling::Match)
        .Enumerator("Constant", CanvasScaling::Constant);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaling", &Canvas::scaling)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .ExecutionOrder(-10000); // Others measure the interface when they are created.
}

std::vector<PointerHit> Canvas::HitsAt(Vec2 position, const Ref<Camera>& viewer) {
    // In the order of the hierarchy, which also settles ties when they are drawn.
    auto shown = SceneObject::FindAllOfType<Canvas>();
    std::erase_if(shown, [&](const auto& each) { return !each->IsShownBy(viewer.Get()); });
    // Sorts by order, then farthest first: at equal order, depths 10 and 4 become -10 and -4, and
    // the nearer canvas comes later, on top. The root's position is taken, as in `Paint`, so that
    // nested canvases tie with their root.
    std::ranges::stable_sort(shown, {}, [&](const Ref<Canvas>& canvas) {
        const Vec3 centre = canvas->Root()->Owner()->Position();
        return std::pair(canvas->sortingOrder, viewer ? -viewer->WorldToViewport(centre).z : 0);
    });

    const Ray ray = RayThrough(position, viewer);
    std::vector<PointerHit> hits;
    const Visitor test = [&](Graphic& graphic, const BranchLook& look) {
        if (!graphic.takesHits || !look.takesHits) return;
        const std::optional<Vec3> met = Meet(*graphic.Owner(), ray);
        if (!met || !graphic.GetRectTransform()->LocalRect().Contains(*met)) return;
        const Vec3 point = ray.At(met->z);
        // Bounds are in world space, so the world point is tested, and a point right on an edge
        // still counts.
        const auto holds = [&](const HalfSpace& side) { return DepthIn(side, point) >= 0; };
        if (std::ranges::all_of(look.bounds, holds)) {
            hits.push_back({graphic.Owner(), point, met->z, viewer});
        }
    };
    for (const auto& canvas : shown) Walk(*canvas, test);
    std::ranges::reverse(hits);
    return hits;
}

void Canvas::FitAll() {
    std::erase(canvases, nullptr);
    // Loops over a copy, which stays valid even if a canvas is added meanwhile.
    for (const auto& canvas : std::vector(canvases)) {
        if (canvas->IsActiveAndEnabled()) canvas->Fit();
    }
}

float Canvas::PixelsPerUnit() const {
    // On a screen of 1536 by 1024 with a reference of 768 by 1024 the ratios are 2 and 1. `Expand`
    // takes 1; `Match` gives 2 at `match` 0, 1 at 1, and about 1.41 at 0.5.
    const Vec2 ratio = Screen::Size() / referenceSize;
    float pixels = scaleFactor;
    if (scaling == CanvasScaling::Expand) pixels = std::min(ratio.x, ratio.y);
    if (scaling == CanvasScaling::Match) pixels = ratio.x * std::pow(ratio.y / ratio.x, match);
    // Zero, infinity and NaN, as from an empty screen or reference size, become 1, since `Fit`
    // divides by the result.
    return std::isnormal(pixels) ? pixels : 1;
}

Ref<Canvas> Canvas::Root() {
    const auto parent = Owner()->Parent();
    const auto outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : this;
}

void Canvas::Submit(DrawList& list, const Camera& viewer) { Paint(list, &viewer); }
void Canvas::SubmitOverlay(DrawList& list) { Paint(list, nullptr); }

void Canvas::OnCreate() {
    canvases.emplace_back(this);
    RectTransform::Of(Owner());
}

void Canvas::Fit() {
    // A world canvas keeps its own pose, and a nested one is placed by its root.
    if (mode == CanvasMode::World || Root() != this) return;
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    const auto rect = RectTransform::Of(Owner());
    // With the pivot in the middle and the position at half the screen, the lower left corner
    // falls on the world's origin, so world units match pixels.
    rect->SetPivot(Vec2(0.5f));
    rect->SetSize(size);

    Vec3 position(Screen::Size() / 2.0f, 0);
    Quat rotation = kNoRotation;
    float scale = PixelsPerUnit();
    if (mode == CanvasMode::Camera && camera) {
        position = camera->Owner()->Position() + camera->Owner()->Forward() * planeDistance;
        rotation = camera->Owner()->Rotation();
        // The view's height at that distance, shared among the canvas's units: a half extent of 5
        // over 1000 units gives 0.01.
        scale = 2 * camera->HalfExtentAt(planeDistance).y / size.y;
    }
    const auto object = Owner();
    const Vec3 outerScale = object->Parent() ? object->Parent()->WorldScale() : Vec3(1);
    // No local scale can make up for a parent scaled to zero, and the division below would fail.
    if (outerScale.x * outerScale.y * outerScale.z == 0) return;
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetLocalScale(scale / outerScale);
}

bool Canvas::IsShownBy(const Camera* viewer) {
    const Canvas& root = *Root();
    // A disabled root hides the canvases nested in it as well.
    if (!IsActiveAndEnabled() || !root.IsEnabled()) return false;
    if (root.mode == CanvasMode::World) return viewer && viewer->layerMask.Contains(Owner()->layer);
    // Without a camera `own` is null, which matches the overlay pass. The mode comes from the
    // root, but the layer from this canvas's own object.
    const Camera* own = root.mode == CanvasMode::Camera ? root.camera.Get() : nullptr;
    return viewer == own && (!own || own->layerMask.Contains(Owner()->layer));
}

void Canvas::Paint(DrawList& list, const Camera* viewer) {
    if (!IsShownBy(viewer)) return;
    Brush brush(viewer, sortingOrder, viewer ? Root()->Owner()->Position() : Vec3(0));
    Walk(*this, [&](Graphic& graphic, const BranchLook& look) {
        brush.Dip(graphic.Owner()->LocalToWorld(), look, graphic.material);
        graphic.Paint(brush, graphic.GetRectTransform()->LocalRect());
    });
    brush.MoveInto(list);
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 position,
                                  const Ref<Camera>& viewer) {
    // Uses the same ray as `HitsAt`, so a press and the drag after it agree on the point.
    const std::optional<Vec3> met = Meet(object, RayThrough(position, viewer));
    return met ? std::optional<Vec2>(*met) : std::nullopt;
}

} // namespace Engine
