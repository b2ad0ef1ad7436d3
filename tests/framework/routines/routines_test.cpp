/*
 * Checks how coroutines, thread hand-over and delayed calls start, repeat and end. Most tests
 * start a routine tied to an object, advance the world by an exact number of frames or seconds,
 * and compare counters. A routine runs up to its first wait as soon as it is started, so counters
 * are already at 1 before the first frame. Runners are pooled and reused, which lets a number from
 * an ended run turn up again.
 */
#include "framework/routines/behaviour_extension.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/routines/thread_helper.h"
#include "support/world.h"

#include <thread>

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

struct Host : Component {};

// Counts once when started and once in each later frame; it never ends by itself.
Routine CountFrames(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

// The parameters are taken by value because the coroutine keeps its own copies, while references
// could dangle during the wait.
Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

TEST(EasyCoroutine, RunsEndWithTheirObjectOrWhenStoppedByIt) {
    const auto runner = EasyCoroutine::Ins();
    const auto object = SceneObject::Create("Object");
    auto plain = std::make_shared<Object>();
    Object stopper;
    std::array<int, 5> counts{};
    runner->StartCoroutine(object, CountFrames(&counts[0]));
    runner->StartCoroutine(plain, CountFrames(&counts[1]));
    runner->StartCoroutine(&stopper, CountFrames(&counts[2]));
    runner->StartCoroutine(CountFrames(&counts[3]), &stopper);
    // Without an object nothing ends this run, so it serves as the measure for the others.
    runner->StartCoroutine(nullptr, CountFrames(&counts[4]));
    RunFrames(1);

    DestroyNow(object);
    plain.reset();
    runner->StopCoroutine(&stopper);
    RunFrames(2);
    // One count at the start and one frame give 2, where the first four stop. The last goes on for
    // two more frames and reaches 4.
    EXPECT_THAT(counts, ElementsAre(2, 2, 2, 2, 4));
}

TEST(EasyCoroutine, ConditionIsAskedOnceAFrameAndNeverAfterItsObjectIsGone) {
    auto owner = std::make_shared<Object>();
    int asked = 0;
    EasyCoroutine::Ins()->StartCoroutine(owner,
                                         CallAfter(Until([&] { return ++asked > 9; }), [] {}));
    RunFrames(2);
    owner.reset();
    RunFrames(2);
    // Asked once at the start and once in each of two frames; the two frames after the reset add
    // nothing.
    EXPECT_EQ(asked, 3);
}

TEST(EasyCoroutine, RoutineMayStopItselfAndHandItsRunnerToTheNext) {
    const auto runner = EasyCoroutine::Ins();
    int count = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    first = runner->StartCoroutine(CallAfter(Seconds(0.1f), [&] {
        // The routine stops itself in the middle of its own call, and the rest of the call still
        // has to run. Its number is set by now, because the wait delays this code until after the
        // assignment.
        runner->StopCoroutine(first);
        second = runner->StartCoroutine(CountFrames(&count));
    }));
    RunFrames(9);
    EXPECT_EQ(second, first);
    // At 60 frames a second, 0.1 seconds end in frame 6. The new routine counts once there and
    // again in frames 7, 8 and 9.
    EXPECT_EQ(count, 4);

    runner->StopCoroutine(first);
    RunFrames(1);
    EXPECT_EQ(count, 4);
}

TEST(EasyCoroutine, FailedAndEmptyRunsReturnToAPoolOfTwenty) {
    const auto runner = EasyCoroutine::Ins();
    runner->StartCoroutine(CallAfter(NextFrame(), [] { throw Error("broken"); }));
    // Together with the failing run these are 25 at once, 5 more than the pool holds, hence the
    // five error traces and the 20 scripts that remain.
    for (int i = 0; i < 24; ++i) runner->StartCoroutine(Routine());
    RunFrames(2);
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
    EXPECT_THAT(Traced(TraceKind::Error), SizeIs(5));
    EXPECT_THAT(runner->Owner()->GetComponents<EasyCoroutineScript>(), SizeIs(20));
}

TEST(ThreadHelper, WorkerActionsRunNextFrameInOrderEvenWhenOneThrows) {
    ThreadHelperInitializer().Initialize();
    // A second helper must give way to the first; it is gone by the check below.
    const auto duplicate = Spawn<ThreadHelper>();
    std::string order;
    const auto queue = [&](char letter) {
        ThreadHelper::QueueOnMainThread(Unowned([&order, letter] {
            // The letter is added before the throw, so a failing action still leaves its mark.
            order += ThreadHelper::IsMainThread() ? letter : '?';
            if (letter == 'b') throw Error("broken");
        }));
    };
    std::thread([&] { std::ranges::for_each(std::string("abc"), queue); }).join();
    // On the main thread the action runs at once, ahead of the three that were queued earlier and
    // wait for the next frame.
    queue('m');
    EXPECT_EQ(order, "m");
    RunFrames(1);
    EXPECT_EQ(order, "mabc");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    EXPECT_FALSE(duplicate);

    ThreadHelper::QueueOnThreadPool([&](const Value& state) { queue(state.As<char>()); }, 'p');
    EXPECT_TRUE(RunUntil([&] { return order == "mabcp"; }));
}

TEST(BehaviourExtension, DelayedCallsWaitRepeatAndEndWithTheirObject) {
    const auto host = Spawn<Host>();
    std::array<int, 4> calls{};
    BehaviourExtension::InvokeWaitForSeconds(
        host, [&] { ++calls[0]; }, 0.5f);
    BehaviourExtension::InvokeRepeatingWaitForSeconds(
        host, [&] { ++calls[1]; }, 0.5f, 3);
    // A count of 0 means no call at all, and -1 below means no limit.
    BehaviourExtension::InvokeRepeatingWaitForSeconds(
        host, [&] { ++calls[2]; }, 0.5f, 0);
    BehaviourExtension::InvokeRepeatingWaitForSeconds(
        host, [&] { ++calls[3]; }, 0.5f, -1);
    // Without an action there is nothing to wait for, so the returned run is already done.
    EXPECT_TRUE(BehaviourExtension::InvokeWaitForSeconds(host, nullptr, 1).IsDone());
    RunSeconds(0.4f);
    EXPECT_THAT(calls, ElementsAre(0, 0, 0, 0));
    RunSeconds(2.2f);
    host->Owner()->SetActive(false);
    RunSeconds(1);
    // After 2.6 seconds the unlimited call has run at 0.5, 1, 1.5, 2 and 2.5 seconds. Deactivating
    // the object ends it, so the last second adds nothing.
    EXPECT_THAT(calls, ElementsAre(1, 3, 0, 5));
}

TEST(BehaviourExtension, HandsAFinishedOperationToItsAction) {
    // Having an IsDone method is all that the wait asks of this type.
    struct Request {
        bool IsDone() const { return isDone; }
        bool isDone = false;
    };
    const auto request = std::make_shared<Request>();
    std::shared_ptr<Request> received;
    BehaviourExtension::InvokeWaitForYieldInstruction(
        Spawn<Host>(), [&](std::shared_ptr<Request> done) { received = done; }, request);
    RunFrames(2);
    EXPECT_FALSE(received);
    request->isDone = true;
    RunFrames(1);
    EXPECT_EQ(received, request);
}

} // namespace
} // namespace Zandrel::Orvo
