/*
 * Checks how touches, pauses and messages choose a character's animation states, first on the rule
 * data alone and then in a loaded scene. The fixture finds the manager and its animator, feeds the
 * pointer, runs frames, and reads the outcome from the trace of entered states and the animator's
 * parameters. The trace builds up during a test, so each list of acts covers everything since the
 * scene was loaded. The last two tests build a small idler of their own and time its trigger.
 */
#include "engine/render/particles/particles.h"
#include "game/activity_stage.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/character/scene_internactive.h"

namespace Vodevez3::FeedScene {
namespace {

using namespace Engine;
using namespace Testing;
using enum TraceKind;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CharInteractData, TextThatIsNoNumberFailsConditionsAndSurvivesSums) {
    using enum CharInteractParamCompareMode;
    using enum CharInteractSetterMode;
    // Compared as numbers: as text, "10" would sort before "2" and the condition would fail.
    EXPECT_TRUE((CharInteractParam{"n", "2", Greater}.HoldsFor("10")));
    EXPECT_FALSE((CharInteractParam{"n", "2", Greater}.HoldsFor("2")));
    EXPECT_FALSE((CharInteractParam{"n", "2", Less}.HoldsFor("few")));
    // Equal compares text, so "1.0" does not match "1" although the numbers are the same.
    EXPECT_FALSE((CharInteractParam{"n", "1", Equal}.HoldsFor("1.0")));
    EXPECT_EQ((CharInteractSetter{"n", "1", Add}.AppliedTo("0")), "1");
    EXPECT_EQ((CharInteractSetter{"n", "0.5", Sub}.AppliedTo("2")), "1.5");
    EXPECT_EQ((CharInteractSetter{"n", "more", Add}.AppliedTo("2")), "2");
}

TEST(CharInteractData, UnknownConditionIsSkippedUnlessConditionsOutnumberParameters) {
    // Against two parameters "unknown" is passed over and "a" decides. Against one parameter the
    // two conditions outnumber it and the rule fails, even though "a" matches.
    const CharInteractData rule{.parameters = {{"a", "1"}, {"unknown", "1"}}};
    EXPECT_TRUE(rule.ConditionsHold({{"a", "1"}, {"b", "0"}}));
    EXPECT_FALSE(rule.ConditionsHold({{"a", "1"}}));
}

class CharInteraction : public ActivityStage {
protected:
    CharInteraction() {
        LoadScene("feed/pool.scene.json");
        manager = CharInteractManager::Ins();
        animator = manager->GetComponent<Animator>();
        // Taken once from the pose after loading, so later touches use the same pixels however he
        // moves.
        head = ScreenPointOf("Head");
        belly = ScreenPointOf("Belly");
    }

    /// The states, other than idle, that he has entered.
    static std::vector<std::string> Acts() {
        RunFrames(2);
        std::vector<std::string> acts;
        for (const std::string& state : Traced(State)) {
            if (state.starts_with("Otter:") && state != "Otter:idle")
                acts.push_back(state.substr(6));
        }
        return acts;
    }

    static void Rub(Vec2 point) {
        // Leaves the finger 70 pixels to the right of the point, which is where the bubbles are
        // looked for.
        for (const float side : {1, -1, 1}) Slide(point + Vec2(side * 70, 0));
    }

