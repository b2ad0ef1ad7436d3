/// A piece of looks or behaviour on a scene object. Override the hooks that you need; an exception
/// in one is logged and stops only that call.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct RunningRoutine;

/// A started routine. It may be awaited, and is safe to use when empty or long over.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : run(std::move(run)) {}

    bool IsDone() const;
    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> run;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Ref<SceneObject> Owner() const { return owner; }
    const Type& GetType() const { return *componentType; }

    bool IsEnabled() const { return isEnabledSelf; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active.
    bool IsActiveAndEnabled() const { return isAwake; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// Runs the routine up to its first wait inside this call. It ends when the component is
    /// destroyed or its object is deactivated, but not when the component is merely disabled. On an
    /// inactive object it logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after `seconds` of game time, even if the object is inactive by then, unless
    /// the component is destroyed: so it may capture `this`. `name` is for cancelling it.
    void CallLater(float seconds, std::function<void()> call, std::string name = {});
    void CallRepeating(float seconds, float interval, std::function<void()> call,
                       std::string name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool HasPendingCall(std::string_view name) const;

protected:
    /// Once, when its object is first active, even if the component is disabled. Its fields and
    /// the rest of its scene or template are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before its first `OnFrame`.
    virtual void OnFirstRun() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After animation, so it may override bones.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. What is destroyed along with it still reads as alive here.
    virtual void OnDestroy() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;

    Ref<SceneObject> owner;
    const Type* componentType = nullptr;
    bool isEnabledSelf = true;
    bool isAwake = false;
    bool wasCreated = false;
    bool hadFirstRun = false;
    bool isDying = false;
};

} // namespace Engine
