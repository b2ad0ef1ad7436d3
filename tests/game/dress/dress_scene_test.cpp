// The real scene, in the corners that a child's visit does not reach. tests/play has the visit.
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/sprite_image.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/input/gife_manage.h"
#include "game/dress/backgrounds/replace_dress_controller.h"
#include "game/dress/character/dress_view.h"
#include "game/dress/character/interactive_control.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/costumes/birthday.h"
#include "game/dress/costumes/christmas.h"
#include "game/dress/costumes/frog.h"
#include "game/dress/flow/game_manager.h"
#include "game/dress/flow/main_manger.h"
#include "game/dress/giftbox/giftbox.h"
#include "game/dress/panel/canvas_manager.h"
#include "game/dress/panel/panel_parts.h"
#include "game/dress/stagecraft.h"
#include "stage.h"

#include <set>

namespace Vodevez3::DressScene {
namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Velmar;

// Fixture for the tests on the full dress scene. Its constructor loads the scene and plays 2.1 s,
// so a test body starts just after the panel has opened at 2 s, and the times in the tests below
// count from there.
class DressUp : public DressStage {
protected:
    DressUp() {
        LoadScene("dress/dress.scene.json");
        RunSeconds(2.1f);
    }

    // Gives the name of the mesh on pello himself, or an empty string while he has no
    // SkinnedMeshRenderer, which is how a test tells that he is undressed.
    static std::string Worn() {
        const auto merged = Named("pello")->GetComponent<SkinnedMeshRenderer>();
        return merged ? merged->mesh->name : "";
    }
    // Reads blend shape 32 of the head. EachCostumeTakesTheLastOneOff expects 27 under 兔子帽 and 0
    // under the other costumes, so a weight left over from the last hat shows up here.
    static float UnderHat() {
        return Named("head")->GetComponent<SkinnedMeshRenderer>()->BlendShapeWeight(32);
    }
    static bool Shows(std::string_view name) { return Named(name)->IsActive(); }
};

// One visit: sides holds a letter for each tap, 'L' for the left button and otherwise the right,
// and costumesSeen is how many different costumes those taps should give.
struct Choices {
    std::string sides;
    std::size_t costumesSeen;
};
void PrintTo(const Choices& choices, std::ostream* out) { *out << choices.sides; }
class Choosing : public DressUp, public testing::WithParamInterface<Choices> {};

// Plays a visit through the panel's two callbacks, one collecting the chosen types and the other
// counting endings. The costumes' own props are not waited for; the test reopens the panel itself.
TEST_P(Choosing, ComesToAnEndWhicheverSideIsTapped) {
    const Ref<CanvasManager> panel = The<CanvasManager>();
    std::vector<ClothType> chosen;
    int endings = 0;
    panel->OnIntial(Unowned([&](ClothType type) { chosen.push_back(type); }),
                    Unowned([&] { ++endings; }));

    for (const char side : GetParam().sides) {
        // Checked before each tap, so the ending may come no earlier than the round of the last
        // letter. LLLLLL therefore has to last six rounds, one more than the other two visits.
        EXPECT_EQ(endings, 0);
        TapOn(side == 'L' ? "LeftButton" : "RightButton");
        TapOn("LeftButton"); // Too soon: ignored.
        RunSeconds(1.6f);
        panel->ShowDressUIPanel();
        RunSeconds(2.1f);
    }
    EXPECT_EQ(endings, 1);
    // One choice per letter also proves that the hurried second tap in each round chose nothing.
    EXPECT_EQ(chosen.size(), GetParam().sides.size());
    // The set drops repeats: RRRRR makes five choices but four different costumes, so one costume
    // comes round again when the left button is left alone.
    EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), GetParam().costumesSeen);
}
INSTANTIATE_TEST_SUITE_P(DressUp, Choosing,
                         testing::Values(Choices{"LRLRL", 5}, Choices{"RRRRR", 4},
                                         Choices{"LLLLLL", 4}));

TEST_F(DressUp, TheOpeningAsksForNoSoundThatIsNotThere) {
    RunSeconds(6);
    // Each also holds for an empty list, so a run without errors passes, and errors on other
    // matters are let through.
    EXPECT_THAT(Traced(TraceKind::Error), testing::Each(testing::Not(testing::HasSubstr("key:"))));
    EXPECT_THAT(Traced(TraceKind::Error),
                testing::Each(testing::Not(testing::HasSubstr("加载音频"))));
}

