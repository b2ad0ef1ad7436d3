/// The older seed carousel, rows, gopher and dragonfly.
#include "engine/ui/controls.h"
#include "game/activity_stage.h"
#include "game/dress/legacy/click_manager.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/legacy/older_flights.h"
#include "game/plant/legacy/seed_carousel.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"

#include "engine/render/material.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// Most tests work through OnCanvas, because the rows are seen by a camera of their own, and open
// the scene with PressSeed before they plant or water.
class OlderPlanting : public ActivityStage {
protected:
    OlderPlanting() {
        LoadScene("plant/older.scene.json");
        RunFrames(2);
    }

    // Uses the row's camera; a point worked out with the main camera would not hit the buttons and
    // seeds of the rows.
    static Vec2 OnCanvas(std::string_view name) {
        return Named("RowCamera")->GetComponent<Camera>()->WorldToScreen(Named(name)->Position());
    }

    static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<std::string> names;
        for (const auto& object : objects) names.push_back(object->name);
        return names;
    }

    // Moves in 20 equal steps and lets go where the last step ended, so the release adds no jump:
    // for -35 pixels each step is 1.75.
    static void SlowDrag(Vec2 from, float pixels) {
        Press(from);
        for (int step = 1; step <= 20; ++step) Slide(from + Vec2(pixels * step / 20, 0));
        Release(from + Vec2(pixels, 0));
    }

    /// A press on a seed is what opens this scene to touches.
    static void PressSeed(std::string_view name) {
        Tap(OnCanvas(name));
        // Shorter than the second for which a further seed press is refused, so two calls in a row
        // test that refusal.
        RunSeconds(0.6f);
    }

    // Counts the presses that were taken, by their sound; a refused one makes none.
    static int Presses() { return Count(TraceKind::Sound, "点击种子"); }
};

TEST_F(OlderPlanting, CarouselButtonsScrollThreeSeedsAndTheRowNeverRunsOut) {
    const auto row = The<ClickLeftRightButton>();
    // Each tap on the left button goes three seeds back round a ring of seven: from 3 to 0, then
    // to 4, then to 1. The tap on the right button 0.5 s later is ignored, or the middle would not
    // come out so. The last tap, after the loop, goes three forward from 1 to 4.
    for (const char* middle : {"0", "4", "1"}) {
        Tap(OnCanvas("SeedsLeft"));
        RunSeconds(0.5f);
        Tap(OnCanvas("SeedsRight")); // Too soon.
        RunSeconds(0.7f);
        EXPECT_EQ(row->CenterObj()->name, middle);
        EXPECT_EQ(The<SeedUITips>()->ListObj().size(), 3u);
    }
    Tap(OnCanvas("SeedsRight"));
    RunSeconds(1.2f);
    EXPECT_EQ(row->CenterObj()->name, "4");
}

TEST_F(OlderPlanting, CarouselFollowsALongDragSnapsAndTakesNoTapFromIt) {
    const auto row = The<ClickLeftRightButton>();
    // A short drag from the edge of the area must end with seed 3 exactly in the middle again.
    SlowDrag(OnCanvas("DragArea") + Vec2(355, 0), -35);
    RunSeconds(0.6f);
    EXPECT_EQ(Named("3")->Position().x, 0);

    // This drag starts on a seed and moves the row by one. It must not count as a press of that
    // seed as well, which the count of 0 checks.
    SlowDrag(OnCanvas("3"), 260);
    RunSeconds(0.6f);
    EXPECT_EQ(row->CenterObj()->name, "2");
    EXPECT_NEAR(row->CenterObj()->Position().x, 0, 0.01f);
    EXPECT_EQ(Presses(), 0);
}

TEST_F(OlderPlanting, SeedPressIsRefusedWithinASecondAndWhileTheRowIsLowered) {
    PressSeed("3");
    EXPECT_EQ(StateOf("3"), "Pressed");
    EXPECT_TRUE(PelloFlowerControl::Ins()->isCanInteract);
    PressSeed("2");
    EXPECT_EQ(Presses(), 1);

    const auto lift = The<SeedUIMove>();
    // The row is already up, so raising it does nothing and starts no movement.
    lift->Move(false);
    EXPECT_FALSE(lift->isMoveing);
    // From here the row is lowered. The press is refused, and about 1.6 s later so is the first
    // call to raise it: its height stays 549. The same call about 1.5 s later is taken and brings
    // it to 550, where seeds can be pressed again.
    lift->Move(true);
    PressSeed("2");
    EXPECT_EQ(Presses(), 1);
    RunSeconds(1);
    lift->Move(false); // It has not been down for long enough.
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(lift->Owner()->Position().y, 549);
    lift->Move(false);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(lift->Owner()->Position().y, 550);
    PressSeed("2");
    EXPECT_EQ(The<ClickLeftRightButton>()->seedObj->name, "2");
}

