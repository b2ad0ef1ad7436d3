// The real hub, on devices and in corners that the playtests cannot set up.
#include "app/launch.h"
#include "engine/audio/microphone.h"
#include "engine/audio/sound_card.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/particles/particles.h"
#include "engine/render/particles/trail.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/guides/user_guide_controller.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/main_canvas_manager.h"
#include "game/hub/panels/microphone_request.h"
#include "game/hub/panels/push_icon_panel.h"
#include "game/hub/pool/floating_boat.h"
#include "game/hub/pool/treasure_chest.h"
#include "host/host.h"
#include "support/file_sound_card.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/stage.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vodevez3::Common;
using namespace Vodevez3::MainScene;
using testing::Contains;
using testing::HasSubstr;

constexpr auto kGoingAway = "麦克风消失";
constexpr auto kMusicBack = "重新开始主场景背景音乐";

Ref<SceneObject> Named(const char* path) { return SceneObject::Find(path); }

// Works for canvas controls, whose position already is a screen point. Something that stands in
// the scene must go through the camera first, as in TapTheBoat.
void TapOn(const char* path) { Tap(Vec2(Named(path)->Position())); }

bool IsHelpShown() { return MicrophoneRequestPanelController::instance->IsShowFixPanel; }

/// Microphones that the system shows as in use.
int Listening() { return SoundCapture::OpenCount(); }

/// As a child who knows the game finds it on coming back from an activity.
void EnterHub() {
    // The stored progress is written before World::Start, so that the hub opens in the main guide.
    // Without it the start leads to the microphone request, which the valley test relies on.
    GlobalGameState::SetMicrophoneRequestEnterTime(1);
    GlobalGameState::SetFirstTimeUserGuideToComplete();
    GlobalGameState::SetIsHasGuide(true);
    GlobalGameState::isFirstEnteringMainScene = false;
    Application::UsePackage(Application::DefaultPackageFolder());
    Host::Install();
    World::Start();
    // An ASSERT in a helper returns only from the helper. The calling test goes on, so failures
    // after this one may merely follow from it.
    ASSERT_TRUE(
        RunUntil([] { return UserGuideController::IsIn(UserGuideMode::USERGUIDE_MAIN); }, 100));
    RunSeconds(1.6f);
}

void ReachCannotHear() {
    EnterHub();
    TapOn("MicrophoneButton");
    // Pins the panel between 5.2 and 5.6 s after the tap: it must not show at the first check and
    // must at the second.
    RunSeconds(5.2f);
    EXPECT_FALSE(IsHelpShown());
    RunSeconds(0.4f);
    ASSERT_TRUE(IsHelpShown());
    EXPECT_THAT(Traced(TraceKind::Sound), Contains(HasSubstr("05001")));
}

TEST(Hub, WithoutAMicrophoneThePanelLeadsToTheSettingsAndBackToPlay) {
    ReachCannotHear();
    EXPECT_EQ(Named("CannotHear/Confirm/Label")->GetComponent<Text>()->text, "Fix it");
    TapOn("CannotHear/Confirm");
    RunSeconds(2);
    EXPECT_THAT(Traced(TraceKind::Host), Contains(HasSubstr("android.settings.SETTINGS")));
    EXPECT_FALSE(IsHelpShown());
    EXPECT_EQ(PelloQuibAnimatorStateController::instance->currentAnimationState,
              PelloState::UserGuide_Main_Idle);
}

TEST(Hub, TheButtonsReturnAfterAPropAlthoughADeadMicrophoneCutTheFirstGuideShort) {
    EnterHub();
    // Written only after EnterHub, which has just marked the guide complete: the hub is already in
    // the main guide when the stored flag says that the first guide never ended.
    Preferences::SetInt("FIRSTTIMEUSERGUIDECOMPLETE", 0);
    RunSeconds(1);
    TreasureChestController::instance->OnUserClickeOnTreasureChest();
    RunSeconds(1);
    ASSERT_EQ(Named("FeedButton")->LocalScale().x, 0);
    EXPECT_TRUE(RunUntil([] { return Named("FeedButton")->LocalScale().x > 0.9f; }, 20));
}

TEST(Hub, TheCloseButtonTakesThePanelWithIt) {
    ReachCannotHear();
    TapOn("CloseRecordingButton");
    EXPECT_FALSE(IsHelpShown());
}

