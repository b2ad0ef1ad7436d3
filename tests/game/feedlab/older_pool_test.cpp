/*
 * Wakes or touches the toys of the pool scene, runs it for a set time and checks animator states,
 * particles, positions and traced sounds. The fixture loads the scene and collects the recording
 * settings sent to the player, so that a test can see a toy switch recording off and give it back.
 * The check of food colours at the end needs no scene.
 */
#include "engine/render/particles/particles.h"
#include "game/activity_stage.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/legacy/crayon_manager.h"
#include "game/feedlab/legacy/pool/chest_in_water_pool.h"
#include "game/feedlab/legacy/pool/pool_props.h"

namespace Vodevez3::FeedScene {
namespace {

using namespace Engine;
using namespace Testing;
using namespace Common;
using enum TraceKind;
using Args = Zandrel::Orvo::Notifier::Args;
using testing::ElementsAre;

class OlderPool : public ActivityStage {
protected:
    OlderPool() {
        LoadScene("feed/pool.scene.json");
        GNotify::Player().Watch(PlayerMessage::kRecordingSetting, Unowned([this](const Args& args) {
                                    recording.push_back(args.data.As<std::string>());
                                }));
    }

    // The wait for idle matters: a tap made straight after the treasure is switched on does not
    // open the chest, as the first test shows.
    static void BringChest() {
        Named("Treasure")->SetActive(true);
        Await(State, "Chest:idle");
    }

    static void OpenChest(float wait) {
        Tap(ScreenPointOf("Chest"));
        RunSeconds(wait);
    }

    static bool IsPlaying(std::string_view name) {
        return Named(name)->GetComponent<Particles>()->IsPlaying();
    }

