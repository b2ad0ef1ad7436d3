/*
 * Tests a set of small, separate helpers: parsing, delayed calls, screen sizes and scaling,
 * sorting, pointer hits, scene objects, a debug display and an editable mesh. Each test spawns the
 * components it needs, runs a few frames and then looks at their state, the traced errors or the
 * captured screen. Several set the screen size or the time scale first, because the results depend
 * on them.
 */
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/common/helpers/behaviour_extension.h"
#include "game/common/helpers/common_functions.h"
#include "game/common/helpers/debug_aids.h"
#include "game/common/helpers/nav_mesh_object.h"
#include "game/common/helpers/scene_helpers.h"
#include "game/common/helpers/screen_helper.h"
#include "game/common/helpers/screen_scaling.h"
#include "game/common/helpers/sort_list_manager.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(CommonFunctions, ParsesColoursAndNumbers) {
    // The prefixes are dropped and the last two digits are alpha: hexadecimal 76 is 118.
    for (const char* text : {"FF000076", "#ff000076", "#0XFF000076"}) {
        EXPECT_EQ(CommonFunctions::HexToColor(text), (Color{1, 0, 0, 118 / 255.0f})) << text;
    }
    // Alpha is required, so six digits are refused.
    EXPECT_THAT([] { CommonFunctions::HexToColor("FFFFFF"); },
                testing::ThrowsMessage<Error>("FFFFFF is not a valid color string."));
    EXPECT_ANY_THROW(CommonFunctions::HexToColor("FFFFFFZZ"));
    EXPECT_THAT(CommonFunctions::ParseStringList({"7", "-2"}), ElementsAre(7, -2));
    EXPECT_ANY_THROW(CommonFunctions::ParseStringList({"7", "x"}));
}

TEST(CommonFunctions, AResourceAppearsActiveAndOutOfSight) {
    const auto object = CommonFunctions::InstantiateResourceAtDefaultPosition("Pooled/Bubble");
    RunFrames(1);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(object->Position(), Vec3(0, 100, 0));
    EXPECT_EQ(object->Rotation(), kNoRotation);
    // The new object is the only root, so no template is left behind in the scene.
    EXPECT_THAT(SceneObject::Roots(), ElementsAre(object));

    EXPECT_FALSE(CommonFunctions::InstantiateResourceAtDefaultPosition("None"));
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("Cannot instantaite a null object: None"));
}

TEST(InvokeWaitForSeconds, CountsGameTimeAndEndsWithItsObject) {
    const auto owner = Spawn<Test1>();
    std::vector<int> calls;
    for (const int seconds : {0, 1, 2}) {
        const auto note = [&, seconds] { calls.push_back(seconds); };
        BehaviourExtension::InvokeWaitForSeconds(owner, note, static_cast<float>(seconds));
    }
    // A missing callback is accepted and does nothing.
    BehaviourExtension::InvokeWaitForSeconds(owner, nullptr, 0);
    // Even a wait of zero seconds does not call back from within InvokeWaitForSeconds itself.
    EXPECT_THAT(calls, testing::IsEmpty());
    Time::SetScale(0);
    RunSeconds(3);
    // With game time stopped the zero wait still ends, while the waits of 1 and 2 seconds stand
    // still.
    EXPECT_THAT(calls, ElementsAre(0));
    Time::SetScale(1);
    RunSeconds(1.5f);
    // After 1.5 s the second call has been made; switching the object off cancels the third, which
    // had half a second to go.
    owner->Owner()->SetActive(false);
    RunSeconds(3);
    EXPECT_THAT(calls, ElementsAre(0, 1));
}

TEST(ScreenHelper, KnowsTheVeryTallScreens) {
    // Height divided by width decides: 2400 gives 2.22, 2440 gives 2.26 and 2520 gives 2.33. The
    // two ranges overlap, so 2440 belongs to both, while 2.17 and 2.37 lie outside.
    for (const auto& [height, isOpp, isBig] : {std::tuple(2340, false, false),
                                               {2400, true, false},
                                               {2440, true, true},
                                               {2520, false, true},
                                               {2560, false, false}}) {
        Screen::SetSize(1080, height);
        EXPECT_EQ(ScreenHelper::IsOppSize(), isOpp) << height;
        EXPECT_EQ(ScreenHelper::IsOppBigSize(), isBig) << height;
        EXPECT_EQ(ScreenHelper::IsInRange(), isOpp || isBig) << height;
    }
}

TEST(ScreenScaling, ANarrowScreenWidensTheViewAndShrinksTheInterface) {
    // The aspect is 384 / 1024 = 0.375, half of the ideal 3 / 4. The field of view doubles from 30
    // to 60 degrees and the interface scale halves to 0.5.
    Screen::SetSize(384, 1024);
    const auto eye = Build(R"({"tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 30}, "CameraScaleToAspect",
        {"type": "CameraScaleToAspectController", "idealAspect": [3, 4]}]})");
    const auto canvas = Build(R"({"components": ["Canvas", "UIScaleAdapter"]})");
    // A second controller without an ideal aspect, which has to report the error expected below.
    Spawn<CameraScaleToAspectController>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(eye->GetComponent<Camera>()->fieldOfView, 60);
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("please set the idealAspect correctly!"));
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor, 0.5f);
}

