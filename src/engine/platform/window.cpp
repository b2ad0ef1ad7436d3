#include "engine/platform/window.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/window_manager.h"
#include "engine/platform/window_part_copy.h"
#include "engine/render/gl/context.h"

#include <SDL.h>

#include <thread>

namespace Engine {
namespace {

// The shapes, as width over height, that every scene is composed for.
constexpr float kWidest = 3.0f / 4;
constexpr float kNarrowest = 9.0f / 20;
constexpr float kUsualShape = 9.0f / 16;
constexpr Color kBars{0.07f, 0.20f, 0.27f, 1};
constexpr int kMinimisedWaitMs = 250;
constexpr int kLargestHeight = 1280;

[[noreturn]] void Fail(const char* what) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw Error(what + (": " + reason));
}

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(code - SDLK_a + 'A');
    switch (code) {
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return code > 0 && code <= SDLK_9 ? std::optional(Key(code)) : std::nullopt;
    }
}

/// A window's size that is not full screen: that of the options, or a portrait one that fits the
/// desktop's usable area with room to spare.
PixelSize WindowedSize(const Window::Options& options, int displayIndex) {
    if (options.width > 0) return {options.width, options.height};
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(displayIndex, &usable);
    const int height = std::min(kLargestHeight, usable.h * 9 / 10);
    return {static_cast<int>(static_cast<float>(height) * kUsualShape), height};
}

} // namespace

Window::Window(const Options& options) : options(options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    bool isX11 = false;
    // X11's choice between EGL and GLX holds from the start of SDL's video to its end. The window
    // stays hidden until the context is chosen.
    const auto open = [&](bool isEgl) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, isEgl ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_SetError("none was found"); // SDL falls back to a display that nobody can see.
            Fail("cannot open the display");
        }
        isX11 = driver == "x11";
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        // The edge filter passes over flat pixels with it, where it is to be had.
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

        auto [width, height] = WindowedSize(options, 0);
        SDL_Rect screen{0, 0, 0, 0};
        if (options.isFullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
            // As large as the screen from the start, where no window manager would make it so.
            width = screen.w;
            height = screen.h;
        }
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             SDL_WINDOW_HIDDEN |
                             (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        for (const bool hasStencil : {true, false}) {
            if (!hasStencil) SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
            window =
                SDL_CreateWindow(Application::Facts().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, width, height, flags);
            context = window ? SDL_GL_CreateContext(window) : nullptr;
            if (context) return true;
            if (window) SDL_DestroyWindow(window);
            window = nullptr;
        }
        return false;
    };
    const auto close = [&] {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    };
    // Under X11 too, EGL rather than GLX: only EGL lets a swap keep the picture, so that a frame
    // can mend the last one where it changed.
    const bool isEglOpen = open(true);
    if (!isEglOpen && isX11) {
        close();
        open(false);
    }
    if (!context) Fail("OpenGL ES 3.0 is not available");
    const bool mayCopyParts = options.road == Road::Cheapest || options.road == Road::PartsCopied;
    if (isEglOpen && isX11 && mayCopyParts &&
        (Gl::DrawsInSoftware() || options.road == Road::PartsCopied)) {
        // A software rasteriser's swap sends the whole window to the display, which can cost more
        // than drawing the part that changed. GLX can send only that part.
        close();
        if (open(false) && !Gl::IsEglCurrent()) partCopy = WindowPartCopy::Find(window);
        if (!partCopy) {
            close();
            if (!open(true)) Fail("OpenGL ES 3.0 is not available");
        }
    }
    if (options.road == Road::PartsCopied && !partCopy) Fail("parts cannot be copied here");
    SDL_ShowWindow(window);
    SDL_SetWindowMinimumSize(window, 180, 320);
    isFullscreen = options.isFullscreen;
    hasBeenWindowed = !options.isFullscreen;
    SDL_GL_SetSwapInterval(1);
    // Without swaps the back buffer is only ever drawn into.
    keepsPicture = partCopy || (options.road != Road::PictureKept && Gl::KeepWindowPicture());
    if (options.road == Road::BufferKept && !keepsPicture) Fail("swaps do not keep the picture");
    FitViewport();
}