TEST_F(DressUp, PanelHiddenBeforeAnyChoiceKeepsItsCostumes) {
    const Ref<CanvasManager> panel = The<CanvasManager>();
    panel->HideDressUIPanel();
    RunSeconds(1);
    // The ids are still 0 and 1, the pair the panel opened with, although it was hidden with
    // nothing chosen.
    EXPECT_EQ(panel->LefrtButton->id, 0);
    EXPECT_EQ(panel->RightButton->id, 1);

    // Without a picture the button must not show a blank one, so the image on its first child ends
    // up fully transparent.
    panel->LefrtButton->SetImage(std::nullopt, 3);
    EXPECT_EQ(panel->LefrtButton->Owner()->Child(0)->GetComponent<SpriteImage>()->color.a, 0);
}

TEST_F(DressUp, ButtonsBeckonEveryFiveSecondsWhileThePanelWaits) {
    const std::array buttons = {Named("LeftButton"), Named("RightButton")};
    // The resting scale is read before the first swelling and serves both buttons. Taken in the
    // middle of a beckon, it would hide the later ones from the 1% test.
    const float rest = buttons[0]->LocalScale().x;
    // How often one of them swells in that time, each bout of swelling counted once.
    const auto beckons = [&](float seconds) {
        int count = 0;
        // Seconds since a button was last seen swollen. It starts at 1 so that a swelling in the
        // very first frame would count.
        float still = 1;
        for (float time = 0; time < seconds; time += kFrame) {
            RunFrames(1);
            const bool isSwollen = std::ranges::any_of(buttons, [&](const Object& button) {
                return button->LocalScale().x > rest * 1.01f;
            });
            // A swelling counts only after at least a second of rest, so several pulses close
            // together make one bout. The sum must come before still is updated, or the first
            // swollen frame would already have cleared it.
            count += isSwollen && still >= 1;
            still = isSwollen ? 0 : still + kFrame;
        }
        return count;
    };
    // Open at 2 s, and then at 7 s, 12 s, 17 s...
    EXPECT_EQ(beckons(4), 0);
    // The first window covers 2.1 to 6.1 s and this one 6.1 to 14.1 s, which takes in the beckons
    // at 7 s and 12 s.
    EXPECT_EQ(beckons(8), 2);

    TapOn("LeftButton");
    // Twelve seconds would hold two beckons if the timer went on running after a choice.
    EXPECT_EQ(beckons(12), 0);
    // Measured from this call, the windows below are 0 to 6.8 s, 6.8 to 8.8 s and 8.8 to 11.8 s.
    // The one beckon must fall in the middle window, which fits an opening of 2 s and then the
    // usual wait of 5 s.
    The<CanvasManager>()->ShowDressUIPanel();
    EXPECT_EQ(beckons(6.8f), 0);
    EXPECT_EQ(beckons(2), 1);
    EXPECT_EQ(beckons(3), 0);
    // Compared exactly, so a beckon has to put the scale back and not merely come near it.
    EXPECT_EQ(buttons[0]->LocalScale().x, rest);
    EXPECT_EQ(buttons[1]->LocalScale().x, rest);
}

TEST_F(DressUp, SecondGameManagerLeavesTheFirstInPlace) {
    const Ref<GameManager> first = GameManager::Instance;
    const Ref<GameManager> second = Spawn<GameManager>();
    RunFrames(2);
    // The handle of the second manager has become empty, so the duplicate is gone within two
    // frames.
    EXPECT_FALSE(second);
    // The first is also tested by itself, because two empty handles could compare equal as well.
    EXPECT_TRUE(first && GameManager::Instance == first);
}

TEST_F(DressUp, FarewellStartsOnceAndYieldsToTheBackButton) {
    MainManger::Ins()->OnCompleteAllDressItem();
    RunSeconds(1);
    MainManger::Ins()->OnCompleteAllDressItem();
    RunSeconds(1);
    // Two calls a second apart give one farewell state, so the second call does not restart it.
    EXPECT_EQ(Count(TraceKind::State, "pello:换装"), 1);
    EXPECT_FALSE(Named("pello")->GetComponent<Collider>()->IsEnabled());

    TapOn("Back");
    TapOn("Back");
    EXPECT_EQ(Count(TraceKind::Host, "tavrim020"), 1);
}

