#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/gl/context.h"
#include "engine/render/mesh.h"
#include "engine/render/redraw.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "support/virtual_display.h"
#include "support/window.h"
#include "support/world.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <thread>

namespace Engine {

void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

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

constexpr PixelSize kDesktop{400, 720};
// The bars' colour as the window holds it.
constexpr Pixel kBars{18, 51, 69, 255};

PixelSize SizeOf(const PixelRect& place) { return {place.width, place.height}; }

/// Whether a window's frame, as the window manager placed it, lies within the desktop's usable
/// area.
testing::AssertionResult LiesWithin(const PixelRect& frame, const PixelRect& usable) {
    if (frame.x >= usable.x && frame.y >= usable.y &&
        frame.x + frame.width <= usable.x + usable.width &&
        frame.y + frame.height <= usable.y + usable.height) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the frame lies at " << frame.x << ", " << frame.y << ", " << frame.width << " x "
           << frame.height << ", beyond the usable area's " << usable.width << " x "
           << usable.height;
}

PixelSize ScreenSize() { return {Screen::Width(), Screen::Height()}; }

/// The game's screen between the bars of a window of that size.
PixelSize ScreenIn(PixelSize window) {
    return {std::min(window.width,
                     static_cast<int>(std::round(static_cast<float>(window.height) * 0.75f))),
            std::min(window.height,
                     static_cast<int>(std::round(static_cast<float>(window.width) / 0.45f)))};
}

/// How many of the window's pixels on the screen differ from what a whole frame of its size shows
/// between the bars, counting each pixel of the bars that is not theirs.
long UnlikePixels(const VirtualDisplay& display, const PixelRect& place) {
    // A swap may send its picture without waiting for the server to take it, and the server
    // may answer another connection first.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) XSync(info.info.x11.display, False);
    const Image shown = display.Shot();
    const Image whole = CaptureScreen();
    const int width = whole.Width(), height = whole.Height();
    // From the window's lower left, as the frame centres the screen in it.
    const int left = (place.width - width) / 2, bottom = (place.height - height) / 2;
    const int windowBottom = kDesktop.height - place.y - place.height;
    long unlike = 0;
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            // A framed window may reach beyond the screen, where the server holds nothing.
            if (place.x + x < 0 || place.x + x >= kDesktop.width || windowBottom + y < 0 ||
                windowBottom + y >= kDesktop.height)
                continue;
            Pixel pixel = shown.At(place.x + x, windowBottom + y);
            const bool isScreen =
                x >= left && x < left + width && y >= bottom && y < bottom + height;
            Pixel meant = isScreen ? whole.At(x - left, y - bottom) : kBars;
            meant.a = pixel.a = 255;
            // The bars' colour may round either way.
            const int off = isScreen ? 0 : 1;
            unlike += std::abs(pixel.r - meant.r) > off || std::abs(pixel.g - meant.g) > off ||
                      std::abs(pixel.b - meant.b) > off;
        }
    }
    return unlike;
}

