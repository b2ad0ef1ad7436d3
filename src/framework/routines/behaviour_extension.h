/// Delayed calls on a component. Each is a routine of that component: it ends when the component
/// is destroyed or its object is deactivated, so the action may capture the component's `this`.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Zandrel {

class BehaviourExtension {
public:
    using Behaviour = Engine::Ref<Engine::Component>;
    using Action = std::function<void()>;

    static constexpr int kCountless = 268435455;

    /// An empty action starts nothing.
    static Engine::RoutineHandle InvokeWaitForSeconds(Behaviour behaviour, Action action,
                                                      float time);
    /// Waits before each call. With a negative `count` it goes on until it is stopped.
    static Engine::RoutineHandle InvokeRepeatingWaitForSeconds(Behaviour behaviour, Action action,
                                                               float time, int count = kCountless);

    static void InvokeWaitForEndOfFrame(Behaviour behaviour, Action action);
    static void InvokeWaitForFixedUpdate(Behaviour behaviour, Action action);

    /// `yieldInstruction` is anything that a routine can await.
    template <class T>
    static void InvokeWaitForYieldInstruction(Behaviour behaviour, Action action,
                                              T yieldInstruction) {
        behaviour->StartRoutine(CallAfter(std::move(yieldInstruction), std::move(action)));
    }
    /// The same, handing the finished operation to the action.
    template <class T>
    static void InvokeWaitForYieldInstruction(Behaviour behaviour,
                                              std::type_identity_t<std::function<void(T)>> action,
                                              T yieldInstruction) {
        const auto call = [action = std::move(action), yieldInstruction] {
            if (action) action(yieldInstruction);
        };
        behaviour->StartRoutine(CallAfter(std::move(yieldInstruction), call));
    }

    /// Clones `source`, a scene object or a template. Without a parent the rest is ignored.
    template <class Source>
    static Engine::Ref<Engine::SceneObject>
    InstantiateAndSetParent(Behaviour, const Source& source,
                            Engine::Ref<Engine::SceneObject> parent, Engine::Vec3 localPosition,
                            bool resetRotationAndScale = false, bool setSameLayer = false) {
        const auto clone = Engine::Instantiate(source, parent);
        if (clone && parent) Place(*clone, localPosition, resetRotationAndScale);
        if (clone && parent && setSameLayer) clone->layer = parent->layer;
        return clone;
    }

private:
    template <class T>
    static Engine::Routine CallAfter(T wait, Action action) {
        co_await std::move(wait);
        if (action) action();
    }

    static void Place(Engine::SceneObject& clone, Engine::Vec3 localPosition,
                      bool resetRotationAndScale);
};

} // namespace Zandrel