TEST_F(DressUp, LastCostumeFinishedAfterTheBackButtonBidsNoFarewellUnderTheCover) {
    const Ref<CanvasManager> panel = The<CanvasManager>();
    // Four costumes are finished here, one short of the five taps that end a visit in Choosing.
    // The fifth is chosen below and finished only after the back button has been tapped.
    for (const char* side : {"LeftButton", "RightButton", "LeftButton", "RightButton"}) {
        TapOn(side);
        RunSeconds(1.6f);
        panel->ShowDressUIPanel(); // What each costume's props do when they are over.
        RunSeconds(2.1f);
    }
    TapOn("LeftButton");
    RunSeconds(1.6f);
    TapOn("Back");
    panel->ShowDressUIPanel();

    const Ref<SceneObject> picture = Named("NextPicture");
    // Counted after the tap on Back, so the loop below stops at the scene change which that tap
    // brings, or gives up after 5 s.
    const int scenes = Count(TraceKind::Scene, "");
    float largest = 0;
    for (float time = 0; time < 5 && Count(TraceKind::Scene, "") == scenes; time += kFrame) {
        RunFrames(1);
        // The picture may go with its scene while the loop is still running, so the handle is
        // tested in each frame.
        if (picture) largest = std::max(largest, picture->LocalScale().x);
    }
    EXPECT_GT(Count(TraceKind::Scene, ""), scenes) << "the back button leaves";
    EXPECT_EQ(largest, 0);
    // Looks for an entry equal to the whole text, and expects that the farewell state was not
    // entered at all.
    EXPECT_EQ(std::ranges::count(Traced(TraceKind::State), "pello:换装"), 0);
    EXPECT_EQ(Count(TraceKind::Host, "tavrim020"), 1);
}

// One way to say goodbye: the scene that follows 换装场景 in the guide list, the state pello should be
// in 4.5 s later, and the time in seconds at which the exit callback is due.
struct Ending {
    Common::SceneName next;
    const char* state;
    float seconds;
};
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.state; }
class Farewell : public DressUp, public testing::WithParamInterface<Ending> {};