TEST(Hub, ADeadMicrophoneThatWakesUpEndsThePanel) {
    // Fed input with no room noise is a microphone that exists but hears nothing, so the panel
    // comes up as it does without one. Noise of 0.05 then has to end it within 3 s, with no tap.
    Microphone::SetInput(Microphone::Input::Fed);
    Microphone::SetRoomNoise(0);
    ReachCannotHear();
    Microphone::SetRoomNoise(0.05f);
    RunSeconds(3);
    EXPECT_FALSE(IsHelpShown());
    EXPECT_THAT(Traced(TraceKind::Log), Contains("speak main"));
}

TEST(Hub, AChineseBuildListsThePhonesOnceAndGivesTheChestBack) {
    Host::TheProfile().metaData["UMENG_CHANNEL"] = "A001";
    ReachCannotHear();
    TapOn("CannotHear/Confirm");
    // The tap has already shown the list, and this second call must leave it at four rows, not
    // append them again.
    MicrophoneRequestPanelController::instance->DisplayHowToFixBackground();
    ASSERT_EQ(Named("Rows")->ChildCount(), 4);
    EXPECT_EQ(Named("Rows")->Child(1)->FindChild("DeviceType/Text")->GetComponent<Text>()->text,
              "VIVO");

    TapOn("FixAndroid/Confirm");
    EXPECT_TRUE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_FIRSTENTER));
    EXPECT_EQ(TreasureChestController::instance->Owner()->LocalScale(), Vec3(1.5f));
    RunSeconds(27);
    EXPECT_TRUE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MAIN));
    EXPECT_NE(TreasureChestController::instance->currentAnimatorState,
              TreasureChestAnimatorState::Opened);
}

TEST(Hub, ClosingLeadsOutOfAMicrophoneModeThatWasOpenedTwice) {
    EnterHub();
    // The second press finds the microphone mode already on. Were that mode remembered as the one
    // to go back to, closing would lead into it again instead of the main guide.
    for (int press = 0; press < 2; ++press) {
        CommonPanelController::instance->OnMicrophoneButtonClicked();
        RunSeconds(1.6f);
    }
    TapOn("CloseRecordingButton");
    EXPECT_TRUE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MAIN));
}

TEST(Hub, TheBucketHidesTheFaceOnlyWhileItsStateLasts) {
    EnterHub();
    const auto pello = PelloQuibAnimatorStateController::instance;
    const auto head = Named("pello/head")->GetComponent<Renderer>();
    // The triggers are set in this order with no frame between them, so the controller has to take
    // all three in turn to reach the bucket.
    for (const auto state : {PelloState::CommonStateDispatch, PelloState::TreasureChest_Prep,
                             PelloState::TreasureChest_WaterBucket}) {
        pello->SetTrigger(state);
    }
    RunSeconds(1);
    EXPECT_FALSE(head->IsEnabled());
    pello->SetTrigger(PelloState::UserGuide_Main_Idle);
    RunSeconds(0.3f);
    EXPECT_TRUE(head->IsEnabled());
}

TEST(Hub, BoatTalkIsMirroredAndStartsWithTheSecondLine) {
    EnterHub();
    const auto pello = PelloQuibAnimatorStateController::instance;
    pello->SetTrigger(PelloState::CommonStateDispatch);
    pello->SetTrigger(PelloState::Boat_Talk);
    RunSeconds(1);
    EXPECT_EQ(Named("pello")->LocalScale().x, -1);
    EXPECT_THAT(Traced(TraceKind::Sound), Contains(HasSubstr("00012_2")));
    const auto eye = Named("eye_L");
    // The direction of the eye's negative x axis in the world, where the pupil points. The
    // difference of two world points includes the mirroring by -1. With z above four times x, the
    // gaze is turned less than about 14 degrees to either side.
    const Vec3 gaze = eye->ToWorld(-kRight) - eye->Position();
    EXPECT_GT(gaze.z, 4 * std::abs(gaze.x)) << "the pupil faces front";
    RunSeconds(3);
    EXPECT_EQ(Named("pello")->LocalScale().x, 1);
}

