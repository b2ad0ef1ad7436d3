/*
 * Changes single parts of a scene object's pose or rectangle, and walks or rearranges its
 * children. The single-axis setters share one pattern: read the whole vector, replace one
 * component in a copy through With, and write the whole vector back. The hierarchy functions go
 * through the child list in sibling order.
 */
#include "framework/extensions/transform_extension.h"

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"

namespace Zandrel {
namespace {

// The values serve as indices into the vector, so their order must stay x, y, z.
enum Axis { kX, kY, kZ };

template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void TransformExtension::SetX(Transform t, float x) { t->SetPosition(With(t->Position(), kX, x)); }
void TransformExtension::SetY(Transform t, float y) { t->SetPosition(With(t->Position(), kY, y)); }
void TransformExtension::SetZ(Transform t, float z) { t->SetPosition(With(t->Position(), kZ, z)); }

void TransformExtension::SetLocalX(Transform t, float x) {
    t->SetLocalPosition(With(t->LocalPosition(), kX, x));
}
void TransformExtension::SetLocalY(Transform t, float y) {
    t->SetLocalPosition(With(t->LocalPosition(), kY, y));
}
void TransformExtension::SetLocalZ(Transform t, float z) {
    t->SetLocalPosition(With(t->LocalPosition(), kZ, z));
}

void TransformExtension::SetLocalAngleX(Transform t, float x) {
    t->SetLocalEuler(With(t->LocalEuler(), kX, x));
}
void TransformExtension::SetLocalAngleY(Transform t, float y) {
    t->SetLocalEuler(With(t->LocalEuler(), kY, y));
}
void TransformExtension::SetLocalAngleZ(Transform t, float z) {
    t->SetLocalEuler(With(t->LocalEuler(), kZ, z));
}

void TransformExtension::SetLocalScaleX(Transform t, float x) {
    t->SetLocalScale(With(t->LocalScale(), kX, x));
}
void TransformExtension::SetLocalScaleY(Transform t, float y) {
    t->SetLocalScale(With(t->LocalScale(), kY, y));
}
void TransformExtension::SetLocalScaleZ(Transform t, float z) {
    t->SetLocalScale(With(t->LocalScale(), kZ, z));
}

// The z passed in is ignored: (1, 2, 9) moves an object at z = 5 to (1, 2, 5).
void TransformExtension::SetXY(Transform t, Engine::Vec3 position) {
    t->SetPosition(With(position, kZ, t->Position().z));
}
void TransformExtension::SetXZ(Transform t, Engine::Vec3 position) {
    t->SetPosition(With(position, kY, t->Position().y));
}

// Children are paired by sibling order, so the same names in another order are unequal, as are
// different child counts. The names of the two starting objects are not compared. The recursion
// ends at objects without children, which are equal.
bool TransformExtension::EqualsInHierarchy(Transform t, Transform other) {
    return std::ranges::equal(t->Children(), other->Children(), [](Transform a, Transform b) {
        return a->name == b->name && EqualsInHierarchy(a, b);
    });
}

// Looks at each child's own switch, so a child that is switched on counts even under an inactive
// parent.
int TransformExtension::GetActiveChildCount(Transform t) {
    const auto isActive = [](Transform child) { return child->IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(t->Children(), isActive));
}

void TransformExtension::SetActiveInChildren(Transform t, bool value) {
    for (const Transform& child : t->Children()) {
        if (child) child->SetActive(value); // A sibling's hook may have destroyed it.
    }
}

void TransformExtension::DestroyChildren(Transform t) {
    // Destruction waits for the end of the frame, so code that runs right after this call may
    // still find the children in place.
    for (const Transform& child : t->Children()) Engine::Destroy(child);
}

// A Fisher-Yates shuffle: each round swaps a random child into place n - 1 and then leaves that
// place alone. With A B C D, n = 4 and i = 1, moving B to the end gives A C D B, and moving D to 1
// gives A D C B.
void TransformExtension::Shuffle(Transform container) {
    for (int n = container->ChildCount(); n > 1; --n) {
        const int i = Engine::Random::Range(0, n);
        // Held before the first move, which shifts this child down to n - 2 unless it was the one
        // picked.
        const Transform last = container->Child(n - 1);
        container->Child(i)->SetSiblingIndex(n - 1);
        last->SetSiblingIndex(i);
    }
}

void TransformExtension::SetChildrenLayer(Transform t, int layer) {
    for (const Transform& object : t->Subtree()) {
        if (object != t) object->layer = layer;
    }
}

void RectTransformExtension::CopyFrom(Rect rect, Rect other) {
    // The position and the size fix the two offsets, once anchors and pivot are the same.
    rect->SetAnchorMax(other->AnchorMax());
    rect->SetAnchorMin(other->AnchorMin());
    rect->SetPivot(other->Pivot());
    rect->SetSizeDelta(other->SizeDelta());
    rect->SetAnchoredPosition3D(other->AnchoredPosition3D());
    // The scale belongs to the owning object, not to the rectangle. Rotation is not copied.
    rect->Owner()->SetLocalScale(other->Owner()->LocalScale());
}

void RectTransformExtension::SetAnchoredX(Rect rect, float x) {
    rect->SetAnchoredPosition(With(rect->AnchoredPosition(), kX, x));
}
void RectTransformExtension::SetAnchoredY(Rect rect, float y) {
    rect->SetAnchoredPosition(With(rect->AnchoredPosition(), kY, y));
}
void RectTransformExtension::SetWidth(Rect rect, float x) {
    rect->SetSizeDelta(With(rect->SizeDelta(), kX, x));
}
void RectTransformExtension::SetHeight(Rect rect, float y) {
    rect->SetSizeDelta(With(rect->SizeDelta(), kY, y));
}

} // namespace Zandrel