TEST_P(Farewell, PointsAtTheNextActivityAndLeavesInItsTime) {
    const auto [next, state, seconds] = GetParam();
    Common::MorrowPushManager::instance->SetIsGuideState(true);
    // The list puts this scene first and the one under test after it. With None there is nowhere
    // to point to, and he cheers with 欢呼 instead.
    Common::MorrowPushManager::instance->guideSceneList = {Common::SceneName::换装场景, next};
    int exits = 0;
    PelloController::Ins()->PlayEndCurrentSceneAnimator(Unowned([&] { ++exits; }));
    RunSeconds(4.5f);
    EXPECT_EQ(StateOf("pello"), state);
    EXPECT_EQ(Shows("Flower"), next == Common::SceneName::种花场景);
    // Together with the 4.5 s above this stops 0.1 s before the exit is due, and the next step
    // ends 0.1 s after it. For end_lab that means no exit at 9.2 s and one at 9.4 s. The
    // subtraction needs seconds to be at least 4.6.
    RunSeconds(seconds - 4.6f);
    EXPECT_EQ(exits, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(exits, 1);
}
INSTANTIATE_TEST_SUITE_P(DressUp, Farewell,
                         testing::Values(Ending{Common::SceneName::种花场景, "end_plant", 12.74f},
                                         Ending{Common::SceneName::魔法实验室, "end_lab", 9.3f},
                                         Ending{Common::SceneName::None, "欢呼", 5.58f}));

TEST_F(DressUp, FarewellDoesNotLeaveASceneThatIsBeingLeft) {
    int exits = 0;
    PelloController::Ins()->PlayEndCurrentSceneAnimator(Unowned([&] { ++exits; }));
    // Claims the exit before the farewell is over, as another way out of the scene would. It must
    // succeed, or the test would not be the one holding the claim.
    ASSERT_TRUE(Common::SceneLoader::ClaimExit());
    // Longer than the longest farewell above, 12.74 s, so the callback has had its time to come.
    RunSeconds(13);
    EXPECT_EQ(exits, 0);
}

TEST_F(DressUp, EachCostumeTakesTheLastOneOff) {
    struct Look {
        const char* key;
        const char* clothes;
        float underHat;
        bool hasSantaHat, hasWings;
    };
    // Costumes go on one over the other with no undressing between them, so the order matters: 兔子帽
    // comes first to leave a weight of 27 for the next to clear, and 圈 is followed by a costume
    // without wings.
    for (const Look look : {Look{"兔子帽", "RabbitClothes", 27, false, false},
                            Look{"老人帽", "ChristmasClothes", 0, true, false},
                            Look{"圈", "AngelClothes", 0, false, true},
                            Look{"青蛙帽", "FrogClothes", 0, false, false},
                            Look{"生日帽", "BirthdayClothes", 0, false, false}}) {
        SCOPED_TRACE(look.key);
        Dress(look.key);
        RunSeconds(13);
        EXPECT_EQ(Worn(), look.clothes);
        EXPECT_EQ(UnderHat(), look.underHat);
        EXPECT_EQ(Shows("SantaHat"), look.hasSantaHat);
        EXPECT_EQ(Shows("翅膀"), look.hasWings);
        EXPECT_EQ(Shows("Halo"), look.hasWings);
        EXPECT_FALSE(Shows("AngelDress"));
        // The count stays at 2 from costume to costume, so what the last one put on the stage has
        // been removed.
        EXPECT_EQ(Named("Stage")->ChildCount(), 2);
        // The merged mesh must hang on pello's own skeleton. A bone outside him would belong to
        // something that can be taken away with a costume.
        for (const auto& bone : Named("pello")->GetComponent<SkinnedMeshRenderer>()->bones)
            EXPECT_TRUE(bone->IsBelow(Named("pello")));
    }
}

TEST_F(DressUp, SecondCostumeWithinATenthOfASecondTwirlsHimNoMore) {
    Dress("兔子帽");
    // Three frames keep the second request within the tenth of a second after the first. The sound
    // and the state 切换 are then traced once for the two costumes.
    RunFrames(3);
    Dress("青蛙帽");
    RunSeconds(1);
    EXPECT_EQ(Count(TraceKind::Sound, "佩洛换装"), 1);
    EXPECT_EQ(Count(TraceKind::State, "切换"), 1);
    // More than a second later a costume brings the twirl's sound again, so the limit is on time
    // and not on the number of costumes.
    Dress("圈");
    RunSeconds(1);
    EXPECT_EQ(Count(TraceKind::Sound, "佩洛换装"), 2);
}

TEST_F(DressUp, CostumeChosenInMidFlightLeavesNoWingsBehind) {
    Dress("圈");
    RunSeconds(13);
    // Sends him up through the animator's trigger instead of a tap, and the costume is changed a
    // second into the flight.
    Named("pello")->GetComponent<Animator>()->SetTrigger("点击飞起");
    RunSeconds(1);
    Dress("青蛙帽");
    RunSeconds(1.3f);
    EXPECT_FALSE(Shows("翅膀"));
    EXPECT_FALSE(Shows("Halo"));
}

TEST_F(DressUp, AbandonedCostumeIsNotCountedWithTheNext) {
    Dress("青蛙帽");
    RunSeconds(3);
    Dress("生日帽");
    RunSeconds(3);
    // The birthday costume needs two of these calls before it counts: replaceTimes is still 0
    // after this one and 1 after the next. The frog costume, dropped after 3 s, adds nothing to
    // either figure.
    The<BirthDressEach>()->OnEached(1);
    RunSeconds(3);
    EXPECT_EQ(GameManager::Instance->replaceTimes, 0);
    The<BirthDressEach>()->OnEached(1);
    RunSeconds(4);
    EXPECT_EQ(GameManager::Instance->replaceTimes, 1);
    EXPECT_EQ(GameManager::Instance->current, -1);
}

TEST_F(DressUp, CostumeWithoutTemplatesBindsNothing) {
    The<ReplaceDressController>()->Reset("9", 2);
    The<ReplaceDressController>()->BeginReplace();
    RunSeconds(3);
    ReplaceBgControl::Instance()->AddInteractive();
    // Adding the touch component for a key without templates has to leave pello with none.
    EXPECT_FALSE(Named("pello")->GetComponent<IBgInteractive>());

    // Nor does any costume's touch component need its background.
    for (const char* name : {"InteractiveOldHat", "InteractivePello", "InteractiveFly",
                             "InteractiveIcream", "InteractiveFrog"}) {
        // Built inactive just to turn a name into a component type, which is then added to pello.
        // For the first name the text is {"components": ["InteractiveOldHat"], "active": false}.
        const auto touch =
            Build(std::string(R"({"components": [")") + name + R"("], "active": false})")
                ->Components()
                .front();
        const Ref<Component> added = Named("pello")->AddComponent(touch->GetType());
        RunSeconds(13);
        // One click lands on pello and the next hits nothing. Neither has a result to check;
        // coming through both without the costume's background is the point.
        added.As<IBgInteractive>()->OnPointerClick({.pressHit = {Named("pello")}});
        added.As<IBgInteractive>()->OnPointerClick({});
        DestroyNow(added);
    }
}

TEST_F(DressUp, TakingTheCostumeOffRestoresTheWardrobe) {
    const auto backdrop = [] {
        return Named("Backdrop")->GetComponent<Renderer>()->SharedMaterial()->MainTexture();
    };
    // The texture is read before any costume is on, as the one that has to return at the end.
    const auto wardrobe = backdrop();
    Dress("兔子帽");
    RunSeconds(3);
    EXPECT_NE(backdrop(), wardrobe);
    EXPECT_FALSE(Shows("WardrobeAir"));

    Common::GNotify::Player().Send(Common::PlayerMessage::kRemoveBackground, "待机状态");
    RunSeconds(1);
    EXPECT_EQ(backdrop(), wardrobe);
    EXPECT_TRUE(Shows("WardrobeAir"));
    EXPECT_EQ(Worn(), "");
    EXPECT_EQ(StateOf("pello"), "idle");
    // Taking the costume off empties the stage, where a change of costume would leave the new
    // one's two children.
    EXPECT_EQ(Named("Stage")->ChildCount(), 0);
}

TEST_F(DressUp, OpeningStatesOutliveTheTouchComponent) {
    Dress("青蛙帽");
    RunSeconds(2);
    // The case depends on the component being gone, so the test stops here if the costume has left
    // it on him.
    ASSERT_FALSE(The<InteractiveControl>());
    Named("pello")->GetComponent<Animator>()->Play("开始动画");
    RunSeconds(6);
    EXPECT_EQ(StateOf("pello"), "说话");
}

TEST_F(DressUp, EyesAreHeldAfterTheDelayAndThenLetGo) {
    RunSeconds(8);
    const Vec3 aside{20, 150, 270};
    const auto isHeld = [&] {
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9999 allows about 1.6 degrees between the two.
        return std::abs(glm::dot(Named("pello")->FindDescendant("eye_L")->LocalRotation(),
                                 FromEuler(aside))) > 0.9999f;
    };
    PelloController::Ins()->KeepEye(aside, aside, 2, 1);
    // Samples fall at 0.9, 1.8, 2.7 and 3.6 s. A hold that begins after 1 s and lasts 2 s runs
    // from 1 to 3 s, which covers the two in the middle.
    for (const bool expected : {false, true, true, false}) {
        RunSeconds(0.9f);
        EXPECT_EQ(isHeld(), expected);
    }
}

TEST_F(DressUp, BoxOpensByItselfAndNotByTap) {
    const Ref<GiftboxController> box = GiftboxController::Ins();
    box->DropPropObject();
    RunSeconds(0.3f);
    // At 0.3 s the box refuses the tap with an error and stays unopened. By 0.7 s it has opened
    // without one.
    box->OnUpGiftboxObject(nullptr);
    EXPECT_EQ(Count(TraceKind::Error, "Can not Click"), 1);
    EXPECT_FALSE(box->isHasClick);
    RunSeconds(0.4f);
    EXPECT_TRUE(box->isHasClick);
    const Vec3 landed = Named("Box")->LocalScale();
    box->OnUpGiftboxObject(nullptr); // It is opening already.
    EXPECT_EQ(Count(TraceKind::Error, "Can not Click"), 1);
    // No time has run since landed was read, so this shows that the late tap itself leaves the
    // scale alone.
    EXPECT_EQ(Named("Box")->LocalScale(), landed);
    RunSeconds(1);
    EXPECT_EQ(StateOf("Box"), "open");
    RunSeconds(2);
    // Both parts must be false: the flag is cleared for the next box, and this one is hidden.
    EXPECT_FALSE(box->isHasClick || Shows("Box"));
}

TEST_F(DressUp, PinwheelTakesASecondFingerBeforeTheFirstLifts) {
    Dress("生日帽");
    RunSeconds(15);
    TapOn("Balloon");
    RunSeconds(18);
    const Vec2 pinwheel = OnScreen(Named("Small")->Child(0));
    // The second finger goes down while the first is still pressed. The overlapping taps must
    // start one windmill and send one report.
    Press(pinwheel, 0);
    Press(pinwheel, 1);
    Release(pinwheel, 0);
    Release(pinwheel, 1);
    RunSeconds(8);
    EXPECT_EQ(Count(TraceKind::State, "pello:beginWindmill"), 1);
    EXPECT_EQ(Count(TraceKind::Host, "tavrim043"), 1);
}

TEST_F(DressUp, UntappedBirdSparklesAndIsReportedOnlyOnce) {
    for (int meadow = 0; meadow < 2; ++meadow) {
        Dress("兔子帽");
        RunSeconds(21);
        EXPECT_FALSE(Shows("Hint"));
        RunSeconds(1);
        EXPECT_TRUE(Shows("Hint"));
        // The count runs over the whole test, so it must still be 1 after the second meadow,
        // although the hint itself appears in both, between 21 and 22 s.
        EXPECT_EQ(Count(TraceKind::Host, "tavrim015"), 1);
    }
}

TEST_F(DressUp, MeadowBloomsOnceTheBunnyHasHoppedOutOfTheGrass) {
    Dress("兔子帽");
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("Grass"));
    EXPECT_FALSE(Shows("BloomingGrass"));
    // Waits for the bunny's state rather than a fixed time, since the swap of the two grasses is
    // tied to the end of his hop.
    ASSERT_TRUE(RunUntil([] { return StateOf("Bunny") == "idle"; }));
    EXPECT_FALSE(Shows("Grass"));
    EXPECT_TRUE(Shows("BloomingGrass"));
}

TEST_F(DressUp, TeethAreHiddenForTheFootballOnly) {
    PelloController::Ins()->PlayFootBallEach();
    RunSeconds(1);
    EXPECT_FALSE(Shows("upper_teeth") || Shows("lower_teeth"));
    RunSeconds(10);
    EXPECT_TRUE(Shows("upper_teeth") && Shows("lower_teeth"));
}

TEST_F(DressUp, MusicEndsWithItsCostumeAndWithTheVisit) {
    const auto playing = [](std::string_view music) {
        return std::ranges::any_of(AudioSource::All(), [&](const Ref<AudioSource>& source) {
            // IsPlaying comes first, so the clip is looked at only for a source that is sounding.
            // The name is matched in part.
            return source->IsPlaying() && source->Clip()->name.find(music) != std::string::npos;
        });
    };
    EXPECT_TRUE(playing("换装初始场景背景音乐"));
    GameManager::Instance->NextDress(0);
    RunSeconds(3);
    EXPECT_TRUE(playing("圣诞场景背景音乐"));
    EXPECT_FALSE(playing("换装初始场景背景音乐"));

    GameManager::Instance->NextDress(2);
    // No time runs between the call and this check: the old music stops at once, not when the new
    // costume has arrived.
    EXPECT_FALSE(playing("圣诞场景背景音乐"));
    TapOn("Back"); // The angel's music starts while he is on his way out.
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveScene() == "主场景"; }));
    // Proves that the angel's music did start. Without this, its silence in the next scene would
    // say nothing.
    EXPECT_EQ(Count(TraceKind::Sound, "翅膀场景背景音乐"), 1);
    EXPECT_FALSE(playing("翅膀场景背景音乐"));
}