TEST_F(OlderPlanting, HintShakesTheFreeSeedsBetweenTheEdgesInTurn) {
    EXPECT_FLOAT_EQ(Named("5")->GetComponent<Graphic>()->material->GetFloat("_MaxEdgeX"), 150);
    const auto row = The<ClickLeftRightButton>();
    row->MoveOutSeed("2");
    // Moving out 3 puts 2 back: each shows another of its children, and 3 alone is disabled. Of
    // the middle seeds 2, 3 and 4 that leaves 2 and 4 for the hint.
    row->MoveOutSeed("3");
    EXPECT_TRUE(Named("2")->Child(1)->IsActive() && Named("3")->Child(0)->IsActive());
    EXPECT_FALSE(Named("3")->GetComponent<Button>()->IsEnabled());
    EXPECT_THAT(Names(The<SeedUITips>()->ListObj()), ElementsAre("2", "4"));

    const Quat upright = Named("2")->Rotation();
    The<FlowerUIControl>()->SeedUIShake();
    // A quarter of a second in, only the first of the two is shaking; 4 has its turn later.
    RunSeconds(0.25f);
    EXPECT_NE(Named("2")->Rotation(), upright);
    EXPECT_EQ(Named("4")->Rotation(), upright);
    PressSeed("4");
    RunSeconds(0.4f);
    // The press has to stop the shake and set both seeds upright, not leave one tilted where it
    // was.
    EXPECT_NEAR(AngleBetween(Named("2")->Up(), kUp) + AngleBetween(Named("4")->Up(), kUp), 0, 0.1f);
}

TEST_F(OlderPlanting, SeedFliesIntoThePotAsTheKindThatItsNameNumbers) {
    The<FlowerUIControl>()->SendMassge2Seed({100, 100}, "2");
    EXPECT_FALSE(Named("OlderSeed")->IsActive()) << "the scene is not yet open to touches";
    PressSeed("3");
    // The whole name has to be a number: 2 gives Cactus, but 2x is not read as 2 and falls to
    // ManEater, as -1 does.
    const std::pair<const char*, FlowerKind> kCases[] = {
        {"5", FlowerKind::Corn},      {"6", FlowerKind::ManEater}, {"3", FlowerKind::Clover},
        {"-1", FlowerKind::ManEater}, {"2", FlowerKind::Cactus},   {"2x", FlowerKind::ManEater}};
    for (const auto& [name, kind] : kCases) {
        The<FlowerUIControl>()->SendMassge2Seed({100, 100}, name);
        EXPECT_NEAR(glm::distance(ScreenPointOf("OlderSeed"), Vec2(100)), 0, 1);
        // Sent while the first seed is in the air, and ignored; the kind checked after the flight
        // is still that of the first.
        The<FlowerUIControl>()->SendMassge2Seed({100, 100}, "4"); // One is already flying.
        RunSeconds(3.7f);
        EXPECT_EQ(FlowerControl::Ins()->flowerKind, kind) << name;
    }
    // One sprout for each of the six cases, so neither the send before the scene was open nor the
    // six sent in mid-flight planted anything.
    EXPECT_EQ(Count(TraceKind::Sound, "长成小芽"), 6);
}