Window::~Window() {
    ReleaseGraphics();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon(const Image& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    const std::size_t rowBytes = icon.Width() * std::size_t{4};
    for (int y = 0; y < icon.Height(); ++y) { // Our rows run from the bottom, SDL's from the top.
        std::memcpy(static_cast<char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                    &icon.At(0, icon.Height() - 1 - y), rowBytes);
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::FitViewport() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    windowSize = glm::max(Vec2(width, height), Vec2(1));
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (const PixelSize shown = partCopy ? partCopy->DisplaySize() : PixelSize{}; shown.width > 0) {
        width = shown.width;
        height = shown.height;
        windowSize = Vec2(width, height); // The same pixels under X11.
    }
    pixelSize = glm::max(Vec2(width, height), Vec2(1));
    viewport.width = static_cast<int>(std::min(pixelSize.x, std::round(pixelSize.y * kWidest)));
    viewport.height = static_cast<int>(std::min(pixelSize.y, std::round(pixelSize.x / kNarrowest)));
    viewport.x = (width - viewport.width) / 2;
    viewport.y = (height - viewport.height) / 2;
    Screen::SetSize(viewport.width, viewport.height);
}

Vec2 Window::ToScreen(Vec2 inWindow) const {
    return Vec2(inWindow.x, 1 - inWindow.y) * pixelSize - Vec2(viewport.x, viewport.y);
}

int Window::FingerIndex(std::int64_t id) {
    auto place = std::ranges::find(fingers, std::optional(id));
    if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<std::int64_t>());
    if (place == fingers.end()) place = fingers.emplace(place);
    *place = id;
    return static_cast<int>(place - fingers.begin());
}

void Window::SetMinimised(bool minimised) {
    if (std::exchange(isMinimised, minimised) != minimised) onMinimised(minimised);
}

void Window::FollowFullscreen() {
    const bool isHeld = IsHeldFullscreen(window);
    if (std::exchange(isFullscreen, isHeld) == isHeld || isHeld) return;
    // SDL may not have heard that the window left full screen, and neither sizes nor places a
    // window that it holds full screen.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0)
        SDL_SetWindowFullscreen(window, 0);
    // A window that was shown at another size is given that back by the window manager, or SDL.
    if (std::exchange(hasBeenWindowed, true)) return;
    // One that started full screen was made as large as the screen, and would be given back that
    // size, its frame reaching beyond the screen; so it takes what a windowed start would have,
    // frame and all within the usable area.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const int roomX = usable.w - left - right, roomY = usable.h - top - bottom;
    const PixelSize wanted = WindowedSize(options, display);
    const int width = std::clamp(wanted.width, 1, std::max(roomX, 1));
    const int height = std::clamp(wanted.height, 1, std::max(roomY, 1));
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, usable.x + left + (roomX - width) / 2,
                          usable.y + top + (roomY - height) / 2);
}

void Window::PollEvents() {
    if (isMinimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    const auto mouse = [this](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / windowSize); };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: onClosed(); break;
        case SDL_WINDOWEVENT:
            SetMinimised((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0);
            FollowFullscreen();
            FitViewport();
            isStale = true;
            break;
        case SDL_MOUSEMOTION: Input::FeedPointerMove(mouse(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A small child presses any button; together they make one touch.
            const bool wasHeld = heldButtons != 0;
            const unsigned button = SDL_BUTTON(event.button.button);
            heldButtons = event.button.state ? heldButtons | button : heldButtons & ~button;
            const Vec2 at = mouse(event.button.x, event.button.y);
            if (heldButtons != 0 && !wasHeld) Input::FeedPointerDown(at);
            if (heldButtons == 0 && wasHeld) Input::FeedPointerUp(at);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int finger = FingerIndex(event.tfinger.fingerId);
            const Vec2 at = ToScreen({event.tfinger.x, event.tfinger.y});
            if (event.type == SDL_FINGERDOWN) Input::FeedPointerDown(at, finger);
            if (event.type == SDL_FINGERMOTION) Input::FeedPointerMove(at, finger);
            if (event.type == SDL_FINGERUP) {
                Input::FeedPointerUp(at, finger);
                fingers[finger].reset();
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = ToKey(event.key.keysym.sym);
            if (!key || event.key.repeat || (key != Key::Escape && !options.passesAllKeys)) break;
            (event.type == SDL_KEYDOWN ? Input::FeedKeyDown : Input::FeedKeyUp)(*key);
            break;
        }
        default: break;
        }
    }
    // Both do nothing when it is so already.
    const bool staysAwake = Application::Facts().keepsScreenAwake && !isMinimised;
    (staysAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

FrameStatistics Window::Present() {
    const PixelSize size{static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y)};
    if (partCopy) {
        if (partCopy->Fit(window, size)) isStale = true;
    } else if (std::exchange(swappedSize, size) != size) {
        // Software rasterisers read the window's size only as the first drawing after a swap
        // begins, which may have been before the window changed; this swap shows the old picture
        // for the moment that this frame takes.
        SDL_GL_SwapWindow(window);
        isStale = true;
    }
    const WindowPicture backdrop = std::exchange(isStale, false) ? WindowPicture::Lost
                                   : keepsPicture                ? WindowPicture::LastFrame
                                                                 : WindowPicture::Unknown;
    const FrameStatistics drawn = DrawFrame(viewport, kBars, backdrop);
    // What the window shows stays when nothing was drawn.
    if (drawn.redrawn.width > 0 && !partCopy) SDL_GL_SwapWindow(window);
    if (drawn.redrawn.width > 0 && partCopy) {
        // A whole frame holds the bars too.
        const bool isWhole = drawn.redrawn == PixelRect{0, 0, viewport.width, viewport.height};
        const PixelRect& part = drawn.redrawn;
        partCopy->Show(
            isWhole ? PixelRect{0, 0, size.width, size.height}
                    : PixelRect{viewport.x + part.x, viewport.y + part.y, part.width, part.height});
    }

    // Not every driver waits for the display. The pace is a little quick, to leave alone those
    // that do; a copy of the part that changed waits for nothing, and the display would never
    // show the frames that a quicker pace drew.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    const double period =
        (partCopy ? 1.0 : 0.97) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime - SteadySeconds()));
    nextFrameTime = std::max(nextFrameTime + period, SteadySeconds());
    return drawn;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string name = value ? value : "";
        name = name.substr(0, name.find_first_of(".:@"));
        if (!name.empty() && name != "C" && name != "POSIX") return name;
    }
    return "en";
}

} // namespace Engine