TEST(Hub, PelloLooksDownAtTheMicrophoneButtonWhenHeAsksForIt) {
    EnterHub();
    PelloQuibAnimatorStateController::instance->SetTrigger(PelloState::UserGuide_Main_Microphone);
    RunSeconds(1);
    const auto eye = Named("eye_L");
    // Normalised, so that the bound is an angle whatever the eye's scale: -0.2 is about 11.5
    // degrees below level.
    EXPECT_LT(glm::normalize(eye->ToWorld(-kRight) - eye->Position()).y, -0.2f) << "the pupil";
}

TEST(Hub, ABoatStoppedInMidHopIsWholeForItsGuidedVoyage) {
    EnterHub();
    const auto icon = Named("Icons/Feed");
    const Vec3 deck = icon->LocalPosition();
    // Catches the icon above its deck, since a restart from rest would prove nothing. No frame is
    // run between the restart and the two checks, so the restart itself must put the icon back.
    ASSERT_TRUE(RunUntil([&] { return icon->LocalPosition().y > deck.y + 0.1f; }));
    FloatingBoatController::instance->RestartFloatFirstEnterUserGuide();
    EXPECT_EQ(icon->LocalPosition(), deck);
    EXPECT_EQ(icon->Child(0)->name, "Shadow");

    RunSeconds(8.5f);
    EXPECT_TRUE(Named("BoatMask") && Named("Finger"));
}

TEST(Hub, AnyStoredPushIndexGivesAPicture) {
    EnterHub();
    constexpr auto kKey = PushIconPanelController::lastPushIconIndexPlayerPrefsKey;
    // Values on both sides of the range. Adding one to INT_MAX would overflow, and a negative
    // number can stay negative under the remainder operator, so wrapping with % alone does not
    // cover them.
    for (const int stored : {3, -1, -7, INT_MAX}) {
        Preferences::SetInt(kKey, stored);
        PushIconPanelController::instance->StartPushingIcon();
        EXPECT_EQ(Preferences::GetInt(kKey), 0) << stored;
    }
}

TEST(Hub, TheSparkleTrailFollowsAHeldFingerFromItsSecondFrameOn) {
    EnterHub();
    const auto touch = Named("Touch");
    const auto trail = touch->GetComponent<Trail>();
    const auto sparkle = touch->GetComponent<Particles>();
    const auto camera = Camera::Main()->Owner();
    // Measured before any touch, as a touch moves this object: it is to hang at four fifths of its
    // starting distance from the camera.
    const float depth = glm::distance(touch->Position(), camera->Position()) * 0.8f;
    const auto isShown = [&] { return trail->IsEnabled() || sparkle->IsPlaying(); };
    const auto isUnder = [&](Vec2 finger) {
        // Projected back to the screen, the object must lie within one pixel of the finger, and
        // its depth within 1% of the expected one.
        const Vec3 seen = Camera::Main()->WorldToScreen(touch->Position());
        return glm::distance(Vec2(seen), finger) < 1 && std::abs(seen.z - depth) < 0.01f * depth;
    };

    const Vec2 first = Screen::Size() * Vec2(0.3f, 0.5f);
    Press(first);
    EXPECT_TRUE(isUnder(first));
    Release(first);
    EXPECT_FALSE(isShown()) << "a touch of one frame";

    const Vec2 second = Screen::Size() * Vec2(0.7f, 0.3f);
    // The object is placed one frame before it is shown. Shown at once, the trail could draw a
    // streak from where the last touch left it.
    Press(first);
    EXPECT_FALSE(isShown());
    Slide(second);
    EXPECT_TRUE(trail->IsEnabled() && sparkle->IsPlaying());
    EXPECT_TRUE(isUnder(second));
    Release(second);
    EXPECT_FALSE(isShown());
}

// The pool's sheet stops short of the stones nearest the camera, where the painted picture has no
// water and the sheet would be wholly clear, so that they are not drawn again in every frame. The
// whole sheet would show nothing more.
void ExpectTheSheetReachesAllOfThePaintedWater(int width, int height) {
    Screen::SetSize(width, height);
    EnterHub();
    const auto sheet = Named("Water/Surface");
    const Vec3 place = sheet->LocalPosition(), scale = sheet->LocalScale();
    // A sheet at full scale would make the two pictures below the same and the comparison empty.
    EXPECT_LT(scale.z, 1) << "the sheet is drawn whole";
    for (int frame = 0; frame < 3; ++frame) {
        RunSeconds(0.4f);
        const Image shot = CaptureScreen();
        // No frame is run between the two captures, so the water stands still and only the extent
        // of the sheet differs.
        sheet->SetLocalPosition(Vec3(0));
        sheet->SetLocalScale(Vec3(1));
        const Image whole = CaptureScreen();
        // Put back for the next round, which would otherwise compare the whole sheet with itself.
        sheet->SetLocalPosition(place);
        sheet->SetLocalScale(scale);
        // Triangles cut otherwise may round a pixel the other way; a sheet cut short of the water
        // would leave a band of them unlike.
        EXPECT_LE(PixelsUnlike(shot, whole, 6), 2);
    }
}