TEST_F(OlderPlanting, GopherAnswersWaterOnEmptySoilWithAlternatingTricks) {
    PressSeed("3");
    // Called directly to put the opening animation behind us, so that the can may be used.
    FlowerControl::Ins()->OnCompleteStartAnima();
    std::vector<std::string> tricks;
    for (int watering = 0; watering < 3; ++watering) {
        Sprinkler::Ins()->MoveSprikler(false);
        RunSeconds(1.1f);
        Tap(ScreenPointOf("Tips"));
        // Matches on the shared beginning of the tricks' state names; StateOf then tells which one
        // it was.
        Await(TraceKind::State, "OlderGopher:play");
        tricks.push_back(StateOf("OlderGopher"));
        RunSeconds(3.5f);
        // Touches stay locked until the trick is over, between 3.5 s and 3.8 s after it starts.
        EXPECT_FALSE(PelloFlowerControl::Ins()->isCanInteract);
        RunSeconds(0.3f);
        EXPECT_TRUE(PelloFlowerControl::Ins()->isCanInteract);
    }
    EXPECT_TRUE(tricks[0] != tricks[1] && tricks[1] != tricks[2]);

    // With a seed in the pot the same watering must reach the plant, and the gopher's count stays
    // at three.
    The<FlowerUIControl>()->SendMassge2Seed({100, 100}, "1");
    RunSeconds(3.7f);
    Tap(ScreenPointOf("Tips"));
    Await(TraceKind::State, "PeaPod:first");
    EXPECT_EQ(Count(TraceKind::State, "OlderGopher:play"), 3);
}

TEST_F(OlderPlanting, ShadowOfALiftedCanFollowsItOnlySideways) {
    PressSeed("3");
    FlowerControl::Ins()->OnCompleteStartAnima();
    RunSeconds(1.1f);
    Tap(ScreenPointOf("Tips"));
    RunSeconds(2);
    // Only x comes from the spout, shifted by 0.04; y and z stay fixed however high the can is
    // lifted.
    const Vec3 expected(Named("Pour")->Position().x - 0.04f, 0, 1);
    EXPECT_NEAR(glm::distance(Named("CanShadow")->Position(), expected), 0, 0.001f);
}

TEST_F(OlderPlanting, ButtonRowBlocksTheCostumePanelWhileItSlides) {
    const auto inView = [] {
        return Names(Vodevez3::Common::SortListManager::Instance()->Shake());
    };
    // Each slide moves the view on by two in a ring of seven: 4 3 2, then 2 1 0, then 0 6 5.
    EXPECT_THAT(inView(), ElementsAre("Item4", "Item3", "Item2"));
    for (int slide = 0; slide < 2; ++slide) {
        Tap(OnCanvas("ItemsLeft"));
        // The slide takes about a second: clicks are still blocked at 0.9 s and free again at 1.1
        // s.
        RunSeconds(0.9f);
        EXPECT_FALSE(ClickManager::Instance()->canClick);
        RunSeconds(0.2f);
        EXPECT_TRUE(ClickManager::Instance()->canClick);
    }
    EXPECT_THAT(inView(), ElementsAre("Item0", "Item6", "Item5"));
}

TEST_F(OlderPlanting, DragRowWrapsSoonerOnOneSideAndSnaps) {
    const auto row = The<DragCup>();
    // The hand moves 190 pixels, but the row has to come to rest with a cup right in the middle,
    // not where the hand let go.
    SlowDrag(OnCanvas("CupArea"), 190);
    RunSeconds(0.6f);
    EXPECT_EQ(row->CenterObj()->name, "Cup2");
    EXPECT_NEAR(row->CenterObj()->Position().x, 0, 0.01f);
    EXPECT_EQ(row->RightObj()->name, "Cup6") << "400 to the right end is under 500";

    SlowDrag(OnCanvas("CupArea"), -170);
    RunSeconds(0.6f);
    EXPECT_EQ(row->CenterObj()->name, "Cup3");
    EXPECT_EQ(row->RightObj()->name, "Cup6") << "400 to the left end is enough";
}

TEST_F(OlderPlanting, DragonflyFliesItsCurveEachTimeItIsEnabled) {
    const auto flight = The<DragonBezier>();
    const auto dragonfly = Named("Dragonfly");
    // The second round shows that enabling starts the curve again from its first point, after the
    // flight has disabled itself at the end of the first.
    for (int round = 0; round < 2; ++round) {
        flight->SetEnabled(true);
        EXPECT_EQ(dragonfly->Position(), Vec3(1, 0, 0));
        RunSeconds(1);
        EXPECT_NEAR(dragonfly->Position().y, 1.055f, 0.02f);
        EXPECT_LT(dragonfly->Forward().x, -0.8f);
        RunSeconds(1.1f);
        EXPECT_FALSE(flight->IsEnabled());
    }
}

} // namespace
