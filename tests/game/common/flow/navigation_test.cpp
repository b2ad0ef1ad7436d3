// The real managers, cover and loading screen, between bare stand-ins for the five scenes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/common/flow/control_uv.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/loading_screen.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/flow/show_next_scene.h"
#include "game/common/tween/krell_tween_base.h"
#include "product/adverts/banner_ad.h"
#include "support/fake_java_bridge.h"
#include "support/pictures.h"
#include "support/sound.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using Zandrel::Product::BannerAD;
using Tour = std::vector<SceneName>;

constexpr auto kFeed = SceneName::喂食场景, kDress = SceneName::换装场景,
               kPlant = SceneName::种花场景, kLab = SceneName::魔法实验室, kHub = SceneName::主场景;

// Counts the lines that contain the text, not how often it occurs in them.
int CountIn(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; });
}

// Every test starts in the hub with its cover and managers running. The scenes differ in name
// alone, except that feeding also has the objects that count its visits and play time.
class Navigation : public testing::Test {
protected:
    // The scenes must be registered before the hub loads. The bridge member is built before this
    // body runs, so it is in place for whatever the managers report as they start.
    Navigation() {
        AddScene(kHub, "");
        AddScene(kFeed, R"(, {"name": "Master", "components": ["MasterManager"]},
                           {"name": "Playtime", "components": ["ScenePlaytimeCounter"]})");
        for (const SceneName scene : {kDress, kPlant, kLab}) AddScene(scene, "");
        SceneManager::Load(EnumName(kHub));
        RunSeconds(1);
        SceneLoader::isEnterMainSceneFromFrame = false;
    }

    // The red camera background is what sceneShare looks for later. The text in more continues the
    // list of objects, so it is either empty or begins with a comma.
    static void AddScene(SceneName scene, const std::string& more) {
        const std::string json = R"({"objects": [
            {"name": "Managers", "from": "common/managers.template.json"},
            {"name": "SceneLoader", "from": "common/scene_loader.template.json"},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 1, 4], "rotation": [0, 180, 0],
             "components": [{"type": "Camera", "background": "#ff0000"}]})" +
                                 more + "]}";
        // The text is captured by value because the scene is read long after this function has
        // returned.
        SceneManager::Add(EnumName(scene), {"stand-in.scene.json", "", [json] { return json; }});
    }

    static void RunUntilActive(const std::string& scene) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return SceneManager::ActiveScene() == scene; }, 5)) << scene;
    }

    /// Waits out a scene change, and the opening of the cover.
    static SceneName Arrive() {
        // Waiting for the loading scene first keeps the old scene, still active behind the closing
        // cover, from being taken for the destination.
        RunUntilActive("orvo-loading");
        RunUntil([] { return SceneManager::ActiveScene() != "orvo-loading"; });
        RunSeconds(1);
        return ParseEnum<SceneName>(SceneManager::ActiveScene()).value();
    }

    // Enters an activity as the hub does. Off the tour, the chosen activity is struck from the
    // list first, so that the tour will not lead to it again.
    static SceneName PickInHub(SceneName activity, bool isOnTour) {
        tour->SetIsGuideState(isOnTour);
        if (!isOnTour) tour->RemoveGivenSceneName(activity);
        loader->StartRoutine(SceneLoader::LoadSceneByNameCoroutine(EnumName(activity), true));
        return Arrive();
    }

    /// Plays for a while and ends the activity; what loads must be what was announced.
    static SceneName Finish(float seconds) {
        RunSeconds(seconds);
        // Must be read before leaving, since leaving moves the tour on and the answer would then
        // be one activity too far.
        const SceneName announced = tour->GetNextSceneName();
        loader->GotoTheMainScene();
        EXPECT_EQ(Arrive(), announced);
        return announced;
    }

    // Unlike Finish, this ends in the hub whatever the tour announces, though it can still move
    // the tour's position.
    static void GoBack() {
        loader->GotoMainScene();
        EXPECT_EQ(Arrive(), kHub);
    }

    // These refer to the static variables themselves, so they follow whichever manager is
    // registered at the moment.
    static inline auto& loader = SceneLoader::instance;
    static inline auto& tour = MorrowPushManager::instance;
    FakeJavaBridge host;
};

