/*
 * Runs the components' routines and delayed calls from one shared schedule. Starting adds an
 * entry, while stopping and cancelling merely mark it; Sweep later takes out what is marked or has
 * lost its owner. That lets the loops here run foreign code which starts or stops others midway.
 * Each frame the due calls run first, then the routines whose wait is over.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

#include <unordered_map>

namespace Engine {

// The schedule owns it and handles refer to it weakly, so one that was swept away reads as done.
struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    bool isStopped = false;
    // Keeps a routine from being resumed again from within its own step.
    bool isStepping = false;
    Wait::Kind waitKind = Wait::Kind::Frame;
    // The frame of the last step, before whose end IsDue will not resume it.
    std::int64_t waitFrame = 0;
    double deadline = 0;

    bool IsOver() const { return isStopped || !owner; }
};

namespace {

/// Sums of float frame lengths land a hair short of round times.
constexpr double kSlack = 1e-5;

struct DelayedCall {
    Ref<Component> owner;
    std::function<void()> call;
    std::string name;
    double time;
    // Zero or less means that the call happens once.
    float interval;
    bool isCancelled = false;

    bool IsOver() const { return isCancelled || !owner; }
};

// The map holds bare pointers, so an entry must leave it before its routine is freed.
struct Schedule {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    /// The same routines by their component's id, so that stopping one's own costs no search.
    std::unordered_multimap<std::uint64_t, RunningRoutine*> routinesByOwner;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

Schedule& TheSchedule() {
    static auto* schedule = new Schedule; // Emptied by World::Shutdown.
    return *schedule;
}

template <class Work>
void GuardRoutine(RunningRoutine& run, Work work) {
    // Fetched first, since the work may destroy the owner, whose type the report still needs.
    const Type& type = run.owner->GetType();
    try {
        work();
    } catch (...) {
        run.isStopped = true;
        Lifecycle::ReportUnbuilt("a routine of " + type.name);
    }
}

void Step(RunningRoutine& run) {
    run.isStepping = true;
    GuardRoutine(run, [&] {
        if (!run.routine.Step(&run.isStopped)) run.isStopped = true;
    });
    run.isStepping = false;
    // A routine that ended or threw has no next wait to read.
    if (run.isStopped) return;
    const Wait& wait = run.routine.Waiting();
    run.waitKind = wait.kind;
    run.waitFrame = Time::Frame();
    const double now = wait.kind == Wait::Kind::RealSeconds ? Time::Unscaled() : Time::Now();
    // A wait of 1 second begun at 2.0 is due from 2.99999. Kinds that do not wait for a time
    // ignore the deadline.
    run.deadline = now + wait.seconds - kSlack;
}

bool IsDue(RunningRoutine& run) {
    // Even a wait of 0 seconds lasts until another frame, and a routine started by a delayed call
    // is not stepped twice in one frame.
    if (run.waitFrame == Time::Frame()) return false;
    switch (run.waitKind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Seconds: return Time::Now() >= run.deadline;
    case Wait::Kind::RealSeconds: return Time::Unscaled() >= run.deadline;
    case Wait::Kind::Until: {
        bool holds = false;
        GuardRoutine(run, [&] { holds = run.routine.Waiting().condition(); });
        // A condition that throws leaves `holds` false and stops the routine. One that returns
        // true may still have stopped it or destroyed its owner.
        return holds && !run.IsOver();
    }
    // Other kinds are left to Scheduler::Resume.
    default: return false;
    }
}

template <class Predicate>
void ResumeWhere(Predicate isDue) {
    // Routines started meanwhile are appended, and none is removed before the sweep.
    const auto& routines = TheSchedule().routines;
    // Indexed with a fixed count, because a step may append and move the list's storage. Routines
    // added meanwhile are not visited in this pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& run = *routines[i];
        if (!run.IsOver() && !run.isStepping && isDue(run)) Step(run);
    }
}

void RunDelayedCalls() {
    // Collected first, since a call may schedule others and so grow the list being read.
    std::vector<std::shared_ptr<DelayedCall>> due;
    for (const auto& call : TheSchedule().calls) {
        if (call->time - kSlack <= Time::Now()) due.push_back(call);
    }
    // Stable, so calls for the same time run in the order in which they were added.
    std::ranges::stable_sort(due, {}, &DelayedCall::time);
    for (const auto& call : due) {
        // An earlier call of this batch may have cancelled it or destroyed its owner.
        if (call->IsOver()) continue;
        // Settled before the call runs: a single call no longer counts as pending inside itself,
        // and a repeating one can cancel itself without that being overwritten.
        call->isCancelled = call->interval <= 0;
        // Counted from the planned time, so delays do not add up: due at 1.0 and run at 1.02 with
        // interval 0.5, it is next due at 1.5. After a long frame it catches up by one call a
        // frame.
        call->time += call->interval;
        Guard(call->call, call->owner->GetType().name);
    }
}

} // namespace

bool RoutineHandle::IsDone() const {
    const auto running = run.lock();
    return !running || running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = run.lock()) running->isStopped = true;
}

void Component::SetEnabled(bool enabled) {
    isEnabledSelf = enabled;
    // Before creation only the flag changes.
    if (wasCreated) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Life().IsAlive() || !owner->IsActive()) {
        Log::Error(fmt::format("{} cannot start a routine on an inactive object", GetType().name));
        return {};
    }
    const auto run = std::make_shared<RunningRoutine>();
    run->routine = std::move(routine);
    run->owner = this;
    // Entered in both lists before the first step, whose code may already call StopAllRoutines and
    // must be found by it.
    TheSchedule().routines.push_back(run);
    TheSchedule().routinesByOwner.emplace(Life().Id(), run.get());
    Step(*run);
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    auto [entry, end] = TheSchedule().routinesByOwner.equal_range(Life().Id());
    // Nothing is erased here, so this is fine even from within a running routine.
    for (; entry != end; ++entry) entry->second->isStopped = true;
}

void Component::CallLater(float seconds, std::function<void()> call, std::string name) {
    CallRepeating(seconds, 0, std::move(call), std::move(name));
}

void Component::CallRepeating(float seconds, float interval, std::function<void()> call,
                              std::string name) {
    TheSchedule().calls.push_back(std::make_shared<DelayedCall>(
        DelayedCall{this, std::move(call), std::move(name), Time::Now() + seconds, interval}));
}

void Component::CancelCalls(std::string_view name) {
    for (const auto& call : TheSchedule().calls) {
        if (call->owner == this && call->name == name) call->isCancelled = true;
    }
}

void Component::CancelAllCalls() {
    for (const auto& call : TheSchedule().calls) {
        if (call->owner == this) call->isCancelled = true;
    }
}

bool Component::HasPendingCall(std::string_view name) const {
    return std::ranges::any_of(TheSchedule().calls, [&](const auto& call) {
        return call->owner == this && call->name == name && !call->isCancelled;
    });
}

void Scheduler::RunFrame() {
    // Calls go first, so a routine waiting on a condition sees what they changed in the same
    // frame.
    RunDelayedCalls();
    ResumeWhere(IsDue);
}

void Scheduler::Resume(Wait::Kind moment) {
    // Goes by the kind of wait alone, without IsDue's check that a new frame has begun.
    ResumeWhere([moment](const RunningRoutine& run) { return run.waitKind == moment; });
}

void Scheduler::StopRoutinesOfInactive() {
    for (const auto& run : TheSchedule().routines) {
        // IsOver must be asked first, as it rules out an owner that is gone.
        if (!run->IsOver() && !run->owner->Owner()->IsActive()) run->isStopped = true;
    }
}

void Scheduler::Sweep() {
    Schedule& schedule = TheSchedule();
    // Freed only once the lists are in order again: a destructor may start or stop others.
    std::vector<std::shared_ptr<void>> ended;
    std::erase_if(schedule.routines, [&](const auto& run) {
        if (!run->IsOver()) return false;
        // Routines of one component share a key, so the entry is found by its pointer. It has to
        // be there: StartRoutine adds to both lists, and this is where both lose it.
        auto entry = schedule.routinesByOwner.equal_range(run->owner.Id()).first;
        while (entry->second != run.get()) ++entry;
        schedule.routinesByOwner.erase(entry);
        ended.push_back(run);
        return true;
    });
    // A single call that has run is marked cancelled, so it leaves here too.
    std::erase_if(schedule.calls, [&](const auto& call) {
        if (call->IsOver()) ended.push_back(call);
        return call->IsOver();
    });
}

} // namespace Engine
