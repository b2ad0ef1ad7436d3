/*
 * Renders small interfaces to an image and counts pixels of exact colours to check placement,
 * slicing, fills, holes, clipping, sorting, text and debug drawing. The `InterfacePixels` fixture
 * builds a black stage where one canvas unit is one pixel, so expected areas are plain products of
 * sizes. A test changes the picture, captures the screen and passes the image to `Count`. Image
 * coordinates have y pointing up from the lower left corner, and a picture without further
 * settings covers 50 to 150 on both axes.
 */
#include "engine/input/pointer_dispatcher.h"
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kGround{0, 0, 0, 255};

// Just exact matches count, so blended edge pixels belong to no colour. The default area covers
// the fixture's 200 x 200 screen; a larger screen needs its own area.
int Count(const Image& shot, Pixel color, const Rect& area = {0, 0, 200, 200}) {
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            count += shot.At(x, y) == color && area.Contains({x, y});
        }
    }
    return count;
}

/// A black screen of 200 x 200 pixels, one for each unit of the canvas.
class InterfacePixels : public testing::Test {
protected:
    // `children` is pasted into the canvas's list and may be empty or hold several objects
    // separated by commas. The returned object is the stage above both camera and canvas.
    Ref<SceneObject> Show(const std::string& children, const std::string& mode = "Overlay") {
        Screen::SetSize(200, 200);
        return Build(R"({"name": "Stage", "children": [
            {"name": "Eye", "rotation": [0, 180, 0],
             "components": [{"type": "Camera", "background": "#000000"}]},
            {"name": "Canvas", "components": [{"type": "Canvas", "scaling": "Constant",
                "camera": "Eye", "mode": ")" +
                     mode + R"("}], "children": [)" + children + "]}]}");
    }

    /// A picture of 100 x 100 in the middle: red, 8 x 4 pixels, with a green lower left corner.
    Ref<SpriteImage> ShowSprite(const std::string& mode = "Overlay") {
        const auto image = Show(R"({"components": ["RectTransform", "SpriteImage"]})", mode)
                               ->GetComponentInChildren<SpriteImage>();
        Image picture(8, 4, kRed);
        picture.Paste(Image(1, 1, kGreen), 0, 0);
        image->sprite = std::make_shared<Sprite>(picture);
        // Without smoothing, the enlarged picture keeps its pure colours, which `Count` depends
        // on.
        image->sprite->filter = TextureFilter::Nearest;
        return image;
    }
};

TEST_F(InterfacePixels, ASpriteStandsUprightOnEveryKindOfScreenCanvas) {
    for (const char* mode : {"Overlay", "Camera"}) {
        const auto image = ShowSprite(mode);
        const Image shot = CaptureScreen();
        // Each picture pixel becomes 12.5 x 25 on the screen, so the green one reaches from (50,
        // 50) to (62.5, 75) and holds this point.
        EXPECT_EQ(shot.At(55, 55), kGreen) << mode;
        // Smoothing may soften the corners, but a side one pixel out would change a hundred.
        EXPECT_NEAR(Count(shot, kGround), 200 * 200 - 100 * 100, 4 * 8) << mode;
        // The whole stage goes, so that the next mode is not drawn together with this one.
        DestroyNow(image->Owner()->Root());
    }
}

TEST_F(InterfacePixels, SpritesAreSlicedFittedAndOverridden) {
    const auto image = ShowSprite();
    // One picture pixel on each side is kept as a border and drawn 5 units wide, so the green
    // corner shrinks from its stretched size to 5 x 5.
    image->border = Vec4(1);
    image->borderScale = 5;
    EXPECT_EQ(Count(CaptureScreen(), kGreen), 5 * 5);

    image->overrideSprite = std::make_shared<Sprite>(Image(8, 4, kBlue));
    // A picture of 8 x 4 fitted into 100 x 100 becomes 100 x 50, centred between y = 75 and y =
    // 125.
    image->preserveAspect = true;
    const Image shot = CaptureScreen();
    EXPECT_EQ(Count(shot, kBlue), 100 * 50);
    EXPECT_EQ(Count(shot, kBlue, {50, 75, 100, 50}), 100 * 50);
}

TEST_F(InterfacePixels, AFillShowsItsShareFromItsSide) {
    const auto image = ShowSprite();
    // With no sprite the image is a plain area in its own colour.
    image->sprite = nullptr;
    image->color = {0, 0, 1, 1};
    const struct {
        FillDirection direction;
        float amount;
        Rect filled;
    } cases[] = {
        {FillDirection::Rightwards, 0.3f, {50, 50, 30, 100}},
        {FillDirection::Downwards, 0.3f, {50, 120, 100, 30}},
        {FillDirection::Clockwise, 0.25f, {100, 100, 50, 50}},
        {FillDirection::Clockwise, 0.75f, {50, 50, 100, 50}},
    };
    for (const auto& [direction, amount, filled] : cases) {
        image->fillDirection = direction;
        image->fillAmount = amount;
        const Image shot = CaptureScreen();
        EXPECT_NEAR(Count(shot, kBlue), amount * 100 * 100, 1);
        EXPECT_EQ(Count(shot, kBlue, filled), filled.width * filled.height);
    }
}

