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

    /// Call it inside a catch block, for a scene that could not be read or built, or for a hook
    /// or routine of one of its components that could not make its part of it (`where` says
    /// which). One that is short of a file of the game's own leaves nothing to play, so the game
    /// ends; what the game can do without, a sound or a picture, stands in for it further down
    /// and never comes here.
    static void ReportUnbuilt(std::string_view where = {});

private:
    static void Call(Component& component, void (Component::*hook)(), const char* hookName);
    static void CallAll(void (Component::*hook)(), const char* hookName);
    static void UpdateActive(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Bury(Component& component);
    static void Bury(SceneObject& object);
};

} // namespace Engine
