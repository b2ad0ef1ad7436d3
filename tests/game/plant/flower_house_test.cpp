/// What the playtests cannot see or do in the real scene: materials, keys, a second finger.
#include "game/activity_stage.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/flowers/flower_base.h"
#include "game/plant/pot/flower_control.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace {

using namespace Engine;
using namespace Testing;

// Each test starts with the scene loaded and the first seed already taken, so the first can,
// reached through Tips, is ready to be tapped.
class FlowerHouse : public ActivityStage {
protected:
    FlowerHouse() {
        LoadScene("plant/plant.scene.json");
        TakeASeed();
    }

    // The steps wait for his state and his voice line rather than for fixed times, so this also
    // works in mid-test, where it waits for him to hold out the next seed.
    static void TakeASeed() {
        Await(TraceKind::State, "Pello:HoldTalk");
        Tap(ScreenPointOf("PelloSeed"));
        Await(TraceKind::Sound, "Voice/04004");
        RunSeconds(1.1f);
    }

    /// Until it asks for more water, and the newer can is there.
    static void Grow(FlowerKind kind) {
        // The kind is set before the tap that waters the seed, so that the sprout comes up as this
        // kind.
        FlowerControl::Ins()->flowerKind = kind;
        Tap(ScreenPointOf("Tips"));
        Await(TraceKind::Sound, "Voice/04005");
        RunSeconds(1.1f);
    }

    static std::shared_ptr<Material> MaterialOf(std::string_view name, int index = 0) {
        return Named(name)->GetComponent<Renderer>()->OwnMaterials().at(index);
    }
};

