/// The engine's own bookkeeping of objects and components: who owns them, and when each hook runs.
/// Game code has no use for it.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Lifecycle {
public:
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    static Siblings& RootList();
    static Siblings& SiblingsOf(const SceneObject& object);

    /// An object under construction counts as inactive, so no hook sees it or anything below it
    /// until `Finish`.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent,
                                   bool isUnderConstruction);
    static void Finish(const std::vector<Ref<SceneObject>>& objects);
    static Ref<Component> AddComponent(SceneObject& object, const Type& type);
    static void Reparent(SceneObject& object, SceneObject* parent);

    /// Runs the hooks that a changed active flag, enabled flag or parent calls for.
    static void Refresh(const std::vector<Ref<SceneObject>>& objects);
    static void Refresh(Component& component);
    static void NotifyParentChanged(SceneObject& object);

    static void DestroyAt(Ref<Object> target, double time);
    static void DestroyNow(const std::vector<Ref<Object>>& targets);
    /// Destroys what is due, then frees the memory of all that died in this frame.
    static void CollectGarbage();

    static void RunFirstRuns();
    static void RunPhysicsStep();
    static void RunFrame();
    static void RunLateFrame();
    static void RunPause(bool isPaused);
    static void RunQuit();

private:
    static void Call(Component& component, void (Component::*hook)(), const char* hookName);
    static void CallAll(void (Component::*hook)(), const char* hookName);
    static void UpdateActive(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Bury(Component& component);
    static void Bury(SceneObject& object);
};

} // namespace Engine