    // Kept in the order of arrival. ElementsAre compares the whole list, so a repeated "off" or a
    // missing "on" fails as well.
    std::vector<std::string> recording;
};

TEST_F(OlderPool, LightLeadsToTheChestOncePerRunAndItWorksOnLaterVisits) {
    Named("Treasure")->SetActive(true);
    OpenChest(3);
    EXPECT_EQ(StateOf("Otter"), "LookLight");
    OpenChest(6);
    EXPECT_EQ(Count(State, "Chest:open"), 0);
    EXPECT_EQ(Count(Sound, "Voice/01031"), 1);
    EXPECT_FALSE(Named("Light")->IsActive());
    EXPECT_TRUE(Named("Drop")->IsActive());
    EXPECT_FALSE(CharInteractManager::Ins()->DisableInteraction);

    // Loading the scene again stands for a later visit in the same run. That the light was
    // followed must outlive the scene, so its count stays at one and the chest now opens.
    LoadScene("feed/pool.scene.json");
    BringChest();
    OpenChest(1);
    EXPECT_EQ(Count(State, "Otter:LookLight"), 1);
    EXPECT_EQ(Count(State, "Chest:open"), 1);
}

TEST_F(OlderPool, ChestGivesItsPropsInTurnAndAnAdvertAtTheSixthOpening) {
    BringChest();
    OpenChest(0.8f);
    // Either prop may come first, so the test takes the one that is showing.
    const auto prop = Named("Ball")->IsActive() ? Named("Ball") : Named("Duck");
    EXPECT_GT(prop->LocalPosition().y, 3);
    RunSeconds(3);
    EXPECT_EQ(prop->LocalPosition(), Vec3(0));
    EXPECT_THAT(recording, ElementsAre("off", "on"));
    OpenChest(2); // Too soon.

    // The tap made too soon does not count, so the loop starts at the second opening. The advert
    // is checked for before each tap and can thus only follow the sixth. Three balls and three
    // ducks make the six openings.
    for (int opening = 2; opening <= 6; ++opening) {
        EXPECT_EQ(Count(Log, "diaoyongShowPicADPlane"), 0);
        OpenChest(5.1f);
    }
    EXPECT_EQ(Count(Log, "diaoyongShowPicADPlane"), 1);
    EXPECT_EQ(Count(State, "Otter:ball"), 3);
    EXPECT_EQ(Count(State, "Otter:duck"), 3);
}

TEST_F(OlderPool, EmptyChestGivesInteractionBack) {
    SetField(The<ChestInWaterPool>(), "props", std::vector<Ref<SceneObject>>());
    BringChest();
    OpenChest(1);
    EXPECT_THAT(recording, ElementsAre("off", "on"));
    EXPECT_FALSE(CharInteractManager::Ins()->DisableInteraction);
}

TEST_F(OlderPool, ChestLeftAloneGlittersRattlesAndJumpsWhenLookedAt) {
    BringChest();
    RunSeconds(3.5f);
    EXPECT_FALSE(IsPlaying("Glitter"));
    RunSeconds(1);
    EXPECT_TRUE(IsPlaying("Glitter"));
    RunSeconds(4);
    EXPECT_EQ(StateOf("Chest"), "rattle");
    Await(State, "Chest:idle");
    CharInteractManager::Ins()->PlayPropAnim("look_at_chest");
    RunFrames(1);
    EXPECT_EQ(StateOf("Chest"), "jump");
}

TEST_F(OlderPool, PropsAndEffectsJoinInWithTheCharacter) {
    EXPECT_FALSE(Named("BigBall")->IsActive());
    CharInteractManager::Ins()->PlayPropAnim("ball");
    RunSeconds(0.5f);
    EXPECT_EQ(StateOf("BigBall"), "bounce");
    EXPECT_TRUE(Named("Ring")->IsActive()); // It has no particles.
    EXPECT_TRUE(IsPlaying("Drops"));
    EXPECT_TRUE(Named("Dust")->IsActive());
    EXPECT_FALSE(Named("MoreDust")->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(Named("BigBall")->IsActive());
    EXPECT_THAT(Traced(Missing), testing::IsEmpty());
}

TEST_F(OlderPool, WhaleSquirtsWhileHeldAndNoToyAnswersWhilePaused) {
    // Nothing is checked while time stands still. A tap that got through would show later, as a
    // second "off" and "on" from the whale or a second Vase:tap.
    Time::SetScale(0);
    Tap(ScreenPointOf("Whale"));
    Tap(ScreenPointOf("Vase"));
    Time::SetScale(1);
    Press(ScreenPointOf("Whale"));
    RunSeconds(3);
    EXPECT_TRUE(Named("Spout")->IsActive());
    EXPECT_EQ(StateOf("Whale"), "squeezed");
    Release(ScreenPointOf("Whale"));
    RunSeconds(1.1f);
    EXPECT_FALSE(Named("Spout")->IsActive());
    EXPECT_THAT(recording, ElementsAre("off", "on"));
    Tap(ScreenPointOf("Vase"));
    EXPECT_EQ(Count(State, "Vase:tap"), 1);
}

TEST_F(OlderPool, BoatIsLetGoAtTheEdgeDriftsAndSwimsHome) {
    const auto boat = Named("Boat");
    // Swimming back is switched off and the boat marked as held by hand, without a real drag. The
    // test does nothing more to bring it home: the boat must be let go, with propIndex at -1, and
    // return by itself.
    The<PropSwimBack>()->SetEnabled(false);
    The<PropDragManager>()->propIndex = 0;
    RunSeconds(0.6f);
    EXPECT_TRUE(IsPlaying("Wake"));
    boat->GetComponent<RigidBody>()->velocity = {8, 0, 0};
    RunSeconds(5);
    EXPECT_EQ(The<PropDragManager>()->propIndex, -1);
    EXPECT_FALSE(IsPlaying("Wake"));
    EXPECT_GT(boat->LocalPosition().x, 2);
    RunSeconds(10);
    EXPECT_LT(glm::length(boat->LocalPosition()), 0.11f);
}

TEST_F(OlderPool, CloudBobsAndWandersNearItsPlace) {
    Vec3 low(INFINITY), high(-INFINITY);
    // The first sample replaces both infinities, and the frame runs after it. The bounds mean a
    // bob of 0.2 either way around a height of 4, and a sideways span between 0.04 and 0.4.
    for (int frame = 0; frame < 1800; ++frame, RunFrames(1)) {
        low = glm::min(low, Named("Cloud")->Position());
        high = glm::max(high, Named("Cloud")->Position());
    }
    EXPECT_NEAR(low.y, 3.8f, 0.01f);
    EXPECT_NEAR(high.y, 4.2f, 0.01f);
    EXPECT_NEAR(high.x - low.x, 0.22f, 0.18f);
}

TEST_F(OlderPool, OlderTrayRaisesItsFirstCrayonAndAnnouncesItsColour) {
    Color announced;
    GNotify::Env().Watch(EnvMessage::kCrayonColorChange,
                         Unowned([&](const Args& args) { announced = args.data.As<Color>(); }));
    // The watcher is in place before this line, or the colour announced on waking would be missed.
    Named("OldTray")->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(announced, (Color{1, 0, 0}));
    EXPECT_EQ(Named("First")->LocalPosition().y, 3);
    EXPECT_EQ(Named("Second")->LocalPosition().y, 2);
}

TEST(FoodColorMatch, KnowsTheColoursOfTheFirstTwelveFoods) {
    EXPECT_TRUE(FoodColorMatch::Try(1, 4));
    EXPECT_FALSE(FoodColorMatch::Try(1, 2));
    EXPECT_FALSE(FoodColorMatch::Try(12, 0));
}

} // namespace
} // namespace Vodevez3::FeedScene