TEST_F(InterfacePixels, AHoleIsLeftUnpaintedAndTheRestStaysAsItWas) {
    const auto image = ShowSprite();
    image->sprite->filter = TextureFilter::Smooth;
    const Image whole = CaptureScreen();
    // Off the middle, so that a hole placed upside down or mirrored would miss.
    image->hole = {0.25f, 0.5f, 0.5f, 0.3f};
    const Image holed = CaptureScreen();
    const Rect hole{75, 100, 50, 30};
    EXPECT_EQ(Count(holed, kGround, hole), 50 * 30);
    int unlike = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x)
            unlike += !hole.Contains({x, y}) && holed.At(x, y) != whole.At(x, y);
    }
    // Cutting the hole must not shift how the smoothed sprite is sampled, so each pixel outside it
    // has to match the uncut picture.
    EXPECT_EQ(unlike, 0);

    // A hole larger than the picture leaves nothing of it.
    image->hole = {-1, -2, 3, 5};
    EXPECT_EQ(Count(CaptureScreen(), kGround), 200 * 200);
}

TEST_F(InterfacePixels, BeyondItsDetailAnImageIsPaintedPlainlyAndItsHoleStaysUnpainted) {
    const auto image = ShowSprite();
    image->sprite = nullptr;
    image->color = {1, 1, 1, 1};
    image->plain = std::make_shared<Material>("unlit");
    // Blue marks what the plain material paints and white what the image paints itself, so the two
    // can be counted apart.
    image->plain->SetVector("_Color", Vec4(0, 0, 1, 1));
    constexpr Pixel kWhite{255, 255, 255, 255};
    // Off the middle, as the hole is.
    image->detailed = {0.25f, 0.5f, 0.5f, 0.3f};
    const Rect detail{75, 100, 50, 30};
    // `hole` is in fractions of the image, `unpainted` is the same hole in pixels, and `own` is
    // the number of white pixels expected.
    const struct {
        Rect hole;
        Rect unpainted;
        int own;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 50 * 30},
        {{0.4f, 0.6f, 0.2f, 0.1f}, {90, 110, 20, 10}, 50 * 30 - 20 * 10},
        // A hole reaching beyond the detail is cut from the image's own pieces, which reach round
        // it.
        {{0.15f, 0.6f, 0.2f, 0.1f}, {65, 110, 20, 10}, 60 * 30 - 20 * 10},
    };
    for (const auto& [hole, unpainted, own] : cases) {
        image->hole = hole;
        const Image shot = CaptureScreen();
        EXPECT_EQ(Count(shot, kWhite), own) << hole.x;
        EXPECT_EQ(Count(shot, kBlue, detail), 0) << hole.x;
        // The three areas add up to the full picture: in the last case 10000 - 1600 - 200 = 8200
        // stay blue.
        EXPECT_EQ(Count(shot, kBlue), 100 * 100 - own - unpainted.width * unpainted.height)
            << hole.x;
        EXPECT_EQ(Count(shot, kGround, unpainted), unpainted.width * unpainted.height) << hole.x;
    }
}

TEST_F(InterfacePixels, AnchoredPicturesKeepToTheirPlaceOnEveryScreen) {
    Show(R"(
        {"components": [{"type": "RectTransform", "anchor": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-10, -20], "sizeDelta": [30, 40]},
            {"type": "SpriteImage", "color": "#ff0000"}]},
        {"components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
            "pivot": [0.5, 0], "sizeDelta": [-20, 10]},
            {"type": "SpriteImage", "color": "#0000ff"}]})");
    for (const auto& [width, height] : {std::pair{200, 200}, {320, 120}}) {
        Screen::SetSize(width, height);
        // The canvas follows the new screen size while a frame runs, so one must pass before the
        // capture.
        RunFrames(1);
        const Image shot = CaptureScreen();
        // The default area of `Count` would cut off a screen 320 wide.
        const Rect whole(0, 0, width, height);
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        EXPECT_EQ(Count(shot, kRed, whole), 30 * 40) << width;
        // The upper right corner lies 10 and 20 inside the screen's, so with a size of 30 x 40 the
        // picture starts at w - 40 and h - 60.
        EXPECT_EQ(Count(shot, kRed, {w - 40, h - 60, 30, 40}), 30 * 40) << width;
        // The strip is stretched between the lower corners and narrowed by 20: 180 wide on the
        // first screen, 300 on the second.
        EXPECT_EQ(Count(shot, kBlue, whole), (width - 20) * 10) << width;
        EXPECT_EQ(Count(shot, kBlue, {10, 0, w - 20, 10}), (width - 20) * 10) << width;
    }
}

