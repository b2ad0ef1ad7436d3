/*
 * Tracks the progress of an animator state and records which action points fire, and in what
 * order. The fixture builds an animator with a looping and a plain state; each test attaches a
 * controller, steps the world and compares the recorded points.
 */
#include "game/common/input/animation_state_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Tracker : public testing::Test {
protected:
    /// Each action notes its own point.
    Ref<AnimationStateController> Track(const std::vector<float>& points) {
        std::vector<AnimationStateAction> actions;
        for (const float point : points) {
            // The point is captured by value because the loop variable is gone when the action
            // runs; the fixture itself must outlive the controller.
            actions.emplace_back(point, Unowned([this, point] { fired.push_back(point); }));
        }
        return animator->Owner()->AddComponent<AnimationStateController>()->Reset("state", animator,
                                                                                  actions, 0);
    }

    Ref<Animator> animator = Build(R"({"components": [{"type": "Animator", "graph":
        {"states": {"idle": {"loop": true}, "wave": {}}}}]})")
                                 ->GetComponent<Animator>();
    std::vector<float> fired;
};

TEST_F(Tracker, FiresEachPassedPointOnceInListOrderThenEnds) {
    const auto tracker = Track({0.5f, 0, 0.3f, 0.9f});
    World::Step(0);
    RunFrames(1);
    EXPECT_THAT(fired, IsEmpty());
    World::Step(0.6f);
    // One long step passes 0, 0.3 and 0.5, yet just the 0 point fires in it. The other two follow
    // a frame later, in list order and not by size.
    EXPECT_THAT(fired, ElementsAre(0));
    RunFrames(1);
    EXPECT_THAT(fired, ElementsAre(0, 0.5f, 0.3f));

    RunSeconds(2);
    EXPECT_THAT(fired, ElementsAre(0, 0.5f, 0.3f, 0.9f));
    // After its last point the controller destroys itself, although the idle state goes on
    // looping. StopTracking must therefore accept a reference that is already dead.
    EXPECT_FALSE(tracker);
    AnimationStateController::StopTracking(tracker);
}

TEST_F(Tracker, FollowsTheStateBeingFadedToButNoLaterOne) {
    RunSeconds(3);
    animator->CrossFadeInFixedTime("wave", 0.3f);
    // The fade needs a frame to begin before Track is called. Idle has run for 3 s by then, so
    // following it would not give 0.1 alone after 0.2 s.
    RunFrames(1);
    Track({0.1f, 0.6f});
    RunSeconds(0.2f);
    EXPECT_THAT(fired, ElementsAre(0.1f));

    RunSeconds(0.3f);
    animator->CrossFadeInFixedTime("idle", 0.3f);
    RunSeconds(0.2f);
    // 0.6 is reached while wave is already fading out, so the controller stays with the state it
    // began with.
    EXPECT_THAT(fired, ElementsAre(0.1f, 0.6f));
}

TEST_F(Tracker, FiresNothingOnceStopped) {
    const auto tracker = Track({-1, 0.5f});
    // A point outside the range is reported when the list is set, but the controller still exists
    // and has to be stopped.
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("Progress should (- [0, 1]"));
    AnimationStateController::StopTracking(tracker);
    RunSeconds(0.7f);
    EXPECT_THAT(fired, IsEmpty());
    EXPECT_FALSE(tracker);
}

} // namespace
} // namespace Vodevez3::Common
