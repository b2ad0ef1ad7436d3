/*
 * Covers three small hub parts, each in a tiny scene built from JSON: a character controller
 * without its model, a panel moved by a tween, and a state behaviour that flips a static flag.
 * Each test drives its component by direct calls or by letting the animator run, then looks at
 * traces, position or flag. They share no fixture.
 */
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/legacy/ui_canvas_controller.h"
#include "game/hub/legacy/welcome_behaviour.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vodevez3::MainScene;

TEST(HubCharacter, WithoutAModelHisStatesAndTriggersDoNothing) {
    const auto object = Build(R"({"components": ["MainScene.PelloQuibController",
        {"type": "MainScene.PelloQuibAnimatorStateController", "pelloQuibController": ".", "presentAnimator": "Present"}],
        "children": [{"name": "Present", "components": ["Animator"]}]})");
    const auto pello = object->GetComponent<PelloQuibAnimatorStateController>();
    pello->PetHead();
    // Enter and exit are both called by hand, and must pass without a model; the trace shows one
    // error text and no sound.
    pello->OnPelloQuibAnimationStateEnter(PelloState::UserInteraction_HitHead1);
    pello->OnPelloQuibAnimationStateExit(PelloState::UserInteraction_HitHead1);
    RunFrames(2);
    EXPECT_THAT(Traced(TraceKind::Error), testing::Contains("TargetModel is missing!"));
    EXPECT_THAT(Traced(TraceKind::Sound), testing::IsEmpty());
}

TEST(OlderHub, APanelSlidesInAndOutByItsOwnList) {
    const auto canvas =
        Build(R"({"components": [{"type": "UICanvasController", "recordingPanelTweenList": ["."]},
        {"type": "KrellTweenPosition", "fromValue": [0, 0, 0], "toValue": [5, 0, 0], "duration": 0.2}]})");
    const auto panels = canvas->GetComponent<UICanvasController>();
    // The wait of 0.3 s outlasts the tween's 0.2 s, so the position read is the one at rest.
    const auto restingPlace = [&] {
        RunSeconds(0.3f);
        return canvas->LocalPosition().x;
    };
    // Only the recording panel's list is filled, so switching the common panel must leave the
    // object at 0.
    panels->SwitchCommonPanelUI(true);
    EXPECT_EQ(restingPlace(), 0);
    panels->SwitchRecordingPanelUI(true);
    EXPECT_EQ(restingPlace(), 5);
    panels->SwitchRecordingPanelUI(false);
    EXPECT_EQ(restingPlace(), 0);
}

TEST(OlderHub, TheWelcomeIsOverOnceTheIdlePromptHasBeenLeft) {
    // The behaviour is attached through the graph's defaults, so it is not tied to one state by
    // name. Despite how it reads, the flag turns true when the welcome is over: still false at 1.5
    // s, true at 2.5 s.
    Build(
        R"({"components": [{"type": "Animator", "graph": {"fade": 0, "defaults": {"behaviours": {"type": "WelcomeBehaviour"}},
        "states": {"IdleSound": {"then": "other"}, "other": {"then": "daiji"}, "daiji": {}}}}]})");
    RunSeconds(1.5f);
    EXPECT_FALSE(WelcomeBehaviour::isFirstEnterScene);
    RunSeconds(1);
    EXPECT_TRUE(WelcomeBehaviour::isFirstEnterScene);
}

} // namespace
