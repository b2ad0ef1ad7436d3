// What the playtests cannot see in a trace: colours, figures, and the bag of pairs.
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/particles/particles.h"
#include "game/activity_stage.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/game_manager.h"
#include "game/feedlab/lab/glass_container_controller.h"

#include <set>

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;
using namespace Testing;
using enum TraceKind;

class MagicLab : public ActivityStage {
protected:
    MagicLab() { LoadScene("lab/lab.scene.json"); }

    static Vec2 PointOn(Ref<GlassContainerController> bottle) {
        return Camera::Main()->WorldToScreen(bottle->Owner()->ToWorld({0, 0.1f, 0}));
    }
    static void AwaitBottles() {
        Await(Log, "CombinationString");
        RunSeconds(1);
    }
    static void PourBoth() {
        Tap(PointOn(GameManager::instance->ingredient0));
        // The first pour takes about three seconds, and the other bottle does not answer a tap
        // until it is over.
        RunSeconds(3.1f);
        Tap(PointOn(GameManager::instance->ingredient1));
    }
    /// Plays turns until the bottles on the table are these, in this order.
    static void AwaitPair(int first, int second) {
        const auto& lab = GameManager::instance;
        // The wait is both the start and the step of the loop, so each comparison sees bottles
        // that have just come. The assertion leaves this helper alone: the calling test is marked
        // as failed but goes on with the wrong pair.
        for (AwaitBottles();
             lab->ingredient0->colorIndex != first || lab->ingredient1->colorIndex != second;
             AwaitBottles()) {
            ASSERT_LT(lab->containerLoadCount, GameManager::kTurnsPerVisit);
            PourBoth();
        }
    }

    static std::shared_ptr<Material> MaterialOf(std::string_view parent, std::string_view name) {
        return Named(parent)->FindDescendant(name)->GetComponent<Renderer>()->OwnMaterial();
    }
    // The hex codes carry alpha in their last two digits, and the distance covers it along with
    // the colour.
    static void ExpectLiquid(const char* hex, float cutoff) {
        const auto liquid = MaterialOf("Beaker", "potion");
        EXPECT_LT(glm::distance(liquid->MainColor().ToVec4(), Color::FromHex(hex).ToVec4()), 0.01f)
            << hex;
        EXPECT_NEAR(liquid->GetFloat("_Cutoff"), cutoff, 0.01f) << hex;
    }
    // The figures are hidden by a scale of zero, so being active says nothing about being seen.
    static bool IsShown(std::string_view name) { return Named(name)->LocalScale().x > 0; }
};

TEST_F(MagicLab, BlueThenYellowMixesGreenAndStrikesHimBlack) {
    AwaitPair(kBlue, kYellow);
    ExpectLiquid("#FFFFFF76", 0.9f);
    Tap(PointOn(GameManager::instance->ingredient0));
    // At 2.8 seconds the first pour is still running, so the tap below goes unanswered; 0.3
    // seconds later the same tap is taken.
    RunSeconds(2.8f);
    ExpectLiquid("#36C7F3B4", 0.9f);
    Tap(PointOn(GameManager::instance->ingredient1));
    EXPECT_FALSE(GameManager::instance->ingredient1->IsBusy()) << "the first pour is not over";

    RunSeconds(0.3f);
    Tap(PointOn(GameManager::instance->ingredient1));
    RunSeconds(2.7f);
    ExpectLiquid("#A4D32BB4", 0.2f);
    EXPECT_TRUE(Named("YellowBlue")->GetComponent<Particles>()->IsPlaying());

    Await(State, "Pello:Lightning");
    RunSeconds(2);
    EXPECT_EQ(MaterialOf("Pello", "body")->MainColor(), kBlack);
    // The next bottles must find the beaker back at its starting liquid without its appearing
    // sound having played again.
    const int beakers = Count(Sound, "烧杯出现");
    AwaitBottles();
    ExpectLiquid("#FFFFFF76", 0.9f);
    EXPECT_EQ(Count(Sound, "烧杯出现"), beakers);
}

TEST_F(MagicLab, EveryReactionLeavesHimAndTheBeakerAsTheyWere) {
    AwaitBottles();
    // Nine turns, as many as the bag has pairs in one filling.
    for (int turn = 0; turn < 9; ++turn) {
        PourBoth();
        AwaitBottles();
        // Six more seconds let the last effects run out before he is looked at.
        RunSeconds(6);
        SCOPED_TRACE(turn);
        for (const char* part : {"head", "body"})
            EXPECT_EQ(MaterialOf("Pello", part)->MainColor(), kWhite);
        EXPECT_EQ(MaterialOf("Pello", "head")->GetColor("_DecalColor").a, 0);
        EXPECT_TRUE(IsShown("Pello"));
        for (const char* figure : {"Monkey", "Duck", "Squirrel", "HeadFlower"})
            EXPECT_FALSE(IsShown(figure)) << figure;
        for (const auto& effect : Named("Effects")->GetComponentsInChildren<Particles>())
            EXPECT_FALSE(effect->IsEmitting()) << effect->Owner()->name;
        EXPECT_NEAR(Named("Beaker")->FindDescendant("potion")->WorldScale().y, 1, 0.01f);
        ExpectLiquid("#FFFFFF76", 0.9f);
    }
}

