/*
 * Checks timers, the stopwatch and the reminder at exact points in time. The world is advanced by
 * frames, seconds or one long step, and the tests compare how often and in which order handlers
 * ran. Timers belong to the world and may be tied to an object, while SimpleTimer is updated by
 * hand and the stopwatch reads the wall clock.
 */
#include "engine/scene/world.h"
#include "framework/routines/realtime_stopwatch.h"
#include "framework/routines/reminder.h"
#include "framework/routines/timer_system.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

TEST(TimerSystem, PauseHoldsTimeoutsAndALongFrameCatchesUp) {
    std::vector<int> counts;
    const auto timeout = TimerSystem::Timeout(2, [] {});
    const auto loop = TimerSystem::FrameLoop([] {});
    TimerSystem::Interval(0.5f, Unowned([&](int count) { counts.push_back(count); }));
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_EQ(timeout->TriggerTimes(), 0);
    // Frame loops ignore the time scale: three seconds at 60 frames a second are 180 calls.
    EXPECT_EQ(loop->TriggerTimes(), 180);

    Time::SetScale(1);
    // One long frame makes up for the calls at 0.5 and 1.0 seconds. The remaining 0.3 plus the
    // next 0.25 pass 0.5 again and bring the third.
    World::Step(1.3f);
    EXPECT_THAT(counts, ElementsAre(1, 2));
    World::Step(0.25f);
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
    RunSeconds(3);
    EXPECT_EQ(timeout->TriggerTimes(), 1);
    EXPECT_TRUE(timeout->Completed());
}

TEST(TimerSystem, HandlerMayRemoveAndAddTimers) {
    std::string order;
    const auto says = [&](char letter) { return Unowned([&order, letter] { order += letter; }); };
    Object group;
    TimerSystem::FrameLoop(&group, says('a'));
    TimerSystem::FrameLoop(says('b'));
    const auto c = TimerSystem::FrameLoop(says('c'));
    TimerSystem::FrameLoop(&group, Unowned([&] {
        order += 'd';
        TimerSystem::RemoveTimer(&group);
        TimerSystem::RemoveTimer(c);
        // Adding many timers makes the collection grow while it is being walked.
        for (int i = 0; i < 100; ++i) TimerSystem::Timeout(9, [] {});
        TimerSystem::FrameLoop(says('e'));
    }));
    RunFrames(2);
    // Newer timers run first. In frame one, d removes a, c and itself, and b still runs; e, added
    // in that frame, has its first turn in frame two, ahead of b.
    EXPECT_EQ(order, "dbeb");
}

TEST(TimerSystem, TimersEndWithASceneObjectAndHoldAPlainOneUntilTheyFire) {
    const auto object = SceneObject::Create("Object");
    const auto loop = TimerSystem::FrameLoop([] {}, object);
    auto plain = std::make_shared<Object>();
    // Taken before the move below, after which plain is empty. It watches the object without
    // keeping it alive.
    const Ref<Object> watched = plain.get();
    const auto timeout = TimerSystem::Timeout(std::move(plain), 0, [] { throw Error("broken"); });
    Destroy(object);
    RunFrames(3);
    // Destroy takes effect at the end of the frame, so the loop still runs once.
    EXPECT_EQ(loop->TriggerTimes(), 1);
    // A handler that throws still completes its timer, and the object held by it is released.
    EXPECT_TRUE(timeout->Completed());
    EXPECT_FALSE(watched);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST(SimpleTimer, FiresOnlyWhileRunning) {
    SimpleTimer interval(SimpleTimerMode::Interval);
    int calls = 0;
    interval.OnTrigger.Add(Unowned([&](int) {
        ++calls;
        interval.Reset();
    }));
    // Even with a negative interval, one update brings one call, because the handler resets the
    // timer.
    interval.Start(-0.5f);
    EXPECT_THROW(interval.Start(1), Error);
    interval.Update(5);
    EXPECT_EQ(calls, 1);

    const auto fixed = TimerSystem::FixedFrameLoop([] {});
    // Three and a half physics steps in one frame give three calls; the half step does not count.
    World::Step(3.5f * Time::kPhysicsStep);
    fixed->Stop();
    RunSeconds(1);
    EXPECT_EQ(fixed->TriggerTimes(), 3);
}

TEST(RealtimeStopwatch, CountsOnlyRunningTimeWhateverIsRepeated) {
    // Being static, the value can be read by a lambda without captures and outlives the test body.
    static double now = 0;
    WallClock::Set([] { return now; });
    {
        RealtimeStopwatch watch("load");
        // The watch runs from its construction at 0, so Resume at 1 changes nothing. Pause at 2
        // stops it, Pause at 3 is ignored, and Resume at 4 adds the last 0.25, which makes 2.25.
        for (const auto step : {&RealtimeStopwatch::Resume, &RealtimeStopwatch::Pause,
                                &RealtimeStopwatch::Pause, &RealtimeStopwatch::Resume}) {
            now += 1;
            (watch.*step)();
        }
        now += 0.25;
    }
    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre("load\ntook: 2.2500 seconds."));

    RealtimeStopwatch idle("idle", false);
    // A watch that was created without starting cannot be paused.
    EXPECT_THROW(idle.Pause(), Error);
    idle.Start();
    idle.Pause();
    idle.Start();
    EXPECT_FALSE(idle.Paused());
}

TEST(Reminder, ShowsAfterItsDelayAndReturnsAfterBeingSuppressed) {
    // The name "Hint" is resolved to the child object, which the reminder shows and hides.
    const auto object = Build(R"({"children": [{"name": "Hint"}],
        "components": [{"type": "Reminder", "targetObj": "Hint", "ActivateDelay": 1}]})");
    const auto reminder = object->GetComponent<Reminder>();
    const auto showsAfter = [&](float seconds) {
        RunSeconds(seconds);
        return reminder->targetObj->IsActive();
    };
    EXPECT_FALSE(showsAfter(1));
    reminder->StartReminder();
    EXPECT_TRUE(showsAfter(kFrame));
    reminder->Suppress();
    // The checks at 0.9 and 1.1 seconds lie on either side of the one-second delay.
    EXPECT_FALSE(showsAfter(0.9f));
    EXPECT_TRUE(showsAfter(0.2f));
    // After a stop the hint stays hidden, even for twice the delay.
    reminder->StopReminder();
    EXPECT_FALSE(showsAfter(2));
}

} // namespace
} // namespace Zandrel::Orvo