/// Starts the window full screen over a scene where things move, changes its size again and
/// again, and checks after each change that the first frame, and the mended ones after it, show
/// on the display what a whole frame of the window's size would.
void ShowEveryChangeOfSize(VirtualDisplay& display, bool isManaged, Window::Road road) {
    const DriversOwnAllocations driversOwnAllocations;
    Window window({.isFullscreen = true, .road = road});
    const auto stage = Build(R"({"name": "Stage", "children": [
        {"name": "Eye", "rotation": [0, 180, 0],
         "components": [{"type": "Camera", "background": "#803060"}]},
        {"name": "Block", "position": [0.3, -0.5, -6], "scale": [0.8, 0.8, 0.8],
         "components": [{"type": "MeshRenderer",
                         "material": {"shader": "vinyl", "_Color": "#f0c020"}}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "scaling": "Constant"}], "children": [
            {"name": "Card", "components": [{"type": "RectTransform", "sizeDelta": [60, 40]},
                {"type": "SpriteImage", "color": "#2040c0"}]}]}]})");
    const auto block = stage->FindDescendant("Block");
    block->GetComponent<MeshRenderer>()->mesh = Mesh::Quad();
    const auto card = RectTransform::Of(stage->FindDescendant("Card"));
    int frames = 0;
    const auto moveOn = [&] {
        ++frames;
        block->SetLocalEuler({0, 0, 7.0f * static_cast<float>(frames)});
        card->SetAnchoredPosition({static_cast<float>(frames % 13) * 9 - 60, 50});
        RunFrames(1);
        return window.Present();
    };
    const std::string title = Application::Facts().productName;
    const auto resize = [&](int width, int height) {
        return [&display, &title, width, height] { display.Resize(title, width, height); };
    };
    const auto fullscreen = [&](bool isFullscreen) {
        return [&display, &title, isFullscreen] { display.SetFullscreen(title, isFullscreen); };
    };
    struct Change {
        const char* name;
        std::function<void()> make;
        /// The window's size after it, where it is known.
        std::optional<PixelSize> size;
    };
    std::vector<Change> changes = {
        {"smaller, of the usual shape", resize(300, 400), PixelSize{300, 400}},
        {"larger, and taller than the screen may be", resize(380, 700), PixelSize{380, 700}},
        {"smaller and narrow, with bars above and below", resize(200, 600), PixelSize{200, 600}},
        {"larger and wide, with bars beside", resize(390, 480), PixelSize{390, 480}},
        {"a little taller", resize(390, 500), PixelSize{390, 500}},
        {"a little narrower", resize(370, 500), PixelSize{370, 500}},
        {"smallest", resize(180, 320), PixelSize{180, 320}},
        {"as large as the screen", resize(400, 720), kDesktop},
    };
    if (isManaged) {
        // A window manager keeps a full-screen window as it is until it leaves that state.
        changes.insert(changes.begin(), {"out of full screen", fullscreen(false), std::nullopt});
        changes.back() = {"full screen again", fullscreen(true), kDesktop};
    }

    const auto placed = [&] {
        const auto place = display.Place(title);
        return place ? *place : PixelRect{};
    };
    // The first frames find the window as the desktop made it.
    for (int frame = 0; frame < 30 && placed().width != kDesktop.width; ++frame) {
        window.PollEvents();
        moveOn();
    }
    PixelRect before = placed();
    ASSERT_EQ(SizeOf(before), kDesktop) << "the window fills the screen";
    for (const Change& change : changes) {
        change.make();
        // Until the server holds the window at its new size, and the window has heard of it.
        PixelRect place = before;
        for (const double end = SteadySeconds() + 5; SteadySeconds() < end;) {
            // A window that leaves full screen sizes itself once it hears of it.
            window.PollEvents();
            place = placed();
            if (change.size ? SizeOf(place) == *change.size : SizeOf(place) != SizeOf(before))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const PixelSize size = SizeOf(place);
        ASSERT_EQ(size, change.size.value_or(size)) << change.name;
        const PixelSize screen = ScreenIn(size);
        for (const double end = SteadySeconds() + 5;
             ScreenSize() != screen && SteadySeconds() < end;) {
            window.PollEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(ScreenSize(), screen) << change.name;
        EXPECT_EQ(AreaOf(moveOn().redrawn), AreaOf({0, 0, screen.width, screen.height}))
            << change.name;
        EXPECT_EQ(UnlikePixels(display, placed()), 0) << change.name << ", its first frame";
        // The whole frame just drawn for the comparison is shown, and then mended.
        for (int frame = 0; frame < 4; ++frame) moveOn();
        EXPECT_EQ(UnlikePixels(display, placed()), 0) << change.name << ", mended frames";
        before = place;
    }
    if (!isManaged) return;

    // A minimised window loses its picture, which a still frame after it draws whole.
    const auto pollUntil = [&](bool isMinimised) {
        for (const double end = SteadySeconds() + 5;
             window.IsMinimised() != isMinimised && SteadySeconds() < end;)
            window.PollEvents();
        return window.IsMinimised() == isMinimised;
    };
    ASSERT_TRUE(display.Minimise(title));
    ASSERT_TRUE(pollUntil(true));
    ASSERT_TRUE(display.Restore(title));
    ASSERT_TRUE(pollUntil(false));
    RunFrames(1);
    window.Present();
    EXPECT_EQ(UnlikePixels(display, placed()), 0) << "restored";
}

class XWindow : public testing::TestWithParam<Window::Road> {};

TEST_P(XWindow, ShowsAWholeFrameOfItsSizeAfterEveryChangeOfIt) {
    auto display = VirtualDisplay::Start(kDesktop.width, kDesktop.height);
    ASSERT_TRUE(display) << "no X server could be started";
    ShowEveryChangeOfSize(*display, false, GetParam());
}

TEST_P(XWindow, ShowsAWholeFrameOfItsSizeAfterEveryChangeOfItUnderAWindowManager) {
    auto display = VirtualDisplay::Start(kDesktop.width, kDesktop.height);
    ASSERT_TRUE(display) << "no X server could be started";
    ASSERT_TRUE(display->StartWindowManager()) << "no window manager could be started";
    ShowEveryChangeOfSize(*display, true, GetParam());
}

/// Takes windows out of full screen, by the window manager's word and by the game's, where a
/// window manager runs on a desktop with a panel along the foot of the screen, or where none runs;
/// and checks that each leaves it at the size that it would have windowed, frame and all in the
/// usable area, and shows a whole frame of that size.
void LeaveFullScreen(bool isManaged, Window::Road road) {
    auto display = VirtualDisplay::Start(kDesktop.width, kDesktop.height);
    ASSERT_TRUE(display) << "no X server could be started";
    if (isManaged) {
        ASSERT_TRUE(display->StartWindowManager()) << "no window manager could be started";
        ASSERT_TRUE(display->AddPanel(60)) << "the window manager keeps no room for a panel";
    }
    const PixelRect usable =
        display->WorkArea().value_or(PixelRect{0, 0, kDesktop.width, kDesktop.height});
    const std::string title = Application::Facts().productName;
    const auto placed = [&] { return display->Place(title).value_or(PixelRect{}); };

    enum class By { WindowManager, Game };
    const auto setFullscreen = [&](By by, bool isFullscreen) {
        if (by == By::WindowManager) {
            display->SetFullscreen(title, isFullscreen);
        } else {
            SDL_SetWindowFullscreen(SDL_GL_GetCurrentWindow(),
                                    isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
    };
    struct Case {
        const char* name;
        bool startsFullscreen;
        /// Into full screen, for a window that starts windowed, and out of it.
        By into, outOf;
    };
    // Where no window manager runs, only the game can take a window out of full screen, and a
    // windowed one stays as it is.
    std::vector<Case> cases = {
        {"started full screen, left at the game's", true, By::Game, By::Game}};
    if (isManaged) {
        cases.insert(cases.end(),
                     {
                         {"started full screen, left at the window manager's word", true, By::Game,
                          By::WindowManager},
                         {"made full screen by the window manager, and left so", false,
                          By::WindowManager, By::WindowManager},
                         {"made full screen by the game, left at the window manager's word", false,
                          By::Game, By::WindowManager},
                         {"made full screen by the game, and left so", false, By::Game, By::Game},
                     });
    }
    // The size before full screen, for a window that was shown at another before.
    constexpr PixelSize kDragged{300, 500};
    const PixelSize windowed = [&] {
        const DriversOwnAllocations driversOwnAllocations;
        const Window window({.road = road});
        for (const double end = SteadySeconds() + 5; placed().width == 0 && SteadySeconds() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return SizeOf(placed());
    }();
    ASSERT_GT(windowed.height, 0) << "a windowed start shows no window";
    for (const Case& leaving : cases) {
        const DriversOwnAllocations driversOwnAllocations;
        Window window({.isFullscreen = leaving.startsFullscreen, .road = road});
        const auto stage = Build(R"({"name": "Stage", "children": [
            {"name": "Eye", "rotation": [0, 180, 0],
             "components": [{"type": "Camera", "background": "#803060"}]},
            {"name": "Canvas", "components": [{"type": "Canvas", "scaling": "Constant"}],
             "children": [{"name": "Card", "components": [
                {"type": "RectTransform", "sizeDelta": [60, 40]},
                {"type": "SpriteImage", "color": "#2040c0"}]}]}]})");
        // Until the server holds the window at that size, and the window has drawn a frame of it.
        const auto await = [&](PixelSize size) {
            for (const double end = SteadySeconds() + 5; SteadySeconds() < end;) {
                window.PollEvents();
                if (SizeOf(placed()) == size && ScreenSize() == ScreenIn(size)) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            RunFrames(1);
            return window.Present();
        };
        if (!leaving.startsFullscreen) {
            await(windowed);
            display->Resize(title, kDragged.width, kDragged.height);
            await(kDragged);
            ASSERT_EQ(SizeOf(placed()), kDragged) << leaving.name << ": dragged";
            setFullscreen(leaving.into, true);
        }
        await(kDesktop);
        ASSERT_EQ(SizeOf(placed()), kDesktop) << leaving.name << ": full screen";

        setFullscreen(leaving.outOf, false);
        const PixelSize size = leaving.startsFullscreen ? windowed : kDragged;
        const FrameStatistics drawn = await(size);
        const PixelRect place = placed();
        EXPECT_EQ(SizeOf(place), size) << leaving.name;
        EXPECT_EQ(ScreenSize(), ScreenIn(size)) << leaving.name;
        const PixelRect frame = display->FramePlace(title).value_or(PixelRect{});
        EXPECT_TRUE(LiesWithin(frame, usable)) << leaving.name;
        EXPECT_EQ(AreaOf(drawn.redrawn), AreaOf({0, 0, Screen::Width(), Screen::Height()}))
            << leaving.name;
        EXPECT_EQ(UnlikePixels(*display, place), 0) << leaving.name << ", its first frame";
        Destroy(stage);
        RunFrames(1);
    }
}

TEST_P(XWindow, LeavesFullScreenAtTheSizeThatItHasWindowedWithinTheDesktop) {
    LeaveFullScreen(false, GetParam());
}

TEST_P(XWindow, LeavesFullScreenAtTheSizeThatItHasWindowedWithinTheDesktopOfAWindowManager) {
    LeaveFullScreen(true, GetParam());
}

// A desktop that marks the window with the focus lists that state before full screen, and the
// window reads its state right all the same: it stays full screen while the window manager holds
// it so, and once taken out it fits within the desktop.
TEST(Window, FollowsTheWindowManagersStateWhenTheDesktopListsAnotherBeforeFullScreen) {
    auto display = VirtualDisplay::Start(kDesktop.width, kDesktop.height);
    ASSERT_TRUE(display) << "no X server could be started";
    ASSERT_TRUE(display->StartWindowManager()) << "no window manager could be started";
    ASSERT_TRUE(display->AddPanel(60)) << "the window manager keeps no room for a panel";
    const PixelRect usable = display->WorkArea().value_or(PixelRect{});
    const std::string title = Application::Facts().productName;
    const auto placed = [&] { return display->Place(title).value_or(PixelRect{}); };
    const DriversOwnAllocations driversOwnAllocations;
    Window window({.isFullscreen = true});
    // Polls the window's events until the server holds it at that size, or at another, or that
    // long has passed; answers the size.
    const auto await = [&](PixelSize size, bool isThat, double seconds) {
        for (const double end = SteadySeconds() + seconds; SteadySeconds() < end;) {
            window.PollEvents();
            if ((SizeOf(placed()) == size) == isThat) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return SizeOf(placed());
    };
    // The exposures that the window has heard of, while the window lives.
    struct Exposures {
        Exposures() { SDL_AddEventWatch(Count, this); }
        ~Exposures() { SDL_DelEventWatch(Count, this); }
        Exposures(const Exposures&) = delete;
        Exposures& operator=(const Exposures&) = delete;
        static int Count(void* self, SDL_Event* event) {
            if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED)
                ++static_cast<Exposures*>(self)->count;
            return 0;
        }
        int count = 0;
    } exposures;
    // Marks the window focused, and polls until it has heard of the exposure that follows.
    const auto markFocused = [&] {
        const int before = exposures.count;
        display->MarkState(title, "_NET_WM_STATE_FOCUSED");
        for (const double end = SteadySeconds() + 5;
             exposures.count == before && SteadySeconds() < end;)
            window.PollEvents();
        return exposures.count > before;
    };

    ASSERT_EQ(await(kDesktop, true, 5), kDesktop) << "the window fills the screen";
    ASSERT_TRUE(markFocused()) << "the window heard of no exposure";
    EXPECT_EQ(await(kDesktop, false, 1), kDesktop) << "the window left full screen by itself";

    // The window manager lists its own states afresh.
    display->SetFullscreen(title, false);
    await(kDesktop, false, 5);
    const PixelRect frame = display->FramePlace(title).value_or(PixelRect{});
    EXPECT_TRUE(LiesWithin(frame, usable));
}

std::string NameOf(const testing::TestParamInfo<Window::Road>& road) {
    constexpr const char* kNames[] = {"Cheapest", "PartsCopied", "BufferKept", "PictureKept"};
    return kNames[static_cast<int>(road.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, XWindow,
                         testing::Values(Window::Road::PartsCopied, Window::Road::BufferKept,
                                         Window::Road::PictureKept),
                         NameOf);

} // namespace
} // namespace Engine