TEST(Hub, ThePoolsSheetReachesAllOfThePaintedWaterOnATallScreen) {
    ExpectTheSheetReachesAllOfThePaintedWater(180, 400);
}

TEST(Hub, ThePoolsSheetReachesAllOfThePaintedWaterOnAWideScreen) {
    ExpectTheSheetReachesAllOfThePaintedWater(240, 320);
}

TEST(Hub, ATallScreenSeesMoreAndHasItsOwnButtonHeights) {
    Screen::SetSize(720, 1280);
    EnterHub();
    EXPECT_NEAR(Camera::Main()->fieldOfView, 49.33f, 0.01f);
    EXPECT_EQ(Named("MicrophoneButton")->GetComponent<RectTransform>()->AnchoredPosition().y, 173);
    EXPECT_EQ(Named("LabButton")->GetComponent<RectTransform>()->AnchoredPosition().y, -10);
}

// A window made narrower or wider while the first run asks for the microphone: the valley behind
// the panel covers the screen at its new size, as at a start at that size, and shows no more.
TEST(Hub, TheValleyBehindTheMicrophoneRequestCoversAWindowThatChangesSize) {
    // Starts the world without EnterHub, whose stored progress would skip the request that this
    // test needs.
    Screen::SetSize(750, 1000);
    Application::UsePackage(Application::DefaultPackageFolder());
    Host::Install();
    World::Start();
    ASSERT_TRUE(RunUntil([] { return Named("Request/Valley") != nullptr; }, 100));
    RunFrames(2);
    const auto screen = Named("Request")->GetComponent<RectTransform>();
    const auto valley = Named("Request/Valley");
    const struct {
        int width, height;
    } sizes[] = {{540, 1200}, {750, 1000}, {720, 1280}, {900, 1340}, {180, 400}};
    for (const auto [width, height] : sizes) {
        Screen::SetSize(width, height);
        RunFrames(2); // The canvas takes the new size after the frame's own work.
        const Vec2 shown = valley->GetComponent<RectTransform>()->Size() * valley->LocalScale().x;
        // How many times the valley spans the screen along each axis. A valley of 1500 by 1000 on
        // a screen of 750 by 1000 would give (2, 1). The smaller must be 1: one axis fits exactly
        // and no more is cut off than needed.
        const Vec2 cover = shown / screen->Size();
        EXPECT_NEAR(std::min(cover.x, cover.y), 1, 1e-3f) << width << "x" << height;
        EXPECT_GE(std::max(cover.x, cover.y), 1 - 1e-3f) << width << "x" << height;
    }
}

/// A way out of microphone mode, taken while the "cannot hear" panel shows, unless it leaves the
/// hub: the panel covers the boat.
struct WayOut {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    void (*take)();
    bool isChinese = false;
    bool leavesTheHub = false;
};
// GoogleTest finds this through the namespace of WayOut and uses it in its messages, where the raw
// bytes of the struct would stand otherwise.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

void PressBack() {
    // Down and up get a frame each, so that the game sees a press and then a release, not both at
    // once.
    Input::FeedKeyDown(Key::Escape);
    RunFrames(1);
    Input::FeedKeyUp(Key::Escape);
    RunFrames(1);
}

void TapTheBoat() {
    const auto boat = Named("FloatingBoat/Boat");
    Tap(Vec2(Camera::Main()->WorldToScreen(boat->ToWorld(Vec3(0, 0.4f, 0)))));
}