TEST_F(Navigation, CoverShutsThenTheComingActivityShowsThenTheCoverOpens) {
    Screen::SetSize(90, 200);
    // The share of the screen where the red background shows through, with a little room for
    // rounding in the colours.
    const auto sceneShare = [] {
        const Image screen = CaptureScreen();
        const auto isScene = [](auto pixel) { return pixel.r > 250 && pixel.g < 5; };
        return std::ranges::count_if(screen.Pixels(), isScene) / float(screen.Pixels().size());
    };
    const auto music = Spawn<AudioSource>();
    music->SetClip(Tone(440, 10));
    music->Play();

    loader->GotoDressScene();
    // At 0.45 s the banner is up and the music still plays; by 0.53 s the music has stopped while
    // the cover hides less than 1% of the scene. At 0.98 s between 5% and 45% of it is left.
    RunSeconds(0.45f);
    EXPECT_TRUE(BannerAD::IsShown);
    EXPECT_TRUE(music->IsPlaying());
    RunSeconds(0.08f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_GT(sceneShare(), 0.99f);
    RunSeconds(0.45f);
    EXPECT_NEAR(sceneShare(), 0.25f, 0.2f);
    RunUntil([] { return !SceneObject::FindOfType<ControlUV>()->isPlaying; });
    EXPECT_EQ(sceneShare(), 0);

    // A pixel near the corner of the shut cover, compared again once the loading scene has taken
    // over; a frame without the cover would change it.
    const Pixel shut = CaptureScreen().At(10, 10);
    RunUntilActive("orvo-loading");
    EXPECT_NEAR(CaptureScreen().At(10, 10).b, shut.b, 8) << "no flash between the scenes";
    RunSeconds(1);
    // All five toys are looked up, so a second one left visible beside the right one fails too.
    for (const std::string toy : {"Hub", "Feed", "Plant", "Dress", "Lab"}) {
        EXPECT_EQ(SceneObject::Find("/" + toy) != nullptr, toy == "Dress") << toy;
        EXPECT_EQ(SceneObject::Find(toy + "Shadow") != nullptr, toy == "Dress") << toy;
    }
    const auto toy = SceneObject::Find("/Dress");
    EXPECT_EQ(toy->GetComponent<Krell::Tween::KrellTweenBase>()->duration, 3.13f);
    EXPECT_NEAR(toy->LocalScale().x, 1, 0.05f);

    // The new scene starts behind an almost shut cover, which is fully open 0.7 s later.
    RunUntilActive("换装场景");
    EXPECT_LT(sceneShare(), 0.1f);
    RunSeconds(0.7f);
    EXPECT_EQ(sceneShare(), 1);
}

TEST_F(Navigation, TheCoverLeavesUnpaintedOnlyWhatItsHoleShowsClearAndPaintsItsPlainPartPlainly) {
    Screen::SetSize(180, 320);
    loader->GotoDressScene();
    const auto cover = ControlUV::Instance();
    RunUntil([&] { return cover->isPlaying; });
    const auto sheet = SceneObject::Find("Sheet")->GetComponent<SpriteImage>();
    // Half the screen's sides, in shares of the sheet's.
    const Vec2 seen = RectTransform::Of(SceneObject::Find("Cover"))->Size() /
                      RectTransform::Of(sheet->Owner())->Size() / 2.0f;
    // These count the frames in which each comparison had something to compare. Without the limits
    // at the end, the test would pass even if the cover never set a hole or a plain part.
    int holed = 0, unpainted = 0, hiding = 0, plain = 0;
    // The frame limit keeps a cover that never stops from hanging the test.
    for (int frame = 0; cover->isPlaying && frame < 200; ++frame) {
        RunFrames(1);
        const Rect hole = sheet->hole;
        if (hole.width <= 0 || hole.height <= 0) continue;
        ++holed;
        // Counts a frame if the hole contains the whole screen, which is centred on the sheet. If
        // the screen takes half the sheet's width, seen.x is 0.25 and the hole must reach from
        // 0.25 to 0.75.
        unpainted += hole.x <= 0.5f - seen.x && hole.y <= 0.5f - seen.y &&
                     hole.x + hole.width >= 0.5f + seen.x && hole.y + hole.height >= 0.5f + seen.y;
        const Image shot = CaptureScreen();
        if (const auto shows = cover->camerasShow) {
            // Beyond where the cameras are said to show, nothing that they draw shows.
            ++hiding;
            // With the cameras off, what is left is the cover alone, so a pixel that differs
            // between the two shots shows something a camera drew. They are switched on again
            // before the next shot is taken.
            const auto cameras = Camera::All();
            for (const auto& camera : cameras) camera->SetEnabled(false);
            const Image hidden = CaptureScreen();
            for (const auto& camera : cameras) camera->SetEnabled(true);
            int seen = 0;
            for (int y = 0; y < shot.Height(); ++y) {
                for (int x = 0; x < shot.Width(); ++x) {
                    // The right and far edges are exclusive: a rectangle at 10 with width 5 holds
                    // the pixels 10 to 14.
                    const bool isWithin = x >= shows->x && x < shows->x + shows->width &&
                                          y >= shows->y && y < shows->y + shows->height;
                    seen += !isWithin && shot.At(x, y) != hidden.At(x, y);
                }
            }
            EXPECT_EQ(seen, 0) << "at the tiling " << cover->Size;
        }
        // The same frame is drawn again without a hole; no time passes between the shots, so the
        // hole is their only difference. It is put back because the comparison of the detail below
        // needs it unchanged.
        sheet->hole = {};
        const Image whole = CaptureScreen();
        sheet->hole = hole;
        // Triangles cut otherwise may round a pixel on the rim's sharp edge the other way; a hole
        // cut into the rim would change a band of them.
        EXPECT_LE(PixelsUnlike(shot, whole, 6), 2) << "at the tiling " << cover->Size;

        // Beyond its detail the sheet is painted by a plainer shader, and looks the same, but for
        // the rounding of the spots' sharp edges.
        const Rect detailed = sheet->detailed;
        // Counts a frame if the detailed part begins inside the screen, so that some plainly
        // painted part can be seen.
        plain += detailed.x > 0.5f - seen.x || detailed.y > 0.5f - seen.y;
        // An empty rectangle has the whole sheet painted in detail.
        sheet->detailed = {};
        const Image detailedWhole = CaptureScreen();
        sheet->detailed = detailed;
        EXPECT_LE(PixelsUnlike(shot, detailedWhole, 6), 2) << "at the tiling " << cover->Size;
    }
    // The hole lies wholly off the screen at first, and then round Pello's head until it shuts.
    EXPECT_GT(unpainted, 0);
    EXPECT_GT(hiding, 10);
    // Frames in which the hole was smaller than the screen, so that its rim could be seen.
    EXPECT_GT(holed - unpainted, 20);
    EXPECT_GT(plain, 20);
}

TEST_F(Navigation, ChangeWaitsForAnOpeningCover) {
    loader->GotoFeedScene();
    RunSeconds(0.4f);
    // Starts the opening while the cover is closing for the change; the requested scene must still
    // arrive.
    ControlUV::Instance()->StartAnima(UVAnimaType::Out);
    EXPECT_EQ(Arrive(), kFeed);
}

TEST_F(Navigation, FirstRequestWinsAndMovesTheTourOnce) {
    PickInHub(kFeed, true);
    // The first call decides: the hub is reached although later calls ask for the tour's next
    // scene and for dressing. The position goes from 0 to 1 once, not once for each call.
    loader->GotoMainScene();
    loader->GotoMainScene();
    RunSeconds(0.2f);
    loader->GotoTheMainScene();
    loader->GotoDressScene();
    EXPECT_EQ(Arrive(), kHub);
    EXPECT_EQ(tour->CurrentGuideName(), kPlant);
    EXPECT_EQ(SceneLoader::currentGuideId, 1);
}

TEST_F(Navigation, ChangeIsImmediateWithoutACover) {
    DestroyNow(ControlUV::Instance());
    loader->GotoFeedScene();
    // This is too short for the cover's closing and the loading scene is already active, so
    // nothing waited for a cover.
    RunSeconds(0.6f);
    EXPECT_EQ(SceneManager::ActiveScene(), "orvo-loading");
    EXPECT_EQ(CountIn(Traced(TraceKind::Log), "MC is null"), 1);
}

TEST_F(Navigation, TourVisitsEveryActivityThenRestartsByPlayTime) {
    EXPECT_EQ(PickInHub(kFeed, true), kFeed);
    EXPECT_EQ(Finish(10), kPlant);
    EXPECT_EQ(Finish(6), kLab);
    EXPECT_EQ(Finish(8), kDress);
    // Checked before the last activity ends, to show that the report belongs to the end of the
    // round and not to each stop.
    EXPECT_EQ(CountIn(host.Trace(), "tavrim041"), 0);
    EXPECT_EQ(Finish(12), kFeed);
    EXPECT_EQ(CountIn(host.Trace(), "tavrim041"), 1);
    EXPECT_EQ(CountIn(Traced(TraceKind::Error), "---------4  ******  5"), 1);
    // The first round went feeding, planting, laboratory, dressing. In the new one feeding is
    // followed by dressing, laboratory and planting, played for 12, 8 and 6 seconds: the longest
    // first. The hub stays the last entry.
    EXPECT_EQ(tour->guideSceneList, (Tour{kFeed, kDress, kLab, kPlant, kHub}));
    EXPECT_EQ(Finish(1), kDress);
}

TEST_F(Navigation, ChoiceOffTheTourIsStruckFromItAndTheTourStartsAfterwards) {
    PickInHub(kLab, false);
    EXPECT_EQ(tour->guideSceneList, (Tour{kFeed, kPlant, kDress, kHub}));
    // The laboratory was visited off the tour, so the position has not moved and the tour begins
    // with its first entry.
    EXPECT_EQ(Finish(1), kFeed);
    EXPECT_EQ(Finish(1), kPlant);
    // An entry that the tour has already passed stays in the list, because removing it would shift
    // the entries still to come under the current position.
    tour->RemoveGivenSceneName(kFeed);
    EXPECT_EQ(tour->guideSceneList.size(), 4u) << "feeding is behind us";
}

TEST_F(Navigation, PositionThatDriftedPastTheTourLeadsToTheFavourite) {
    PickInHub(kFeed, true);
    for (const float seconds : {2, 9, 4}) Finish(seconds);
    for (int press = 0; press < 4; ++press) GoBack();
    // Three finished activities bring the position to 3 and the returns leave it at 4, the hub's
    // entry. CurrentGuideName then answers with an activity all the same.
    EXPECT_EQ(SceneLoader::currentGuideId, 4);
    EXPECT_EQ(PickInHub(tour->CurrentGuideName(), true), kDress);
    EXPECT_EQ(Finish(1), kPlant);
}

TEST_F(Navigation, EntryByBoatBooksItsOwnTimeAndLeavesTheTourAlone) {
    // A long stay in the hub first, which must not be booked on the activity entered next.
    RunSeconds(30);
    loader->GotoMagicLabScene();
    Arrive();
    EXPECT_FALSE(tour->isClickInGuideState);
    Finish(5);
    // The 5 s of play and the change of scene around it come to about 7.5 s; the 30 s in the hub
    // are not among them.
    EXPECT_NEAR(tour->magicSceneState->RecordTime->TotalTime(), 7.5f, 0.5f);
    EXPECT_EQ(tour->eatSceneState->RecordTime->TotalTime(), 0);
}

TEST_F(Navigation, EveryFeedingVisitIsReportedAndBooked) {
    GlobalGameState::SetClickOnFloatingBoatCount(1);
    loader->GotoFeedScene();
    Arrive();
    RunSeconds(8.6f); // With the two covers and the wait, just over 11 s.
    GoBack();
    EXPECT_FALSE(BannerAD::IsShown);
    EXPECT_EQ(CountIn(Traced(TraceKind::Log), "ShowPicADPlane"), 1);
    Preferences::Reload();
    // Just over 11 s make 6 whole rounds of feeding.
    EXPECT_EQ(Preferences::GetString("SCENEPLAYTIMEKEY"), "6|0|0|0");
    EXPECT_EQ(Preferences::GetString("SUBSCENEENTERCOUNTKEY"), "1|0|0|0");

    GlobalGameState::SetClickOnFloatingBoatCount(2);
    loader->GotoFeedScene();
    Arrive();
    GoBack();
    // Totals over both visits, as the bridge's trace is not emptied between them. The middle event
    // occurs once in all.
    EXPECT_EQ(CountIn(host.Trace(), "tavrim037"), 2);
    EXPECT_EQ(CountIn(host.Trace(), "tavrim013"), 1);
    EXPECT_EQ(CountIn(host.Trace(), "tavrim014"), 2);
}

TEST_F(Navigation, PushWaitStandsStillWithGameTime) {
    tour->SetWaitTime(2);
    tour->SetBeginCountTime(true);
    // 1.9 of the 2 seconds pass, the second at scale 0 adds nothing, and the last 0.2 s carry the
    // count over the limit.
    RunSeconds(1.9f);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_FALSE(tour->isGuidePushState);
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_TRUE(tour->isGuidePushState);
}

TEST_F(Navigation, NextPicturePopsUpOverTheExitPointAndBobs) {
    const auto picture = SceneObject::Find("NextPicture")->GetComponent<SpriteImage>();
    const auto viewer = SceneObject::Find("NextCamera")->GetComponent<Camera>();
    // The exit is projected by the main camera and the picture by its own, so the two are compared
    // as screen points, to within one pixel.
    const Vec2 exit = Camera::Main()->WorldToScreen(SceneObject::Find("PlantExit")->Position());
    ShowNextScene::INS->ShowNextImage(kPlant, kLab);
    RunSeconds(0.1f);
    EXPECT_LT(glm::distance(Vec2(viewer->WorldToScreen(picture->Owner()->Position())), exit), 1);
    EXPECT_EQ(picture->sprite, Assets::Load<Texture>("common/activities/lab.png"));
    // Taken right after the picture appears, as the height from which the bobbing is measured.
    const float rest = picture->GetRectTransform()->AnchoredPosition().y;
    RunSeconds(1);
    EXPECT_NEAR(picture->GetRectTransform()->AnchoredPosition().y, rest + 10, 0.5f);
    EXPECT_EQ(picture->Owner()->LocalScale(), Vec3(1));

    ShowNextScene::INS->ShowNextImage(kPlant, SceneName::None);
    RunSeconds(0.25f);
    EXPECT_EQ(picture->Owner()->LocalScale(), Vec3(0));

    loader->GotoMainScene();
    // Asked for while the scene is already being left; the same picture object is still there in
    // the hub and must be hidden.
    ShowNextScene::INS->ShowNextImage(kPlant, kLab);
    Arrive();
    EXPECT_EQ(picture->Owner()->LocalScale(), Vec3(0)) << "it must not follow into the hub";
}

TEST(SceneLoader, LeavesForTheHubWithoutAnyManagers) {
    FakeJavaBridge host;
    SceneLoader::isEnterMainSceneFromFrame = false;
    Spawn<SceneLoader>()->GotoMainScene();
    SceneLoader::SaveData(kFeed);
    SceneLoader::RecordTime(kFeed);
    // Saving and recording without managers must neither throw nor add a second such error.
    EXPECT_EQ(CountIn(Traced(TraceKind::Error), "is null"), 1);
    EXPECT_THROW(SceneLoader::LoadSceneByName("nowhere", true), ArgumentError);
}

TEST(MaskAnimation, ZoomsAwayWhileTimeStandsStillAndShrinksToItsPlainColour) {
    const auto root = Build(R"({"components": [
        {"type": "MaskAnimation", "canvas": "Canvas", "mask": "Mask", "zoomOnStart": true}],
        "children": [{"name": "Canvas", "components": ["Canvas"], "children": [
          {"name": "Mask", "components": [{"type": "SpriteImage", "sprite": "common/ui/ok.png"}]}]}]})");
    const auto mask = root->FindDescendant("Mask");
    // The zoom has to run on real time, as game time stands still here; 0.9 s are enough for it to
    // end and switch the mask off.
    Time::SetScale(0);
    RunSeconds(0.9f);
    EXPECT_FALSE(mask->IsActive());

    Time::SetScale(1);
    root->GetComponent<MaskAnimation>()->Shrink();
    RunSeconds(1.1f);
    EXPECT_TRUE(mask->IsActive());
    EXPECT_EQ(mask->LocalScale(), Vec3(0.08f));
    // Without a sprite the image is a plain area of its colour.
    EXPECT_EQ(mask->GetComponent<SpriteImage>()->sprite, nullptr);
}

} // namespace
} // namespace Vodevez3::Common