    Ref<CharInteractManager> manager;
    Ref<Animator> animator;
    Vec2 head, belly;
};

TEST_F(CharInteraction, TapsFollowTheRulesAndTheirStatesCount) {
    // Six taps give five acts: the one at (5, 5) starts nothing, the third on the head turns into
    // cross, and after the poke a head tap is a pat again.
    for (const Vec2& point : {head, Vec2(5, 5), head, head, belly, head}) {
        Tap(point);
        RunSeconds(1.2f);
    }
    EXPECT_THAT(Acts(), ElementsAre("pat", "pat", "cross", "poke", "pat"));
    EXPECT_EQ(manager->GetParameter("tickling")->value, "0"); // Only the first setter applies.
}

TEST_F(CharInteraction, SwipeFiresAgainOnReleaseUnlessItTickled) {
    for (const Vec2& part : {head, belly}) {
        Press(part);
        Rub(part);
        EXPECT_LT(glm::distance(ScreenPointOf("Bubbles"), part + Vec2(70, 0)), 1);
        // On the head this adds a second stroke; on the belly, after a tickle, it adds nothing.
        Release(part);
        RunFrames(2);
    }
    EXPECT_THAT(Acts(), ElementsAre("stroke", "stroke", "tickle"));
}

TEST_F(CharInteraction, RestingFingerEndsTheSwipeAndMovingResumesIt) {
    Press(head);
    Rub(head);
    // The swipe has to end between 0.9 and 1.1 seconds after the last movement.
    RunSeconds(0.9f);
    EXPECT_TRUE(animator->GetBool("is_swipe"));
    RunSeconds(0.2f);
    EXPECT_FALSE(animator->GetBool("is_swipe"));
    Rub(head);
    // Waits past that limit again, so the release finds no swipe under way and adds no third
    // stroke.
    RunSeconds(1.1f);
    Release(head + Vec2(70, 0));
    EXPECT_THAT(Acts(), ElementsAre("stroke", "stroke"));
}

TEST_F(CharInteraction, ReleaseWhileSwitchedOffLeavesNothingBehind) {
    Press(head);
    Rub(head);
    // Switched off before the finger lifts: the swipe flag and the bubbles must still be cleared,
    // but no second stroke may follow.
    manager->DisableInteraction = true;
    Release(head);
    EXPECT_FALSE(animator->GetBool("is_swipe"));
    EXPECT_FALSE(Named("Bubbles")->GetComponent<Particles>()->IsPlaying());
    manager->DisableInteraction = false;
    Tap(belly);
    EXPECT_THAT(Acts(), ElementsAre("stroke", "poke"));
}

TEST_F(CharInteraction, IdleActionsComeInTurnWhileInteractionIsOn) {
    RunSeconds(20); // The scene lists none.
    SetField(manager, "idleInteractTriggers", std::vector<std::string>{"poke", "talk_to_me"});
    manager->DisableInteraction = true;
    RunSeconds(20);
    EXPECT_THAT(Acts(), IsEmpty());

    manager->DisableInteraction = false;
    // The list is worked through in order: poke shows up as a state, talk_to_me as this log line
    // and a flag.
    Await(Log, "和我说话");
    EXPECT_THAT(Acts(), ElementsAre("poke"));
    EXPECT_TRUE(animator->GetBool("is_playing_talk_to_me"));
    RunSeconds(30);
    EXPECT_FALSE(animator->GetBool("is_playing_talk_to_me"));
    EXPECT_THAT(Acts(), ElementsAre("poke")); // He never left the idle state again.
}

TEST_F(CharInteraction, LoopingStateMovesOnAfterItsDelayUnlessItIsLeft) {
    animator->Play("doze");
    // The delay of doze runs out between 2.9 and 3.1 seconds, and he then goes on to poke by
    // himself.
    RunSeconds(2.9f);
    EXPECT_TRUE(manager->DisableRecording);
    EXPECT_THAT(Traced(Sound), IsEmpty());
    RunSeconds(0.2f);
    EXPECT_FALSE(manager->DisableRecording);
    EXPECT_THAT(Traced(Sound), ElementsAre("am://morrow/Voice/02008"));

    animator->Play("doze");
    // Leaving doze early has to cancel its delay: the 4 seconds that follow outlast it, yet no
    // second poke appears.
    Tap(head);
    RunSeconds(4);
    EXPECT_THAT(Acts(), ElementsAre("doze", "poke", "doze", "pat"));
}

TEST_F(CharInteraction, CannotRecordWaitsForIdleAndHoldsTouchesOff) {
    Tap(belly);
    RunFrames(2);
    Common::GNotify::Player().Send(Common::PlayerMessage::kCannotRecord);
    RunSeconds(0.5f);
    EXPECT_EQ(StateOf("Otter"), "poke");
    RunSeconds(5);
    // Falls while touches are still held off, so the two taps on the head make one pat.
    Tap(head);
    RunSeconds(1);
    Tap(head);
    EXPECT_THAT(Acts(), ElementsAre("poke", "start talking", "pat"));
}

TEST_F(CharInteraction, SecondManagerIsRefusedButALaterOneIsNot) {
    const auto second = SceneObject::Create("Second")->AddComponent<CharInteractManager>();
    EXPECT_THAT(TakeExceptions(),
                ElementsAre(testing::HasSubstr("You're breaking the law of Singleton!")));
    EXPECT_EQ(CharInteractManager::Ins(), manager);
    DestroyNow(second);
    // Destroying the manager in use frees its place for the next one.
    DestroyNow(manager);
    const auto later = Spawn<CharInteractManager>();
    EXPECT_EQ(CharInteractManager::Ins(), later);
}

// The parameter starts at 0 and the component holds 3, so 0 means it has not run, 3 that it has,
// and -1 that it was switched off after running.
constexpr const char* kVariantThree = R"({"name": "Idler", "components": [
    {"type": "Animator", "graph": {"ints": {"场景ID": 0}, "triggers": ["idle"], "states": {"待机3": {"loop": true}}}},
    {"type": "SceneInternactive", "currentSceneID": 3}]})";

TEST(SceneInternactive, FiresAfterALongWaitAndThenAfterALongAndAShortOne) {
    const auto animator = Build(kVariantThree)->GetComponent<Animator>();
    const auto secondsUntilFired = [&] {
        float seconds = 0;
        // A trigger that does not come within 20 seconds ends the loop with a value outside both
        // ranges below.
        for (; !animator->GetBool("idle") && seconds < 20; seconds += kFrame) RunFrames(1);
        animator->ResetTrigger("idle");
        return seconds;
    };
    // The first wait may last from 4.95 to 8.05 seconds, each later one from 5.95 to 10.05.
    EXPECT_NEAR(secondsUntilFired(), 6.5f, 1.55f);
    for (int round = 0; round < 10; ++round) EXPECT_NEAR(secondsUntilFired(), 8, 2.05f);
    EXPECT_EQ(animator->GetInteger("场景ID"), 3);
    animator->GetComponent<SceneInternactive>()->SetEnabled(false);
    EXPECT_EQ(animator->GetInteger("场景ID"), -1);
}

TEST(SceneInternactive, MayBeRemovedBeforeItHasRun) {
    const auto idler = Build(kVariantThree);
    DestroyNow(idler->GetComponent<SceneInternactive>());
    EXPECT_EQ(idler->GetComponent<Animator>()->GetInteger("场景ID"), 0);
}

} // namespace
} // namespace Vodevez3::FeedScene
