/// The cost of sending an event, and of one frame with many routines or timers. Each should grow
/// linearly with its count.
#include "engine/scene/world.h"
#include "framework/events/notifier.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/routines/timer_system.h"

#include <benchmark/benchmark.h>

namespace Zandrel::Orvo {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Counter : Engine::Object {
    void Count() { ++calls; }
    Engine::Routine CountFrames() {
        // The wait stands in the loop's step clause, so a call is counted before each wait, the
        // first included.
        for (;; co_await Engine::NextFrame()) Count();
    }

    std::int64_t calls = 0;
};

void Report(benchmark::State& state, const Counter& counter) {
    // `calls` sums over all iterations: 1000 receivers and 50 sends make 50,000 items, so a linear
    // cost shows as a steady item rate.
    state.SetItemsProcessed(counter.calls);
    state.SetComplexityN(state.range(0));
}

void SendEvent(benchmark::State& state) {
    Notifier bus;
    Counter counter;
    for (int i = 0; i < state.range(0); ++i) bus.Watch("key", {&counter, &Counter::Count});
    for (auto _ : state) bus.Send("key");
    Report(state, counter);
}

void StepRoutines(benchmark::State& state) {
    Counter counter;
    for (int i = 0; i < state.range(0); ++i) {
        EasyCoroutine::Ins()->StartCoroutine(&counter, counter.CountFrames());
    }
    for (auto _ : state) Engine::World::Step(kFrame);
    Report(state, counter);
    // The routines run on `counter`, a local of this run, so what hosts them is destroyed before
    // the function returns. Left in place, they would still be there for the steps of the next
    // size.
    Engine::DestroyNow(EasyCoroutine::Ins()->Owner());
    Engine::World::Step(kFrame);
}

void StepTimers(benchmark::State& state) {
    Counter counter;
    for (int i = 0; i < state.range(0); ++i) {
        TimerSystem::FrameLoop(&counter, {&counter, &Counter::Count});
    }
    for (auto _ : state) Engine::World::Step(kFrame);
    Report(state, counter);
    // Ends the timers while `counter`, which they call, still exists.
    TimerSystem::RemoveTimer(&counter);
    Engine::World::Step(kFrame);
}

void UpToTenThousand(benchmark::internal::Benchmark* benchmark) {
    // Runs 100, 1000 and 10,000, and fits the times to a straight line.
    benchmark->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
}

BENCHMARK(SendEvent)->Apply(UpToTenThousand);
BENCHMARK(StepRoutines)->Apply(UpToTenThousand);
BENCHMARK(StepTimers)->Apply(UpToTenThousand);

} // namespace
} // namespace Zandrel::Orvo
