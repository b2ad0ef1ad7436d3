/// Runs routines for code that has no component of its own. Main thread only.
#pragma once

#include "framework/objects/object_pool.h"
#include "framework/objects/singletons.h"
#include "framework/routines/ref_object.h"

namespace Zandrel::Orvo {

/// A pooled runner of one routine at a time.
class EasyCoroutineScript : public Engine::Component {
public:
    /// The id belongs to the runner, and so passes to its next run.
    std::uint32_t ID() const { return id; }
    bool IsRunning() const { return isRunning; }
    /// Whether the run's reference object is still there.
    bool IsAlive() const { return refObject.IsAlive(); }

    void Run();
    void Enable();
    /// Stops and forgets the run.
    void Disable();

private:
    friend class EasyCoroutine;

    /// Shared with the step loop, so a routine that stops itself outlasts its own step.
    struct Target {
        Engine::Routine routine;
        bool isStopped = false;
    };

    Engine::Routine StepLoop(std::shared_ptr<Target> target);
    Engine::Wait Watched(Engine::Wait wait) const;

    static inline std::uint32_t lastId = 0;

    std::uint32_t id = ++lastId;
    Engine::Lifetime refObject;
    std::shared_ptr<Target> targetCoroutine;
    bool isRunning = false;
};

class EasyCoroutine : public LazyMonoSingleton<EasyCoroutine> {
public:
    /// Runs the routine up to its first wait, and answers its runner's id. It is never resumed once
    /// `refObj` is gone, so it may use that object freely.
    std::uint32_t StartCoroutine(const RefObject& refObj, Engine::Routine coroutine);
    std::uint32_t StartCoroutine(Engine::Routine coroutine, const RefObject& refObj = {});

    /// Ends every run bound to that object.
    void StopCoroutine(const RefObject& refObj);
    void StopCoroutine(std::uint32_t id);

private:
    void OnAwake() override;
    void OnFrame() override;

    void ReleaseWhere(const std::function<bool(const EasyCoroutineScript&)>& isOver);

    std::vector<Engine::Ref<EasyCoroutineScript>> items;
    std::optional<BehaviourPool<EasyCoroutineScript>> pool;
    RefObject generalRefObj;
};

} // namespace Zandrel::Orvo