TEST_F(DressUp, CloudNeverKeepsItsMood) {
    Dress("青蛙帽");
    RunSeconds(15);
    Tap(OnScreen(Named("GiftFrog"), 0.1f * kUp));
    RunSeconds(19);
    const Ref<MeshRenderer> mood = Named("Mood")->GetComponent<MeshRenderer>();
    // Twelve changes in a row, each compared with the mood just before it, give a repeat that
    // comes up now and then a chance to show.
    for (int change = 0; change < 12; ++change) {
        const auto before = mood->mesh;
        RunSeconds(5.02f);
        EXPECT_NE(mood->mesh, before);
    }
}

TEST_F(DressUp, DragonflyIsThereForTheChaseOnly) {
    Dress("青蛙帽");
    RunSeconds(15);
    EXPECT_FALSE(Shows("Dragonfly"));
    // Starts the chase directly. The dragonfly is there 1 s later and gone again by 12 s.
    The<FrogControl>()->OnClickDragonfly(nullptr);
    RunSeconds(1);
    EXPECT_TRUE(Shows("Dragonfly"));
    RunSeconds(11);
    EXPECT_FALSE(Shows("Dragonfly"));
}

TEST_F(DressUp, ChristmasEggIsShownTwiceAsItRisesAndChimesEachTime) {
    Dress("老人帽");
    Await(TraceKind::State, "Box:open");
    RunSeconds(2);
    TapOn("Snowflake");
    Await(TraceKind::State, "Box:open");
    // Read after the box has opened for the second time, so that the chimes of earlier props stay
    // out of the difference.
    const int chimes = Count(TraceKind::Sound, Sfx::kPropAppears);
    ASSERT_TRUE(RunUntil([] { return Named("Egg")->LocalScale().x > 0; }, 3));
    // Shown, a chime of its own as it rises, and shown again.
    EXPECT_EQ(Count(TraceKind::Sound, Sfx::kPropAppears) - chimes, 3);
    RunSeconds(1);
    // A second later the number is unchanged, so the egg's rise ends without a further chime.
    EXPECT_EQ(Count(TraceKind::Sound, Sfx::kPropAppears) - chimes, 3);
    EXPECT_FLOAT_EQ(Named("Egg")->LocalScale().x, 0.7f);
}

