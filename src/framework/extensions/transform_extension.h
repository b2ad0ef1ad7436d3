/// Shortcuts for the pose, hierarchy and rectangle of a scene object, which comes first in every
/// call. A null one throws.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
}

namespace Zandrel {

class TransformExtension {
public:
    using Transform = Engine::Ref<Engine::SceneObject>;

    static void SetX(Transform t, float x);
    static void SetY(Transform t, float y);
    static void SetZ(Transform t, float z);
    static void SetXY(Transform t, Engine::Vec3 position);
    static void SetXZ(Transform t, Engine::Vec3 position);
    static void SetLocalX(Transform t, float x);
    static void SetLocalY(Transform t, float y);
    static void SetLocalZ(Transform t, float z);
    static void SetLocalAngleX(Transform t, float x);
    static void SetLocalAngleY(Transform t, float y);
    static void SetLocalAngleZ(Transform t, float z);
    static void SetLocalScaleX(Transform t, float x);
    static void SetLocalScaleY(Transform t, float y);
    static void SetLocalScaleZ(Transform t, float z);

    static std::string GetPath(Transform t) { return t->Path(); }
    /// -1 for a root.
    static int IndexInParent(Transform t) { return t->Parent() ? t->SiblingIndex() : -1; }
    /// Compares the names and the shape of all that lies below the two.
    static bool EqualsInHierarchy(Transform t, Transform other);

    /// These work on the direct children.
    static int GetActiveChildCount(Transform t);
    static void SetActiveInChildren(Transform t, bool value);
    static void DestroyChildren(Transform t);
    static void Shuffle(Transform container);
    template <class T>
    static std::vector<Engine::Ref<T>>
    GetComponentsInFirstHierarchyChildren(Transform t, bool includeInactive = true) {
        std::vector<Engine::Ref<T>> found;
        for (const Transform& child : t->Children()) {
            const auto component = child->GetComponent<T>();
            if (component && (includeInactive || child->IsActiveSelf())) found.push_back(component);
        }
        return found;
    }

    /// Of every descendant, and not of the object itself.
    static void SetChildrenLayer(Transform t, int layer);

    /// Searches the object itself and its active descendants.
    template <class T>
    static Engine::Ref<T> GetComponentInChildrenWithName(Transform t, std::string_view name) {
        for (const auto& component : t->GetComponentsInChildren<T>()) {
            if (component->Owner()->name == name) return component;
        }
        return nullptr;
    }
};

class RectTransformExtension {
public:
    using Rect = Engine::Ref<Engine::RectTransform>;

    /// The anchors, pivot, position, size and scale.
    static void CopyFrom(Rect rect, Rect other);
    static void SetAnchoredX(Rect rect, float x);
    static void SetAnchoredY(Rect rect, float y);
    /// These two set the size delta.
    static void SetWidth(Rect rect, float x);
    static void SetHeight(Rect rect, float y);
};

} // namespace Zandrel