TEST_F(InterfacePixels, BranchesAreOrderedClippedFadedAndHidden) {
    Show(R"(
        {"name": "Above", "position": [50, 50, 0], "components": [{"type": "Canvas",
            "sortingOrder": 1}, "RectTransform", {"type": "SpriteImage", "color": "#00ff00"}]},
        {"name": "Window", "components": ["RectTransform", "ClipMask"], "children": [
            {"scale": 5, "components": [{"type": "SpriteImage", "color": "#ff0000"}]}]},
        {"name": "Veil", "position": [-50, -50, 0], "components": ["RectTransform",
            {"type": "CanvasGroup", "alpha": 0.5}],
         "children": [{"components": [{"type": "RawImage", "color": "#0000ff"}]}]},
        {"name": "Shrunk", "scale": 0, "components": ["SpriteImage"]})");
    const Image shot = CaptureScreen();
    // The nested canvas's sorting order lifts this picture above the window that follows it in the
    // list, so none of its 100 x 100 is covered.
    EXPECT_EQ(Count(shot, kGreen), 100 * 100);
    // The mask cuts the fivefold child down to the window's 100 x 100. Above hides one quarter of
    // that and Veil tints another, which leaves two quarters of 50 x 50 in pure red.
    EXPECT_EQ(Count(shot, kRed), 2 * 50 * 50);
    // Half transparent blue over red gives about 128 of each.
    EXPECT_NEAR(shot.At(75, 75).r, 128, 1);
    EXPECT_NEAR(shot.At(75, 75).b, 128, 1);
}

TEST_F(InterfacePixels, OfTwoEqualCanvasesTheOneThatShowsTakesTheTouch) {
    const auto stage = Show(R"(
        {"name": "Red", "components": ["Canvas", {"type": "SpriteImage", "color": "#ff0000"}]},
        {"name": "Blue", "components": ["Canvas", {"type": "SpriteImage", "color": "#0000ff"}]})");
    const auto red = stage->FindDescendant("Red");
    // Between canvases of the same order the later sibling is on top, so this move puts red over
    // blue. The pointer search has to reach the same answer as the drawing.
    red->SetSiblingIndex(1);
    EXPECT_EQ(CaptureScreen().At(9, 9), kRed);
    EXPECT_EQ(PointerDispatcher::ReachAt({9, 9}).hit.object, red);
}

TEST_F(InterfacePixels, TextIsDrawnAlignedAndOutlinedInEachScript) {
    const auto label = Show(R"({"components": [{"type": "Text", "fontSize": 60, "outline": 4,
        "color": "#ff0000", "outlineColor": "#0000ff", "alignment": "UpperRight"}]})")
                           ->GetComponentInChildren<Text>();
    // Latin, Chinese and Arabic letters each need glyphs of their own, and the Arabic text also
    // runs from right to left.
    for (const char* text : {"Hi", "你", "هل"}) {
        label->text = text;
        const Image shot = CaptureScreen();
        const Rect corner{110, 110, 90, 90};
        EXPECT_GT(Count(shot, kRed, corner), 200) << text;
        EXPECT_GT(Count(shot, kBlue, corner), 200) << text;
        // No red may lie outside the corner, which shows that the alignment holds for each text.
        EXPECT_EQ(Count(shot, kRed), Count(shot, kRed, corner)) << text;
    }
    label->text = "L";
    const Image shot = CaptureScreen();
    // An upright L has its foot in the lower part, so more red must lie below y = 162 than above
    // it; drawn upside down it would fail.
    EXPECT_GT(Count(shot, kRed, {0, 0, 200, 162}), Count(shot, kRed, {0, 162, 200, 38}) + 50);
}

TEST_F(InterfacePixels, AHeldButtonDipsAndSpringsBack) {
    Show(R"({"components": ["RectTransform", "SpriteImage", "Button"]})");
    // The point is just inside the left edge at 50. A held button shrinks and uncovers the ground
    // there, and after the release the edge returns.
    Press({51, 100});
    RunSeconds(0.2f);
    EXPECT_EQ(CaptureScreen().At(51, 100), kGround);
    Release({51, 100});
    RunSeconds(0.2f);
    EXPECT_EQ(CaptureScreen().At(51, 100).r, 255);
}

TEST_F(InterfacePixels, DebugDrawingLastsOneFrame) {
    Show("");
    DebugGui::Box({0, 10, 20, 30}, {1, 0, 0, 1});
    DebugGui::Label({100, 0, 100, 60}, "No", {.fontSize = 40, .color = {0, 1, 0, 1}});
    const Image shot = CaptureScreen();
    // Debug drawing measures y from the top, so a box at 10 with a height of 30 starts at 200 - 10
    // - 30 = 160 in the image.
    EXPECT_EQ(Count(shot, kRed, {0, 160, 20, 30}), 20 * 30);
    EXPECT_GT(Count(shot, kGreen, {100, 140, 100, 60}), 100);
    // Debug shapes are not kept: unless they are drawn again, the next frame shows none.
    RunFrames(1);
    EXPECT_EQ(Count(CaptureScreen(), kGround), 200 * 200);
}

} // namespace
} // namespace Engine