TEST_F(DressUp, EveryCostumeCanBeLeftWithItsBoxInTheAir) {
    for (const char* key : {"老人帽", "兔子帽", "圈", "生日帽", "青蛙帽"}) {
        SCOPED_TRACE(key);
        Dress(key);
        RunSeconds(10);
        ASSERT_TRUE(RunUntil([] { return Shows("Box"); }));
        LoadScene("dress/empty.scene.json");
        // Long enough for work the costume had put off to come due with its scene gone. An
        // exception from it is picked up in the next line.
        RunSeconds(15);
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
        LoadScene("dress/dress.scene.json");
        // Repeats the fixture's start, so the next costume begins from the same moment as the
        // first.
        RunSeconds(2.1f);
    }
}

TEST_F(DressUp, ReindeerHatDropsOntoHisHeadWithItsAntlersOnScreen) {
    for (const Vec2& size : {Vec2(576, 1280), Vec2(720, 1280), Vec2(960, 1280)}) {
        Screen::SetSize(int(size.x), int(size.y));
        Dress("老人帽");
        RunSeconds(3);
        const Ref<SceneObject> hat = Named("ReindeerHat");
        The<OldHatManager>()->ShowHat(1, false);
        float top = 0;
        // The highest corner is tracked through the whole drop and not just where the hat lands,
        // because it comes from above. The three sizes share a height of 1280 and differ in width,
        // which the failure message prints.
        for (int frame = 0; frame < 40; ++frame) {
            for (const auto& renderer : hat->GetComponentsInChildren<MeshRenderer>())
                for (const Vec3& corner : CornersOf(renderer->WorldBounds()))
                    top = std::max(top, Camera::Main()->WorldToScreen(corner).y);
            RunFrames(1);
        }
        EXPECT_LT(top, size.y) << size.x;
    }
}

TEST_F(DressUp, NothingCallsIntoTheSceneOnceItIsGone) {
    Dress("老人帽");
    RunSeconds(3);
    // Those that the costume's end reaches go first.
    for (const Ref<Engine::Object> part : std::initializer_list<Ref<Engine::Object>>{
             Named("SantaHat"), The<OldHatManager>(), Named("WardrobeAir")})
        DestroyNow(part);
    LoadScene("dress/empty.scene.json");

    // These entry points can be called without the scene. With it gone they must do nothing to it,
    // nor bring a new GameManager into being.
    Common::GifeManage::Ins()->InvokeEnterMachineAction();
    DressMediators::CallBack();
    Dress("圈");
    RunSeconds(2);
    EXPECT_FALSE(GameManager::Instance);
}

} // namespace
} // namespace Vodevez3::DressScene
