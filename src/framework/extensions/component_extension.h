/// Shortcuts for finding, copying, cloning and destroying components and scene objects.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Graphic;
class RectTransform;
} // namespace Engine

namespace Zandrel {

class ComponentExtension {
public:
    using Component = Engine::Ref<Engine::Component>;

    /// Null when the component's object has no rectangle.
    static Engine::Ref<Engine::RectTransform> GetRectTransform(Component component);

    /// Copies the described members of `other` into `component`, and answers that; answers null
    /// when the two are of different classes.
    static Component GetCopyOf(Component component, Component other);

    /// These leave the component's own object out. A fruitless search answers nothing.
    template <class T>
    static std::optional<std::vector<Engine::Ref<T>>>
    GetComponentsOnlyInChildren(Component component, bool includeInactive = false) {
        using Engine::Inactive;
        std::vector<Engine::Ref<T>> all;
        for (const auto& child : component->Owner()->Children()) {
            const auto found = child->GetComponentsInChildren<T>(includeInactive ? Inactive::Include
                                                                                 : Inactive::Skip);
            all.insert(all.end(), found.begin(), found.end());
        }
        if (all.empty()) return std::nullopt;
        return all;
    }
    template <class T>
    static Engine::Ref<T> GetComponentOnlyInChildren(Component component,
                                                     bool includeInactive = false) {
        const auto all = GetComponentsOnlyInChildren<T>(component, includeInactive);
        return all ? all->front() : nullptr;
    }
};

class GraphicExtension {
public:
    static void SetColor(Engine::Ref<Engine::Graphic> graphic, float r, float g, float b,
                         float a = 1);
};

class EngineObjectExtensions {
public:
    using SceneObject = Engine::Ref<Engine::SceneObject>;

    /// The clone has the very name of its source.
    static SceneObject DoInstantiate(SceneObject source, SceneObject parent = nullptr,
                                     bool worldPositionStays = true);
    /// Clones a component's whole object, and answers the component's twin.
    template <std::derived_from<Engine::Component> T>
    static Engine::Ref<T> DoInstantiate(Engine::Ref<T> source, SceneObject parent = nullptr,
                                        bool worldPositionStays = true) {
        const auto siblings = source->Owner()->template GetComponents<T>();
        const auto index = std::ranges::find(siblings, source) - siblings.begin();
        const SceneObject clone = DoInstantiate(source->Owner(), parent, worldPositionStays);
        return clone->GetComponents<T>().at(index);
    }

    /// At the end of the frame; at once while no game runs, since no frame would end.
    static void DoDestroy(Engine::Ref<Engine::Object> target);
    static void DoDestory(Engine::Ref<Engine::Object> target) { DoDestroy(target); }
    /// Of a component, destroys its whole object.
    static void DestorySceneObject(Engine::Ref<Engine::Object> o);
};

} // namespace Zandrel
