#include "engine/platform/window.h"
#include "engine/render/gl/context.h"
#include "support/window.h"
#include "support/world.h"

#include <algorithm>

namespace Engine {
namespace {

using namespace Testing;

TEST(Window, TheFrameAndItsInterfaceSitBetweenTheBars) {
    const DriversOwnAllocations driversOwnAllocations;
    // The window is too wide for the game, which shows 240 x 320 pixels from x = 80.
    Window window({.width = 400, .height = 320});
    Build(R"({"name": "Stage", "children": [
        {"name": "Eye", "rotation": [0, 180, 0],
         "components": [{"type": "Camera", "background": "#ff0000"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "scaling": "Constant",
            "camera": "Eye", "mode": "Overlay"}], "children": [
            {"name": "Clip", "components": ["RectTransform", "ClipMask"], "children": [
                {"scale": 5, "components": [{"type": "SpriteImage", "color": "#00ff00"}]}]}]}]})");
    window.Present();

    const Image shot = WindowPixels({400, 320});
    const Pixel bars = shot.At(5, 100);
    EXPECT_LT(bars.r, 60);
    EXPECT_EQ(shot.At(395, 100), bars);
    EXPECT_EQ(shot.At(85, 100), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(315, 100), (Pixel{255, 0, 0, 255}));
    // The clip's 100 x 100 units sit in the middle of the game's screen, not of the window's
    // left part.
    int left = 400, right = -1, green = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (shot.At(x, y).g != 255 || shot.At(x, y).r != 0) continue;
            ++green;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_EQ(green, 100 * 100);
    EXPECT_EQ(left, 150);
    EXPECT_EQ(right, 249);
}

} // namespace
} // namespace Engine