/// On a sound card whose microphone hears only silence.
class MicrophoneMode : public FileSoundCard, public testing::WithParamInterface<WayOut> {
protected:
    void ReachHub(bool isChinese = false) {
        ASSERT_TRUE(PlugIn(std::vector<float>(44100)));
        Microphone::SetInput(Microphone::Input::Device);
        if (isChinese) {
            Host::TheProfile().metaData["UMENG_CHANNEL"] = "A001";
            Application::Facts().systemLanguage = "zh";
        }
        EnterHub();
        // Entering must open no capture of its own, or the count of 1 awaited in Enter would prove
        // nothing.
        EXPECT_EQ(Listening(), 0);
    }

    void Enter(bool isChinese = false) {
        ReachHub(isChinese);
        TapOn("MicrophoneButton");
        ASSERT_TRUE(RunUntil([] { return Listening() == 1; }, 10));
    }
};

TEST_P(MicrophoneMode, EndsListeningWhicheverWayItIsLeftAndARestoredWindowDoesNotListenAgain) {
    const WayOut& way = GetParam();
    Enter(way.isChinese);
    if (!way.leavesTheHub) ASSERT_TRUE(RunUntil(IsHelpShown, 10));
    // The music may have been logged as restarting before this point, so only the increase counts.
    const int musicBefore = Count(TraceKind::Log, kMusicBack);
    way.take();
    if (way.leavesTheHub) {
        EXPECT_TRUE(SceneLoader::IsLeaving());
    } else {
        EXPECT_FALSE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MIC));
    }
    EXPECT_EQ(Listening(), 0);
    EXPECT_FALSE(Microphone::IsRecording());
    // The microphone goes away, and the music comes back, once; not at all when the hub goes.
    const int once = way.leavesTheHub ? 0 : 1;
    EXPECT_EQ(Count(TraceKind::Sound, kGoingAway), once);
    EXPECT_EQ(Count(TraceKind::Log, kMusicBack) - musicBefore, once);

    // Restoring a window reopens a microphone that was in use when it was minimised. Here none
    // was, so none may open.
    App::SetMinimised(true);
    App::SetMinimised(false);
    RunSeconds(1);
    EXPECT_EQ(Listening(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hub, MicrophoneMode,
    testing::Values(WayOut{"CloseButton", [] { TapOn("CloseRecordingButton"); }},
                    WayOut{"BackKey", PressBack},
                    WayOut{"FixIt", [] { TapOn("CannotHear/Confirm"); }},
                    WayOut{"HowToFix",
                           [] {
                               TapOn("CannotHear/Confirm");
                               ASSERT_TRUE(Named("FixAndroid")->IsActive());
                               TapOn("FixAndroid/Confirm");
                           },
                           true},
                    WayOut{"Boat", TapTheBoat, false, true}),
    [](const testing::TestParamInfo<WayOut>& info) { return info.param.name; });

TEST_F(MicrophoneMode, AMinimisedWindowLetsGoOfTheMicrophoneUntilItIsRestored) {
    Enter();
    // The count is read straight after each call, with no frame run in between, so letting go and
    // taking up again must happen within SetMinimised.
    App::SetMinimised(true);
    EXPECT_EQ(Listening(), 0);
    App::SetMinimised(false);
    EXPECT_EQ(Listening(), 1);
    TapOn("CloseRecordingButton");
    EXPECT_EQ(Listening(), 0);
}

// No touch reaches the buttons in the main guide's first second, while the activity buttons bubble
// in; the back key presses them as a click does, whatever shows.
TEST_F(MicrophoneMode, ItsButtonsDoNothingInTheFirstSecondOfAGuide) {
    ReachHub();
    TapOn("MicrophoneButton");
    RunSeconds(0.5f);
    // Half a second into the microphone guide the back key must be ignored. Once listening has
    // begun, the same key closes the mode.
    PressBack();
    EXPECT_TRUE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MIC));
    ASSERT_TRUE(RunUntil([] { return Listening() == 1; }, 10));
    PressBack();
    ASSERT_TRUE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MAIN));

    RunSeconds(0.5f);
    // Calls the button itself, as a touch would not arrive this early. The click must be dropped
    // and not kept for later: four seconds on, nothing listens.
    Named("MicrophoneButton")->GetComponent<Button>()->Click();
    RunSeconds(4);
    EXPECT_TRUE(UserGuideController::IsIn(UserGuideMode::USERGUIDE_MAIN));
    EXPECT_EQ(Listening(), 0);
    TapOn("MicrophoneButton");
    EXPECT_TRUE(RunUntil([] { return Listening() == 1; }, 10)) << "nor later";
}

} // namespace
