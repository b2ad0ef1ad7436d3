/// The base of all that a canvas shows, and of what changes the look of a whole branch of it.
#pragma once

#include "engine/ui/patch.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Brush;
class Material;

/// Fills its object's rectangle. Without a `RectTransform` of its own it fills its parent's.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Owner()); }
    /// `area` and what is painted are in the object's own space.
    virtual void Paint(Brush& brush, const Rect& area) = 0;

    Color color;
    /// The whole rectangle takes hits, even where it is clear.
    bool takesHits = true;
    std::shared_ptr<Material> material;

protected:
    void OnCreate() override { GetRectTransform(); }
};

/// What the graphics of a branch inherit from above.
struct BranchLook {
    Color tint;
    bool takesHits = true;
    /// In world space. What lies outside one is neither drawn nor hit.
    std::vector<HalfSpace> bounds;
    /// Moves the picture, in world space, but not what takes hits.
    Mat4 warp{1};
};

struct IBranchEffect {
    virtual ~IBranchEffect() = default;
    /// Applies to its own object and all below it.
    virtual void Affect(BranchLook& look) const = 0;
};

/// Fades a branch, locks its controls, or lets touches pass through it.
class CanvasGroup : public Component, public IBranchEffect {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);
    /// False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(Ref<SceneObject> object);

    void Affect(BranchLook& look) const override;

    float alpha = 1;
    bool interactable = true;
    bool takesHits = true;
};

/// Cuts a branch to its object's rectangle.
class ClipMask : public Component, public IBranchEffect {
public:
    void Affect(BranchLook& look) const override;

protected:
    void OnCreate() override { RectTransform::Of(Owner()); }
};

} // namespace Engine
