/*
 * Keeps an object's local position equal to an anchor point in its parent plus an offset. Setters
 * end in Change, which takes up the current offset, writes the field and moves the object.
 * MoveToAnchors records where it put the object, and AnchoredPosition compares against that
 * record, so a move made on the object itself becomes a new offset.
 */
#include "engine/ui/rect_transform.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    type.Property("anchor", &Self::AnchorMin, &Self::SetAnchor)
        .Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin)
        .Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax)
        .Property("pivot", &Self::Pivot, &Self::SetPivot)
        .Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta)
        .Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition);
}

Ref<RectTransform> RectTransform::Of(const Ref<SceneObject>& object) {
    auto rect = object->GetComponent<RectTransform>();
    if (!rect) {
        rect = object->AddComponent<RectTransform>();
        // FillParent sets the offset to zero, so the one the object had is read first and put back
        // afterwards.
        const Vec2 shift = rect->AnchoredPosition();
        rect->FillParent();
        rect->SetAnchoredPosition(shift);
    }
    return rect;
}

void RectTransform::SetAnchor(Vec2 value) {
    SetAnchorMin(value);
    SetAnchorMax(value);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = Owner()->LocalPosition();
    if (position == placedAt) return anchoredPosition;
    // Under the same parent the recorded anchor point counts, since the parent's rectangle may
    // have changed since: placed from 50 and moved to 70, the offset is 20 even if the anchor
    // point is now 80.
    const bool hasNewParent = placedParent && *placedParent != Owner()->Parent().Id();
    return position - (hasNewParent ? AnchorPoint() : placedAnchorPoint);
}

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
    SetAnchoredPosition(value);
    Owner()->SetLocalPosition({Vec2(Owner()->LocalPosition()), value.z});
}

void RectTransform::FillParent() {
    SetAnchorMin(Vec2(0));
    SetAnchorMax(Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float right, float up) {
        return Owner()->ToWorld({rect.Min() + rect.Size() * Vec2(right, up), 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::ParentRect() const {
    const auto parent = Owner()->Parent();
    const auto rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta set just above. Offsets of 10 and -10 with a pivot of 0.5 give a delta
    // of -20 and a position of 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Change(Vec2& member, Vec2 value) {
    // Must come before the write, because the anchor point of a new parent depends on the anchors
    // and pivot.
    anchoredPosition = AnchoredPosition();
    member = value;
    MoveToAnchors();
}

void RectTransform::Place() {
    anchoredPosition = AnchoredPosition();
    MoveToAnchors();
}

void RectTransform::MoveToAnchors() {
    const auto object = Owner();
    placedParent = object->Parent().Id();
    placedAnchorPoint = AnchorPoint();
    placedAt = placedAnchorPoint + anchoredPosition;
    const Vec3 position(placedAt, object->LocalPosition().z);
    if (position != object->LocalPosition()) object->SetLocalPosition(position);

    const Rect rect = LocalRect();
    // Children are placed relative to this rectangle, so when it is unchanged the descent ends
    // here.
    if (std::exchange(placedRect, rect) == rect) return;
    for (const auto& child : object->Children()) {
        if (const auto anchored = child->GetComponent<RectTransform>()) anchored->Place();
    }
}

} // namespace Engine
