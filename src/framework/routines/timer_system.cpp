/*
 * Keeps a list of timers and ticks them from two engine steps: OnFrame calls Update, OnPhysicsStep
 * calls FixedUpdate, and a timer's mode decides which of them acts. The static factories end in
 * Add, which pairs a timer with a reference object. Removal is by mark: RemoveTimer sets a flag,
 * and Walk skips marked items and drops them at its end.
 */
#include "framework/routines/timer_system.h"

#include "engine/scene/scene_manager.h"

namespace Zandrel::Orvo {
namespace {

using Engine::Action;
using Timer = TimerSystem::Timer;

TimerSystem::CountAction IgnoringCount(Action action) {
    return Engine::Unowned([action = std::move(action)](int) { action(); });
}

} // namespace

// The trigger count is not reset here, so it runs on over a restart unless Stop(true) came before.
// A negative period counts by its size: -2 gives 2.
void SimpleTimer::Start(float seconds) {
    if (isRunning) throw Engine::InvalidOperationError("SimpleTimer is already running");
    isRunning = true;
    completed = false;
    currentTime = 0;
    time = std::abs(seconds);
}

void SimpleTimer::Stop(bool resetData) {
    isRunning = false;
    if (!resetData) return;
    completed = false;
    time = currentTime = 0;
    triggerTimes = 0;
}

void SimpleTimer::Update(float seconds) {
    if (!isRunning || mode == SimpleTimerMode::FixedFrameLoop) return;
    if (mode == SimpleTimerMode::Timeout) {
        currentTime += seconds;
        if (currentTime < time) return;
        Trigger();
        // Drops the overshoot, so Progress ends at 1: a timeout of 2 reached at 2.03 is set back
        // to 2.
        currentTime = time;
        isRunning = false;
        completed = true;
    } else if (mode == SimpleTimerMode::FrameLoop || time == 0) {
        // A period of 0 could not be counted down, so such an interval fires once per update.
        Trigger();
    } else {
        // With a period of 0.5 and 0.25 already counted, an update of 1.5 makes 1.75: three
        // triggers, and 0.25 stays for the next update.
        currentTime += seconds;
        // A handler may stop the timer, or start it afresh with another period.
        while (isRunning && time > 0 && currentTime >= time) {
            Trigger();
            // After a restart by the handler currentTime is 0, and taking the new period off it
            // would make it negative.
            if (currentTime >= time) currentTime -= time;
        }
    }
}

void SimpleTimer::FixedUpdate() {
    if (isRunning && mode == SimpleTimerMode::FixedFrameLoop) Trigger();
}

Timer TimerSystem::Timeout(RefObject refObj, float timeout, Action onComplete) {
    return Add(SimpleTimerMode::Timeout, std::move(refObj), timeout,
               IgnoringCount(std::move(onComplete)));
}

Timer TimerSystem::Interval(RefObject refObj, float interval, CountAction onTrigger) {
    return Add(SimpleTimerMode::Interval, std::move(refObj), interval, std::move(onTrigger));
}

Timer TimerSystem::FrameLoop(RefObject refObj, Action onFrameLoop) {
    return Add(SimpleTimerMode::FrameLoop, std::move(refObj), 0,
               IgnoringCount(std::move(onFrameLoop)));
}

Timer TimerSystem::FixedFrameLoop(RefObject refObj, Action onFrameLoop) {
    return Add(SimpleTimerMode::FixedFrameLoop, std::move(refObj), 0,
               IgnoringCount(std::move(onFrameLoop)));
}

Timer TimerSystem::Timeout(float timeout, Action onComplete, RefObject refObj) {
    return Timeout(std::move(refObj), timeout, std::move(onComplete));
}

Timer TimerSystem::Interval(float interval, CountAction onTrigger, RefObject refObj) {
    return Interval(std::move(refObj), interval, std::move(onTrigger));
}

Timer TimerSystem::FrameLoop(Action onFrameLoop, RefObject refObj) {
    return FrameLoop(std::move(refObj), std::move(onFrameLoop));
}

Timer TimerSystem::FixedFrameLoop(Action onFrameLoop, RefObject refObj) {
    return FixedFrameLoop(std::move(refObj), std::move(onFrameLoop));
}

void TimerSystem::RemoveTimer(const RefObject& refObj) {
    for (Item& item : Ins()->items) {
        // Only marked, since the call may come from a handler while Walk is going through the
        // list.
        if (item.refObject.Life().Id() == refObj.Life().Id()) item.isRemoved = true;
    }
}

void TimerSystem::RemoveTimer(const Timer& timer) {
    auto& items = Ins()->items;
    const auto item = std::ranges::find(items.rbegin(), items.rend(), timer, &Item::timer);
    if (item != items.rend()) item->isRemoved = true;
}

Timer TimerSystem::Add(SimpleTimerMode mode, RefObject refObj, float seconds, CountAction handler) {
    const auto system = Ins();
    const auto timer = std::make_shared<SimpleTimer>(mode);
    system->items.push_back({timer, refObj.IsSet() ? std::move(refObj) : system->generalRefObj});
    timer->OnTrigger.Add(std::move(handler));
    timer->Start(seconds);
    return timer;
}

void TimerSystem::OnAwake() {
    Owner()->name = "[TimerSystem]";
    Engine::SceneManager::OnActiveSceneChanged().Add(
        this, [this](const auto&, const auto&) { generalRefObj = RefObject::MakeGeneral(); });
    generalRefObj = RefObject::MakeGeneral();
    Owner()->MakePersistent();
}

void TimerSystem::OnFrame() {
    Walk([](SimpleTimer& timer) { timer.Update(); });
}

void TimerSystem::OnPhysicsStep() {
    Walk([](SimpleTimer& timer) { timer.FixedUpdate(); });
}

void TimerSystem::Walk(void (*tick)(SimpleTimer&)) {
    // Handlers only append and mark, so the positions below the current one never shift.
    for (std::size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        // A timeout that fired leaves on the walk after; a timer that was merely stopped stays
        // listed while its object lives, so Start can revive it.
        if (item.timer->Completed() || !item.refObject.Life().IsAlive()) item.isRemoved = true;
        // Nothing may use item after the tick: a handler that adds a timer can make items
        // reallocate. The new timer lies above i and is first ticked in a later walk.
        if (!item.isRemoved) tick(*item.timer);
    }
    // Freed only once the list is in order: a reference object's destructor may remove timers.
    std::vector<Item> removed;
    std::erase_if(items, [&](const Item& item) {
        if (item.isRemoved) removed.push_back(item);
        return item.isRemoved;
    });
}

} // namespace Zandrel::Orvo
