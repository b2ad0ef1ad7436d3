/*
 * Plays the lab scene through taps, drags and forced animator states, then reads the outcome from
 * the trace, from scene objects and from the static fields of Manage. The fixture loads the scene
 * and runs two frames before a test begins, and its helpers turn names into screen points, colours
 * and waiting times. Timed checks chain: a wait begins where the step before it ended, so a run
 * added between two steps shifts the numbers that follow.
 */
#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/particles/particles.h"
#include "game/activity_stage.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/legacy/lab/manage.h"
#include "game/feedlab/legacy/lab/panel.h"
#include "game/feedlab/legacy/lab/props.h"
#include "game/feedlab/legacy/lab/small_parts.h"
#include "game/feedlab/legacy/lab/state_maching.h"

#include <filesystem>

namespace Vodevez3::PipeLab {
namespace {

using namespace Engine;
using namespace Testing;
using enum TraceKind;

class OlderLab : public ActivityStage {
protected:
    OlderLab() {
        LoadScene("lab/pipes.scene.json");
        RunFrames(2);
    }

    static Vec2 PointOf(std::string_view name) { return Named(name)->Position(); }
    static void PressPipe(int pipe) { Tap(PointOf("Pipe" + std::to_string(pipe))); }
    // The 1.1 s outlast the lock that follows a press. A second press made at once is dropped, as
    // HastySecondColourWaitsForTheMachine shows.
    static void Choose(int first, int second) {
        PressPipe(first);
        RunSeconds(1.1f);
        PressPipe(second);
    }
    static Color ColorOf(std::string_view name, const char* property = "_Color") {
        return Named(name)->GetComponent<Renderer>()->OwnMaterial()->GetColor(property);
    }
    static double SecondsUntil(TraceKind kind, std::string_view text) {
        const double start = Time::Now();
        Await(kind, text);
        return Time::Now() - start;
    }
    static void Play(std::string_view name, const char* state) {
        Named(name)->GetComponent<Animator>()->Play(state);
    }
};

TEST_F(OlderLab, EachPairOfPipesPlaysItsReactionAndEndsTheTurn) {
    const char* reactions[] = {"Boom",      "SingSongs",       "BlackPello",
                               "Linghting", "EscapeIntoHappy", "Escape",
                               "Storm",     "Change",          "GeneraterFlower"};
    // Reads the pair as two digits in base three, first pipe then second: pair 5 is pipes 1 and 2
    // and must play reactions[5], "Escape". The order of the table therefore matters.
    for (int pair = 0; pair < 9; ++pair) {
        SCOPED_TRACE(reactions[pair]);
        Choose(pair / 3, pair % 3);
        Await(Log, reactions[pair]);
        RunSeconds(1);
        EXPECT_EQ(StateOf("Otter"), reactions[pair]);
        EXPECT_EQ(Named("Flowers")->IsActive(), pair == 8);
        RunSeconds(1.5f);
        // The chart's last colour is never drawn.
        EXPECT_EQ(ColorOf("Body"), pair == 2   ? Color::FromHex("#ff00ff")
                                   : pair == 3 ? kBlack
                                               : kWhite);
        RunSeconds(7);
        EXPECT_EQ(ColorOf("Body"), kWhite);
        EXPECT_EQ(Manage::_firstPipeId, kNoPipe);
        // The next Choose taps the pipes where they stand at that moment, so the plane is called
        // back and given 1.1 s first.
        EnterOrExitPlane::Instance->AppearInScreen();
        RunSeconds(1.1f);
    }
    EXPECT_EQ(Count(State, "Otter:DrinkAction"), 4);
    EXPECT_EQ(Count(Sound, "Voice/02106"), 0) << "he asked for a colour that had been chosen";
    EXPECT_THAT(Traced(Missing), testing::IsEmpty());
}

TEST_F(OlderLab, HastySecondColourWaitsForTheMachine) {
    PressPipe(0);
    PressPipe(2); // Within the lock.
    RunSeconds(1.1f);
    EXPECT_EQ(ColorOf("Tank"), Color::FromHex("#ff0000"));
    EXPECT_TRUE(Named("Stream0")->GetComponent<Particles>()->IsEmitting());
    PressPipe(1);
    // The start is due 3.4 s after the first press, of which some 1.15 s have passed. Once the
    // first colour has long been in, a second press needs only 0.4 s, as the test of his question
    // measures.
    EXPECT_NEAR(SecondsUntil(State, "Otter:开启机器 0"), 3.4 - 1.15, 0.1);
    EXPECT_EQ(ColorOf("Tank"), Color::FromHex("#00ff00"));
    Await(State, "Otter:DrinkAction");
    EXPECT_NEAR(ColorOf("Water").r, Color::FromHex("#200000").r, 0.001);
    EXPECT_LT(PointOf("Pipe0").y, 0);
}

TEST_F(OlderLab, ExplosionBreaksTheCupAndSootsHisFace) {
    Choose(0, 0);
    Await(State, "Otter:Boom");
    // Counted from Boom, the glass is gone at 0.6 s, the cup plays its own state at about 1.2 s,
    // and at 1.9 s the glass is back and the face black. By 3.9 s the soot is gone.
    RunSeconds(0.6f);
    EXPECT_FALSE(Named("Glass")->IsActive());
    EXPECT_NEAR(SecondsUntil(State, "Cup:喷射"), 0.6, 0.1);
    RunSeconds(0.7f);
    EXPECT_TRUE(Named("Glass")->IsActive());
    EXPECT_EQ(ColorOf("Face", "_DecalColor"), kBlack);
    RunSeconds(2);
    EXPECT_EQ(ColorOf("Face", "_DecalColor"), kClear);
}

TEST_F(OlderLab, AnimalWithoutATimeIsShownForNone) {
    Choose(2, 1);
    Await(Sound, "魔法机器变身");
    RunSeconds(1.5f);
    EXPECT_TRUE(Named("Dog")->IsActive());
    EXPECT_LT(Named("Otter")->Position().y, -100);
    EXPECT_TRUE(FeedScene::CharInteractManager::Ins()->DisableInteraction);
    EXPECT_NEAR(SecondsUntil(State, "Otter:再玩一次"), 2.32 - 1.5, 0.15);
    EXPECT_EQ(Named("Otter")->Position(), Vec3(0));
    EXPECT_FALSE(FeedScene::CharInteractManager::Ins()->DisableInteraction);
}

TEST_F(OlderLab, HeAsksOnceForTheSecondColourButNotWhileTheMachineIsAfraid) {
    PressPipe(1);
    RunSeconds(4);
    // The machine's fear holds the question back until about seven seconds after this point. A
    // pipe pressed while he asks is not taken as the second.
    Play("Machine", "害怕");
    EXPECT_NEAR(SecondsUntil(State, "Otter:PlayAgain"), 4 + 3, 0.6);
    PressPipe(0);
    EXPECT_EQ(Manage::_secondPipeId, kNoPipe);
    RunSeconds(20);
    EXPECT_EQ(Count(Sound, "Voice/02106"), 1);

    Tap(ScreenPointOf("Machine"));
    RunFrames(2);
    EXPECT_EQ(StateOf("Otter"), "press");
    PressPipe(0);
    EXPECT_NEAR(SecondsUntil(State, "Otter:开启机器 0"), 0.4, 0.1);
}

TEST_F(OlderLab, WhatNamesNoPipeIsIgnored) {
    // The tap lands on Pipe0 each time and only the tag changes, so the tag decides the number.
    // "3" and "-1" lie just outside 0 to 2. A refused press must neither be counted nor start the
    // lock.
    for (const char* tag : {"Untagged", "3", "-1"}) {
        Named("Pipe0")->tag = tag;
        PressPipe(0);
    }
    EXPECT_EQ(Manage::buttonClick, 0);
    EXPECT_TRUE(Manage::isCanClickButton);

    for (const char* state : {"开启机器", "开启机器 0", "DrinkAction"}) {
        Play("Otter", state);
        RunSeconds(4);
        EXPECT_EQ(StateOf("Otter"), "idle");
    }
    EXPECT_EQ(ColorOf("Tank"), kWhite);

    SetField(StateMaching::Instance, "animal", std::vector<Ref<SceneObject>>());
    StateMaching::Instance->ChooseAnimalChangeBody();
    Build(R"({"components": ["ButtonsManage"]})");
    RunSeconds(7);
}

TEST_F(OlderLab, HintsComeLessOftenAfterTheThirdAndAClickPutsThemOff) {
    // Hints fall at 6, 11, 16 and 26 s. The press comes 4 s after the last one; had it not
    // restarted the wait, the next would follow in 6 s instead of 10.
    for (const double gap : {6, 5, 5, 10}) EXPECT_NEAR(SecondsUntil(State, ":Scale"), gap, 0.1);
    RunSeconds(4);
    PressPipe(2);
    EXPECT_NEAR(SecondsUntil(State, ":Scale"), 10, 0.1);
}

TEST_F(OlderLab, PromptsTakeTurns) {
    Preferences::SetInt("待机", 1);
    for (const auto& [state, line] : {std::pair{"IdleSound", "02102_2"},
                                      {"IdleSound", "02102"},
                                      {"再玩一次", "02103"},
                                      {"再玩一次", "02105"},
                                      {"再玩一次", "02104"},
                                      {"再玩一次", "02103"}}) {
        Play("Otter", state);
        RunSeconds(4);
        EXPECT_THAT(Traced(Sound).back(), testing::EndsWith(line));
    }
}

TEST_F(OlderLab, OnlyAPipeDroppedOnTheTubePours) {
    const auto pipe = Named("2");
    const auto dropOn = [&](Vec2 target) {
        Drag(pipe->Position(), target);
        // The count must still be 0 at 7.3 s on every call, so a drop that pours can only come
        // last in this test.
        RunSeconds(7.3f);
        EXPECT_EQ(Manage::_pipeCounts, 0);
        RunSeconds(0.4f);
        EXPECT_FALSE(Named("Dragged")->IsActive());
    };
    dropOn({360, 900});
    EXPECT_LT(glm::distance(PointOf("Dragged"), Vec2(360, 900)), 1);
    // The name is one more than the pipe's id: "2" gives pipe 1, while "0" and "4" would give -1
    // and 3, outside 0 to 2, and "blue" is no number.
    for (const char* name : {"blue", "0", "4", "2"}) {
        pipe->name = name;
        dropOn(PointOf("实验试管"));
    }
    EXPECT_EQ(Manage::_pipeCounts, 1);
    EXPECT_EQ(Manage::_firstPipeId, 1);
}

TEST_F(OlderLab, SampleListGoesToTheDataFolderAndAFailedWriteIsLogged) {
    Spawn<SeriList>();
    RunFrames(1);
    EXPECT_THAT(ReadFile(Application::Facts().dataFolder + "/animators.xml").value_or(""),
                testing::HasSubstr("<animatorName>1</animatorName>"));
    // By now animators.xml is a plain file, written by the first half, so nothing can be created
    // beneath it and the write must fail.
    Spawn<SeriList>()->path = "animators.xml/below_a_file.xml";
    RunFrames(1);
    EXPECT_EQ(Count(TraceKind::Error, "SeriList could not write"), 1);
}

TEST_F(OlderLab, SampleListNeverLeavesTheDataFolder) {
    const std::string outside =
        std::filesystem::path(Application::Facts().dataFolder).parent_path().string();
    const std::pair<std::string, std::string> escapes[] = {
        // The path that a scene gives, and the file that it would reach.
        {outside + "/absolute.xml", "absolute.xml"},
        {"../up.xml", "up.xml"},
        {"lab/../../down_and_up.xml", "down_and_up.xml"},
    };
    // The paths are set before the frame in which they are used. The third enters lab, steps back
    // and then climbs above the data folder, so looking for a leading ".." alone would miss it.
    for (const auto& [path, reached] : escapes) Spawn<SeriList>()->path = path;
    RunFrames(1);
    for (const auto& [path, reached] : escapes) {
        EXPECT_FALSE(ReadFile(outside + "/" + reached)) << path;
    }
    EXPECT_EQ(Count(TraceKind::Error, "SeriList writes only inside the data folder"), 3);
}

TEST_F(OlderLab, AnimatorControllerDoesWithoutItsSong) {
    AnimatorController(Named("Cup")->GetComponent<Animator>(), nullptr)
        .PlayAnimator("抖动", 0, false);
    RunFrames(1);
    EXPECT_EQ(StateOf("Cup"), "抖动");
    EXPECT_THAT(Traced(Missing), testing::IsEmpty());
}

} // namespace
} // namespace Vodevez3::PipeLab
