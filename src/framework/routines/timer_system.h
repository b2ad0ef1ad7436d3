/// Timeouts, intervals and per-frame callbacks for code with or without a component. Times are
/// seconds of game time. Main thread only.
#pragma once

#include "framework/objects/singletons.h"
#include "framework/routines/ref_object.h"

namespace Zandrel::Orvo {

enum class SimpleTimerMode { Timeout, Interval, FrameLoop, FixedFrameLoop };

class SimpleTimer {
public:
    explicit SimpleTimer(SimpleTimerMode mode = SimpleTimerMode::Timeout) : mode(mode) {}

    /// Gets the number of triggers so far, starting with 1.
    Engine::Event<int> OnTrigger;

    /// Throws while the timer is running.
    void Start(float seconds);
    void Stop(bool resetData = false);
    void Reset() { Stop(true); }
    /// An interval fires once for each period that has passed.
    void Update(float seconds = Engine::Time::Delta());
    void FixedUpdate();

    SimpleTimerMode Mode() const { return mode; }
    bool IsRunning() const { return isRunning; }
    /// A timeout that has fired.
    bool Completed() const { return completed; }
    float Time() const { return time; }
    int TriggerTimes() const { return triggerTimes; }
    float Progress() const { return time == 0 ? 0 : currentTime / time; }

private:
    void Trigger() { OnTrigger(++triggerTimes); }

    SimpleTimerMode mode;
    bool isRunning = false;
    bool completed = false;
    float time = 0;
    float currentTime = 0;
    int triggerTimes = 0;
};

/// Holds a timer without ticking it.
class SimpleTimerMono : public Engine::Component {
public:
    std::shared_ptr<SimpleTimer> Core;
};

/// Ticks the newest timer first. Handlers may add and remove timers.
class TimerSystem : public LazyMonoSingleton<TimerSystem> {
public:
    using Timer = std::shared_ptr<SimpleTimer>;
    using CountAction = Engine::Callback<void(int)>;

    static Timer Timeout(RefObject refObj, float timeout, Engine::Action onComplete);
    static Timer Interval(RefObject refObj, float interval, CountAction onTrigger);
    static Timer FrameLoop(RefObject refObj, Engine::Action onFrameLoop);
    static Timer FixedFrameLoop(RefObject refObj, Engine::Action onFrameLoop);

    static Timer Timeout(float timeout, Engine::Action onComplete, RefObject refObj = {});
    static Timer Interval(float interval, CountAction onTrigger, RefObject refObj = {});
    static Timer FrameLoop(Engine::Action onFrameLoop, RefObject refObj = {});
    static Timer FixedFrameLoop(Engine::Action onFrameLoop, RefObject refObj = {});

    /// A removed timer is no longer ticked; it is not stopped.
    static void RemoveTimer(const RefObject& refObj);
    static void RemoveTimer(const Timer& timer);

private:
    struct Item {
        Timer timer;
        RefObject refObject;
        bool isRemoved = false;
    };

    static Timer Add(SimpleTimerMode mode, RefObject refObj, float seconds, CountAction handler);

    void OnAwake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Walk(void (*tick)(SimpleTimer&));

    std::vector<Item> items;
    RefObject generalRefObj;
};

} // namespace Zandrel::Orvo