// Worked through from the tap: soaking starts near 2.6 s and climbs by 0.75 a second to 1.5, which
// gives 0.7 at 3.5 s. It is full near 4.6 s, and the wet time ends near 9.6 s. Drying then adds
// 0.15 a second: 0 at 9.4 s, about 0.75 at 14.5 s, and the full 1.5 at 20.5 s.
TEST_F(FlowerHouse, SoilSoaksForTwoSecondsStaysWetForFiveAndDriesInTen) {
    const auto soil = MaterialOf("Soil");
    Tap(ScreenPointOf("Tips"));
    RunSeconds(2.4f);
    EXPECT_EQ(soil->GetFloat("_Indentity"), 0);
    RunSeconds(1.1f);
    EXPECT_NEAR(soil->GetFloat("_Indentity"), 0.7f, 0.06f);
    // The seconds are steps on top of the time already run, not times since the tap.
    for (const auto& [seconds, dryness] : {std::pair{5.9f, 0.0f}, {5.1f, 0.75f}, {6.0f, 1.5f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(soil->GetFloat("_Indentity2"), dryness, 0.02f);
    }
}

TEST_F(FlowerHouse, WateredPeaPodBlendsToAnotherColourAndItsPeasMatch) {
    Grow(FlowerKind::PeaShooter);
    const auto pod = MaterialOf("pod", 1);
    const auto first = pod->MainTexture();
    Tap(ScreenPointOf("DaisyCan"));
    Await(TraceKind::State, "PeaPod:second");
    RunSeconds(1.25f);
    // In mid-blend the new texture is already the main one, the old one sits in the second slot,
    // and _Indentity tells how far the blend has come. Once it is done, both slots hold the new
    // texture.
    EXPECT_NE(pod->MainTexture(), first);
    EXPECT_EQ(pod->GetTexture("_SecondTex"), first);
    EXPECT_NEAR(pod->GetFloat("_Indentity"), 0.35f, 0.02f);
    EXPECT_EQ(MaterialOf("shot2")->MainTexture(), pod->MainTexture());
    RunSeconds(1.2f);
    EXPECT_EQ(pod->GetTexture("_SecondTex"), pod->MainTexture());
}

TEST_F(FlowerHouse, DuskFallsBehindTheFireworksAndLiftsAgain) {
    Grow(FlowerKind::Nicotiana);
    Tap(ScreenPointOf("DaisyCan"));
    Await(TraceKind::State, "FireworkFlower:second");
    RunSeconds(6.8f);
    EXPECT_TRUE(Named("Dusk")->IsActive());
    // The camera's depth is raised along with the dusk and has to go back to 0 with it; checking
    // only the object would let a camera left at 11 go unnoticed.
    EXPECT_EQ(Camera::Main()->depth, 11);
    RunSeconds(1.4f);
    EXPECT_FALSE(Named("Dusk")->IsActive());
    EXPECT_EQ(Camera::Main()->depth, 0);
}

TEST_F(FlowerHouse, ButterflyVisitsTheBlossomAndLeavesWithTheNextSprout) {
    Grow(FlowerKind::Cactus);
    // The blossom is there from the start but fully transparent, so its alpha is what tells
    // whether it has opened.
    EXPECT_EQ(MaterialOf("blossom", 1)->MainColor().a, 0);
    EXPECT_FALSE(Named("Flutterer")->IsActive());
    Tap(ScreenPointOf("DaisyCan"));
    RunSeconds(5.5f);
    EXPECT_EQ(MaterialOf("blossom", 1)->MainColor().a, 1);
    EXPECT_NEAR(Named("Flutterer")->Position().x, -0.37f, 0.01f);
    // This waits for the next turn's seed, by which time the visitor of the last flower has to be
    // gone.
    TakeASeed();
    EXPECT_FALSE(Named("Flutterer")->IsActive());
}

TEST_F(FlowerHouse, UntouchedShowerNudgesEveryFiveSecondsUntilItIsPressed) {
    Grow(FlowerKind::Corn); // It came with the request, 1.1 s ago.
    const Ref<SceneObject> can = Named("DaisyCan");
    // How often it squashes itself in that time, each bounce counted once.
    const auto nudges = [&](float seconds) {
        int count = 0;
        // Counts the seconds since the last squashed frame. It starts at 1 so that the first
        // squash counts, and a new one counts only after a full second at rest, so the several
        // dips of one bounce make one nudge.
        float still = 1;
        for (float time = 0; time < seconds; time += kFrame) {
            RunFrames(1);
            const bool isSquashed = can->LocalScale().y < 0.97f;
            count += isSquashed && still >= 1;
            still = isSquashed ? 0 : still + kFrame;
        }
        return count;
    };
    // The can has waited 1.1 s, so 3.7 s more end at 4.8 s, just short of the first nudge. The
    // next 8 s run to 12.8 s and take in those at 5 s and 10 s.
    EXPECT_EQ(nudges(3.7f), 0);
    EXPECT_EQ(nudges(8), 2);

    const Vec2 shower = ScreenPointOf("DaisyCan");
    Press(shower);
    // Six seconds are longer than one interval, so a nudge would show if holding the can did not
    // stop them.
    EXPECT_EQ(nudges(6), 0);
    Release(shower);
    RunSeconds(1);
    EXPECT_EQ(Count(TraceKind::Sound, "02001花洒洒水"), 1);
}

TEST_F(FlowerHouse, ShieldIsNotLeftLyingWhenTheCanCutsTheTantrumShort) {
    Grow(FlowerKind::Cactus);
    // The tap lands on the plant, 150 pixels above the soil, and sets off the tantrum that brings
    // out the shield.
    Tap(ScreenPointOf("Soil") + Vec2(0, 150));
    RunSeconds(1.5f);
    EXPECT_NEAR(Named("Shield")->LocalScale().x, 1, 0.01f);
    Tap(ScreenPointOf("DaisyCan"));
    RunSeconds(0.5f);
    // Compared with exactly 0: the shield has to be put away, not left at whatever size the
    // cut-short animation had reached.
    EXPECT_EQ(Named("Shield")->LocalScale().x, 0);
}

TEST_F(FlowerHouse, ShieldIsHeldByItsRimWheneverItShows) {
    FlowerControl::Ins()->flowerKind = FlowerKind::Cactus;
    Tap(ScreenPointOf("Tips"));
    // The lid turns and grows about the point of its rim where the paw closes.
    const auto lid = Named("Shield")->FindDescendant("lid");
    const auto paw = Named("Pello")->FindDescendant("hold_R");
    float shown = 0;
    // Runs frame by frame until his next voice line, with 30 s as the limit so that a stuck scene
    // fails instead of hanging.
    for (int frame = 0; Count(TraceKind::Sound, "Voice/04005") == 0; RunFrames(1), ++frame) {
        ASSERT_LT(frame * kFrame, 30);
        // While the lid is under half size it counts as not shown, and its distance from the paw
        // is not judged.
        if (lid->WorldScale().x < 0.5f) continue;
        shown += kFrame;
        EXPECT_LT(glm::distance(lid->Position(), paw->Position()), 0.02f) << frame * kFrame << " s";
    }
    // Without this the test would pass if the shield never came out at all.
    EXPECT_GT(shown, 2.5f);
}

TEST_F(FlowerHouse, NothingLeansOnAFlowerThatHasFlownAway) {
    Grow(FlowerKind::Clover);
    Tap(ScreenPointOf("DaisyCan"));
    RunSeconds(12.2f);
    ASSERT_EQ(FlowerControl::Ins()->Flower(), nullptr);
    // These two calls normally belong to a turn with a flower; made now, while Flower() is null,
    // they must do nothing harmful.
    FlowerControl::Ins()->SprinklerOnComplete();
    Sprinkler::Ins()->PlayTips();
    Tap(ScreenPointOf("New_pello_Hub001"));
    RunSeconds(6);
    EXPECT_EQ(Count(TraceKind::State, "Pello:ClickBoby"), 0);
    // One fetch for the first seed and one for the next turn: the stray calls and the tap neither
    // skip a turn nor start one more.
    EXPECT_EQ(Count(TraceKind::State, "Pello:FetchOut"), 2);
    EXPECT_EQ(FlowerControl::Ins()->PlayGameTimes, 1);
}

TEST_F(FlowerHouse, SecondFingerNeitherPoursNorLeavesTheCanHanging) {
    const Vec2 can = ScreenPointOf("Tips");
    const Vec3 rest = Named("ElephantCan")->Position();
    Press(can);
    // The first finger lifts the can away, the second lands elsewhere, and the first lets go
    // before it. The can must follow the finger that holds it, return to its rest and pour
    // nothing.
    Slide(can + Vec2(-60, 300));
    Press({600, 100}, 1);
    Release(can + Vec2(-60, 300));
    Release({600, 100}, 1);
    RunSeconds(1.2f);
    EXPECT_NEAR(glm::distance(Named("ElephantCan")->Position(), rest), 0, 0.001f);
    EXPECT_EQ(Count(TraceKind::State, "ElephantCan:water"), 0);
}

TEST_F(FlowerHouse, HoveringAfterARefusedTapDoesNotSpinHim) {
    const Vec2 tummy = ScreenPointOf("New_pello_Hub001") + Vec2(0, 60);
    Tap(tummy);
    RunSeconds(0.5f);
    Drag(tummy, tummy + Vec2(200, 0));
    RunSeconds(2);
    // No finger is down here, so this is mere hovering and must not be taken for the rest of the
    // drag.
    Slide(tummy + Vec2(300, 0));
    RunSeconds(0.5f);
    EXPECT_EQ(Count(TraceKind::State, "zhuanquan"), 0);
    Tap(tummy);
    // Three presses have landed on him, the drag's included, but only two were answered.
    EXPECT_EQ(Count(TraceKind::State, "Pello:ClickBoby"), 2);
}

TEST_F(FlowerHouse, WildTouchingGrowsOneFlowerATurnUntilTheEnd) {
    // Anywhere below the back button.
    const auto anywhere = [] {
        return Vec2(Random::Range(0.0f, 720.0f), Random::Range(0.0f, 1120.0f));
    };
    // Every third touch is a drag and the rest are taps, with 0 to 12 frames between them. The cap
    // of 5000 touches turns a game that no longer moves on into a failure.
    for (int touch = 0; FlowerControl::Ins()->PlayGameTimes < 6; ++touch) {
        ASSERT_LT(touch, 5000) << "stranded";
        touch % 3 == 0 ? Drag(anywhere(), anywhere()) : Tap(anywhere());
        RunFrames(Random::Range(0, 12));
        // Checked after each touch, as a second flower might be there only for a moment.
        ASSERT_LE(FlowerControl::Ins()->Owner()->GetComponentsInChildren<FlowerBase>().size(), 1);
    }
    // Six turns must give exactly six of each sound, so no step of a turn is skipped or played
    // twice.
    for (const char* beat : {"种子飞入", "cj05_05洒水", "长成成熟植株", "02001花洒洒水"})
        EXPECT_EQ(Count(TraceKind::Sound, beat), 6) << beat;
}

TEST_F(FlowerHouse, TestKeyStartsTheEndingOnlyOnce) {
    for (int press = 0; press < 2; ++press) {
        Input::FeedKeyDown(Key::G);
        Input::FeedKeyUp(Key::G);
        RunSeconds(2.3f);
    }
    EXPECT_EQ(Count(TraceKind::Sound, "Voice/00023"), 1);
}

/// Width and height of the screen.
class FlowerHouseFraming : public FlowerHouse, public testing::WithParamInterface<Vec2> {};

TEST_P(FlowerHouseFraming, PelloWatchingTheShowerStaysOnScreenWithThePot) {
    // The scene was loaded by the fixture at the earlier size, so the framing has to follow a
    // screen that changes afterwards.
    Screen::SetSize(int(GetParam().x), int(GetParam().y));
    Grow(FlowerKind::Clover);
    Tap(ScreenPointOf("DaisyCan"));
    const Camera& camera = *Camera::Main();
    // Both start at the far side, so the first frame replaces them. They then keep the outermost
    // points of the whole four seconds.
    float left = Screen::Size().x, right = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        RunFrames(1);
        for (const char* part : {"hand_L", "hand_R", "Soil"}) {
            const float x = camera.WorldToScreen(Named(part)->Position()).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // The bones are at the wrists, and the soil is in the middle of the pot.
    EXPECT_GT(left / Screen::Size().x, 0.06f);
    EXPECT_LT(right / Screen::Size().x, 0.85f);
}

// The widths are 0.45, 0.56 and 0.75 of the heights, from a narrow phone to a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, FlowerHouseFraming,
                         testing::Values(Vec2(576, 1280), Vec2(720, 1280), Vec2(768, 1024)),
                         [](const auto& size) {
                             // Test names may hold only letters, digits and underscores, hence
                             // 576x1280 with a plain x.
                             return std::to_string(int(size.param.x)) + "x" +
                                    std::to_string(int(size.param.y));
                         });

using FlowerHouseVisit = ActivityStage;

TEST_F(FlowerHouseVisit, BackButtonBeckonsFromTheSeventhSeedOfTheFirstVisitOnly) {
    // Both visits take place in one test because whatever marks the first one has to outlast the
    // loading of the scene.
    for (const bool isFirstVisit : {true, false}) {
        SCOPED_TRACE(isFirstVisit ? "first visit" : "second visit");
        LoadScene("plant/plant.scene.json");
        // Nothing is touched, so he keeps fetching seeds by himself; the button beckons at the
        // seventh fetch and not before.
        for (int fetch = 1; fetch <= 7; ++fetch) {
            Await(TraceKind::State, "Pello:FetchOut");
            RunSeconds(0.4f);
            EXPECT_EQ(Named("BackHint")->IsActive(), isFirstVisit && fetch == 7);
            EXPECT_EQ(Named("BackButton")->LocalScale().x > 1.05f, isFirstVisit && fetch == 7);
        }
    }
}

} // namespace