TEST(SortListManager, ListsWhatIsBetweenTheEdgesFromLeftToRight) {
    // Names each object after its x, so that the expected ones can be found by name.
    static constexpr auto At = [](float x) {
        const auto object = SceneObject::Create(fmt::format("{}", x));
        object->SetPosition({x, 0, 0});
        return object;
    };
    // The left edge has the larger x, so left to right means falling x. Of -1, 5, 3 and 4, the 5
    // lies outside and the 4 lies on the edge, which does not count as between; 3 and -1 remain.
    struct Row : Component, IItemRow, IRowWindow {
        SortListManager::Objects RowItems() const override { return {At(-1), At(5), At(3), At(4)}; }
        Ref<SceneObject> LeftEdge() const override { return At(4); }
        Ref<SceneObject> RightEdge() const override { return At(-2); }
    };
    Spawn<SortListManager>()->Owner()->AddComponent<Row>();
    RunFrames(1);
    EXPECT_THAT(SortListManager::Instance()->Shake(),
                ElementsAre(SceneObject::Find("3"), SceneObject::Find("-1")));
}

TEST(RaycastManager, TellsTheObjectUnderThePointer) {
    struct Target : Component, IRaycastReact {
        void OnMouseDown(Vec3) override {}
        void OnMouseUp(Vec3) override {}
        void OnMouseDrag(Vec3) override {}
        void OnMouseMove(Vec3 position) override { moves.push_back(position); }
        std::vector<Vec3> moves;
    };
    Screen::SetSize(400, 400);
    const auto target = Build(R"({"components": ["Camera", {"type": "RaycastManager", "cam": "."}],
        "children": [{"position": [0, 0, 5], "components": ["BoxCollider"]}]})")
                            ->Child(0)
                            ->AddComponent<Target>();
    // The first point is next to the centre, where the box is; the second misses it and must add
    // no move.
    Slide({201, 200});
    Slide({5, 5});
    EXPECT_THAT(target->moves, ElementsAre(Vec3(201, 200, 0)));
}

TEST(SceneHelpers, TheChineseHintHidesElsewhereAndOnlyTheFirstKeeperLives) {
    // The keeper of the first round is still alive in the second, so the new one has to give way.
    // That is why isFirst serves for both the language and the keeper.
    for (const char* language : {"zh_CN", "zh_TW"}) {
        Application::Facts().systemLanguage = language;
        const auto hint = Spawn<TixiAutoHide>();
        const auto keeper = Spawn<UnDestroyInScene>();
        RunFrames(1);
        const bool isFirst = language == std::string_view("zh_CN");
        EXPECT_EQ(hint->Owner()->IsActive(), isFirst);
        EXPECT_EQ(static_cast<bool>(keeper), isFirst);
    }
}

TEST(SceneDebugDisplay, ShowsTheLastLinesUnlessTheFontHasNoSize) {
    for (int i = 1; i <= 25; ++i) SceneDebugDisplay::Log(i);
    // The newest line comes first and 19 are kept: 25 down to 7.
    ASSERT_EQ(SceneDebugDisplay::debugList.size(), 19u);
    EXPECT_EQ(SceneDebugDisplay::debugList.front(), "25");
    EXPECT_EQ(SceneDebugDisplay::debugList.back(), "7");

    Screen::SetSize(100, 100);
    // At scale 0 the font has no size and no red text may appear; scale 1 proves that the text is
    // otherwise drawn.
    for (const float scale : {0.0f, 1.0f}) {
        UIScaleController::ScaleFactor = scale;
        Spawn<SceneDebugDisplay>();
        RunFrames(1);
        const Image shot = CaptureScreen();
        EXPECT_EQ(std::ranges::count(shot.Pixels(), Pixel{255, 0, 0, 255}) > 0, scale > 0);
    }
}

TEST(NavMeshObject, KeepsItsTrianglesRightAsPointsGo) {
    const auto object = Spawn<zandrel::NavMeshEx::NavMeshObject>();
    object->Owner()->SetPosition({10, 0, 0});
    for (const float x : {10.0f, 11.0f, 12.0f, 13.0f}) object->AddPoint({x, 0, 0});
    object->AddTriangle({0, 1, 2});
    // The repeated triangle is not added again. Two triangles with a front and a back of three
    // indices each make 12.
    object->AddTriangle({0, 1, 2});
    object->AddTriangle({0, 2, 3});
    EXPECT_EQ(object->Triangles().size(), 12u);
    // Four points allow the indices 0 to 3.
    EXPECT_THROW(object->AddTriangle({0, 1, 4}), RangeError);

    // Triangle 0, 1, 2 loses a corner and goes. In 0, 2, 3 the indices above the removed one drop
    // by one, giving 0, 1, 2 and its back 1, 0, 2.
    object->RemovePointAt(1);
    const MeshData& shown = object->GetComponent<MeshRenderer>()->mesh->Data();
    EXPECT_THAT(shown.subMeshes[0], ElementsAre(0, 1, 2, 1, 0, 2));
    // The mesh keeps points relative to its object: 12 in the world is 2 from the object at 10.
    EXPECT_EQ(shown.positions[1], Vec3(2, 0, 0));
    EXPECT_EQ(object->TransformPoints()[1], Vec3(12, 0, 0));
}

} // namespace
} // namespace Vodevez3::Common