TEST_F(MagicLab, BeakerStaysInHisPawsUntilHeFlingsItAway) {
    // Seconds since Drink began: the paws are checked from the catch at 0.55 until the cup is let
    // go at 2.13, the left one no later than 2.05.
    constexpr float kCaught = 0.55f, kToss = 2.05f, kLetGo = 2.13f;
    constexpr float kWallRadius = 0.118f, kGlassHeight = 0.27f;
    AwaitPair(kYellow, kBlue);
    PourBoth();
    Await(State, "Pello:Drink");
    const auto cup = Named("Beaker")->FindDescendant("cup");
    const auto left = Named("Pello")->FindDescendant("hold_L");
    const auto right = Named("Pello")->FindDescendant("hold_R");
    for (int frame = 0; frame * kFrame < kLetGo; RunFrames(1), ++frame) {
        const float time = frame * kFrame;
        if (time < kCaught) continue;
        const float scale = cup->WorldScale().x;
        for (const auto& paw : {left, right}) {
            if (paw == left && time > kToss) continue; // The right paw alone flings it.
            const Vec3 offset = paw->Position() - cup->Position();
            SCOPED_TRACE(testing::Message() << paw->name << " at " << time << " s");
            // The limits grow with the cup. At scale 1 a paw must be 0.083 to 0.153 from its axis
            // and 0.05 to 0.27 above its origin.
            EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), kWallRadius * scale, 0.035f);
            EXPECT_GT(offset.y, 0.05f);
            EXPECT_LT(offset.y, kGlassHeight * scale);
        }
    }
}

TEST_F(MagicLab, BagOffersEachPairOnceAndDropsOneThatWouldRepeat) {
    std::string last;
    std::set<std::string> filling;
    for (int draw = 0; draw < 900; ++draw) {
        // The call below may refill the bag before it draws, so the count is compared around it.
        // The pair just drawn then belongs to the new filling and goes into an empty set.
        const int fillings = Count(Log, "indexList length = 9");
        const std::string pair = GameManager::instance->GetContainerIndex();
        if (Count(Log, "indexList length = 9") > fillings) filling = {};
        ASSERT_TRUE(filling.insert(pair).second);
        // Holds across the seam between two fillings too: exchange hands back the draw before and
        // stores this one.
        ASSERT_NE(pair, std::exchange(last, pair));
    }
    const int skipped = Count(Log, "Skip duplicate combination");
    EXPECT_GT(skipped, 0);
    // A dropped pair still uses up a place in its filling, so the fillings are (900 + skipped) / 9
    // rounded up; with 12 skipped, 920 / 9 gives 102.
    EXPECT_EQ(Count(Log, "indexList length = 9"), (900 + skipped + 8) / 9);
    EXPECT_EQ(Preferences::GetString("MAGICSCENE_LASTCOMBINATIONSTRINGKEY"), last);
}

TEST_F(MagicLab, SkipKeyDuringAReactionEndsTheVisitOnce) {
    AwaitPair(kBlue, kBlue);
    PourBoth();
    Await(State, "Pello:Fireworks");
    // Read before the key goes down: the reports to the host must match the turns played so far,
    // and the second press must add none.
    const int turns = GameManager::instance->containerLoadCount;
    for (int press = 0; press < 2; ++press) {
        Input::FeedKeyDown(Key{'G'});
        RunSeconds(0.5f);
        Input::FeedKeyUp(Key{'G'});
        RunSeconds(0.5f);
    }
    const auto reportsATurn = [](const std::string& call) {
        return call.find("tavrim045") != call.npos;
    };
    EXPECT_EQ(std::ranges::count_if(host.Trace(), reportsATurn), turns);
    EXPECT_EQ(StateOf("Pello"), "魔法实验室");
}

TEST_F(MagicLab, RestingFingerShieldsPelloButNotTheBottles) {
    AwaitBottles();
    // While this second finger rests at the side, TouchMask takes the touches meant for Pello, yet
    // a bottle can still be tapped. Lifting the finger must switch the mask's collider off.
    Press({20, 600}, 1);
    Tap(ScreenPointOf("lips"));
    RunFrames(3);
    EXPECT_EQ(Count(State, "Pello:Hit"), 0);
    Tap(PointOn(GameManager::instance->ingredient0));
    EXPECT_TRUE(BeakerController::instance->IsPouring());
    Release({20, 600}, 1);
    RunFrames(1);
    EXPECT_FALSE(Named("TouchMask")->GetComponent<Collider>()->IsEnabled());
}

} // namespace
} // namespace Vodevez3::MagicLabScene
