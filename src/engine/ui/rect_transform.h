/// Gives an object a rectangle, anchored to the rectangle of its parent. The object's position is
/// the pivot's: moving the object changes the anchored position, and the other way round.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class RectTransform : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);
    /// The object's rectangle; one that has none gets one that fills its parent.
    static Ref<RectTransform> Of(const Ref<SceneObject>& object);

    /// Anchors and pivot are shares, from the lower left, of the parent's and of its own size.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchorMin(Vec2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vec2 value) { Change(anchorMax, value); }
    /// Both anchors at one point.
    void SetAnchor(Vec2 value);
    void SetPivot(Vec2 value) { Change(pivot, value); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), Owner()->LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 value);

    /// How much larger it is than the span between its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
    Vec2 Size() const { return Span() + sizeDelta; }
    void SetSize(Vec2 size) { SetSizeDelta(size - Span()); }

    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void FillParent();

    /// In the object's own space.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

protected:
    void OnCreate() override { Place(); }
    void OnParentChanged() override { Place(); }

private:
    Rect ParentRect() const;
    Vec2 Span() const { return ParentRect().Size() * (anchorMax - anchorMin); }
    Vec2 AnchorPoint() const;
    void SetOffsets(Vec2 min, Vec2 max);
    void Change(Vec2& member, Vec2 value);
    /// Moves the object, and those anchored to it, to where the settings say.
    void Place();
    void MoveToAnchors();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 anchoredPosition{0};

    // How things stood when it was last placed, to tell when the object itself has been moved.
    Vec2 placedAt{0};
    Vec2 placedAnchorPoint{0};
    std::optional<std::uint64_t> placedParent;
    Rect placedRect;
};

} // namespace Engine
