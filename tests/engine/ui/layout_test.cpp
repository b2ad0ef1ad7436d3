/*
 * Checks where anchored rectangles and layout groups end up, comparing positions worked out by
 * hand. The `Anchors` fixture builds a canvas on a 384 x 800 screen, where one canvas unit is half
 * a pixel; world positions and corners are in pixels, while sizes and anchored positions are in
 * canvas units. After a change of screen size or layout settings a frame must run before the
 * results are read.
 */
#include "engine/ui/layout.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;

// Takes vectors of two or three components and compares x and y alone, allowing 0.05 for rounding.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

Ref<RectTransform> RectOf(const Ref<SceneObject>& root, std::string_view name) {
    return root->FindDescendant(name)->GetComponent<RectTransform>();
}

class Anchors : public testing::Test {
protected:
    Anchors() {
        Screen::SetSize(384, 800);
        canvas = Build(R"({"name": "Canvas", "components": ["Canvas"], "children": [
            {"name": "Corner", "components": [{"type": "RectTransform", "anchor": [1, 1],
                "pivot": [1, 1], "anchoredPosition": [-20, -40], "sizeDelta": [200, 100]}]},
            {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-68, 50]}]}
        ]})");
        corner = RectOf(canvas, "Corner");
        bar = RectOf(canvas, "Bar");
    }

    Ref<SceneObject> canvas;
    Ref<RectTransform> corner, bar;
};

TEST_F(Anchors, RectanglesFollowTheScreenEvenWhileInactive) {
    // Corner 0 is the lower left: 384 - (20 + 200) / 2 = 274 and 800 - (40 + 100) / 2 = 730.
    EXPECT_THAT(corner->WorldCorners()[0], IsAt(274, 730));
    // The screen is 768 units wide, and the bar is 68 narrower.
    EXPECT_THAT(bar->Size(), IsAt(700, 50));

    corner->Owner()->SetActive(false);
    Screen::SetSize(1024, 1024);
    RunFrames(1);
    // At this size a unit is one pixel, so the offsets count in full: 1024 - 20 and 1024 - 40. The
    // rectangle was inactive while the screen changed.
    EXPECT_THAT(corner->Owner()->Position(), IsAt(1004, 984));
    EXPECT_THAT(bar->WorldCorners()[2], IsAt(990, 50));
}

TEST_F(Anchors, MovingTheObjectMovesTheAnchoredPosition) {
    corner->Owner()->SetPosition({334, 700, 0});
    // The point is 50 and 100 pixels from the upper right corner, which is 100 and 200 units. On
    // the larger screen those units become whole pixels: 768 - 100 = 668.
    EXPECT_THAT(corner->AnchoredPosition(), IsAt(-100, -200));
    Screen::SetSize(768, 1024);
    RunFrames(1);
    EXPECT_THAT(corner->Owner()->Position(), IsAt(668, 824));
}

TEST_F(Anchors, ANewParentKeepsTheWorldPoseOrTheAnchoredPosition) {
    const auto copy = Instantiate(corner->Owner(), canvas);
    EXPECT_THAT(copy->Position(), IsAt(374, 780));
    copy->SetParent(bar->Owner(), Keep::World);
    EXPECT_THAT(copy->Position(), IsAt(374, 780));
    // The bar's upper right corner is at (367, 25), so the distance of (7, 755) pixels makes (14,
    // 1510) units.
    EXPECT_THAT(copy->GetComponent<RectTransform>()->AnchoredPosition(), IsAt(14, 1510));

    corner->Owner()->SetParent(bar->Owner(), Keep::Local);
    // The anchored position of (-20, -40) is kept and now counts from the bar's upper right
    // corner, (350, 50) from its pivot, which gives (330, 10).
    EXPECT_THAT(corner->Owner()->LocalPosition(), IsAt(330, 10));
}

TEST_F(Anchors, AnOffsetMovesOneCorner) {
    // The lower left corner goes to (134, 10) units, or (67, 5) pixels, while the opposite corner
    // stays, so the size changes too.
    bar->SetOffsetMin({134, 10});
    EXPECT_THAT(bar->WorldCorners()[0], IsAt(67, 5));
    EXPECT_THAT(bar->WorldCorners()[2], IsAt(367, 25));
}

TEST_F(Anchors, ACameraCanvasFillsItsCamerasView) {
    const auto eye = Spawn<Camera>();
    eye->Owner()->SetPosition({1, 2, 3});
    eye->Owner()->SetEuler({20, 180, 0});
    const auto screen = canvas->GetComponent<Canvas>();
    screen->mode = CanvasMode::Camera;
    screen->camera = eye;
    screen->scaling = CanvasScaling::Match;
    screen->referenceSize = {1366, 400};
    // A match of 1 scales by height alone: 800 / 400 = 2 pixels per unit. The offsets of 20 and 40
    // then become 40 and 80 on the screen, wherever the camera stands or looks.
    screen->match = 1;
    RunFrames(1);
    EXPECT_THAT(eye->WorldToScreen(corner->Owner()->Position()), IsAt(344, 720));
}

TEST(LayoutGroup, SharesOutSpareRoomOrFitsItsContent) {
    const auto row = Build(R"({"name": "Row", "components": [
        {"type": "RectTransform", "sizeDelta": [500, 200], "pivot": [0, 0]},
        {"type": "LayoutGroup", "horizontal": true, "spacing": 10, "padding": 20,
         "childAlignment": "LowerLeft"}], "children": [
        {"name": "Fixed", "components": ["RectTransform"]},
        {"name": "Off", "active": false, "components": ["RectTransform"]},
        {"name": "Wide", "components": ["RectTransform",
            {"type": "LayoutElement", "minWidth": 50, "flexibleWidth": 1, "preferredHeight": 30}]}
    ]})");
    RunFrames(2);
    EXPECT_THAT(RectOf(row, "Fixed")->WorldCorners()[0], IsAt(20, 20));
    // The padding of 20, the first child's 100 and a gap of 10 make 130. The inactive child takes
    // neither room nor a gap.
    EXPECT_THAT(RectOf(row, "Wide")->WorldCorners()[0], IsAt(130, 20));
    // The flexible child gets all that is left: 500 - 2 * 20 - 10 - 100 = 350.
    EXPECT_THAT(RectOf(row, "Wide")->Size(), IsAt(350, 30));

    row->GetComponent<LayoutGroup>()->fitContent = true;
    RunFrames(1);
    // Fitting uses the minimum width instead of the flexible one: 20 + 100 + 10 + 50 + 20 = 200.
    // The height keeps its 200, though the content would need less.
    EXPECT_THAT(row->GetComponent<RectTransform>()->Size(), IsAt(200, 200));
}

} // namespace
} // namespace Engine
