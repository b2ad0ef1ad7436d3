/// The desktop window with its OpenGL ES context. It shows the game's portrait screen between side
/// bars, and feeds the mouse, touches and keys to `Input`.
#pragma once

#include "engine/core/callback.h"
#include "engine/platform/window_part_copy.h"
#include "engine/render/frame.h"

struct SDL_Window;

namespace Engine {

class Window {
public:
    /// How frames reach the display.
    enum class Road {
        Cheapest,    ///< The cheapest of those below that this display offers.
        PartsCopied, ///< Only the part that a frame drew is copied to the display, under GLX.
        BufferKept,  ///< A frame is swapped in, and the back buffer keeps it for the next.
        PictureKept, ///< A frame is swapped in, and a picture of it is kept aside for the next.
    };

    struct Options {
        /// Zero picks a portrait size that fits the display.
        int width = 0, height = 0;
        bool isFullscreen = false;
        /// Without it only Escape reaches the game.
        bool passesAllKeys = false;
        /// Any road but the cheapest is for tests; the window throws where the display has none.
        Road road = Road::Cheapest;
    };

    /// Throws when there is no display or no usable OpenGL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Image& icon);
    /// Handles what the user did. While minimised it waits a little for something to happen.
    void PollEvents();
    /// Draws what changed since the last frame, and waits for the display. A frame that would look
    /// like the last one is not drawn: the window goes on showing that.
    FrameStatistics Present();

    bool IsMinimised() const { return isMinimised; }

    Event<bool> onMinimised;
    Event<> onClosed;

private:
    void FitViewport();
    /// Sees whether the window left full screen, or went there, and gives a window that leaves
    /// it a size that fits the desktop.
    void FollowFullscreen();
    void SetMinimised(bool minimised);
    /// From fractions of the window, counted from its upper left, to pixels of the screen.
    Vec2 ToScreen(Vec2 inWindow) const;
    int FingerIndex(std::int64_t id);

    Options options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    PixelRect viewport;
    Vec2 pixelSize{1};
    /// In the units of the mouse's positions.
    Vec2 windowSize{1};
    bool isMinimised = false;
    /// As the window manager holds it, where one runs.
    bool isFullscreen = false;
    /// Whether it has been shown other than full screen, at a size that it is given back.
    bool hasBeenWindowed = false;
    /// Until the next frame, which then draws all of the window: it may have lost its picture.
    bool isStale = true;
    /// Whether the back buffer holds the last frame when the next is drawn.
    bool keepsPicture = false;
    /// How a frame is shown when it is not swapped in.
    std::optional<WindowPartCopy> partCopy;
    /// When frames are swapped in: the window's size when a swap last let the driver learn it.
    std::optional<PixelSize> swappedSize;
    unsigned heldButtons = 0;
    double nextFrameTime = 0;
    /// The system's ids of the fingers that are down; a free place holds nothing.
    std::vector<std::optional<std::int64_t>> fingers;
};

/// Seconds on a clock that never jumps.
double SteadySeconds();

/// The user's language from the environment: "en_GB", "zh_CN".
std::string SystemLanguage();

} // namespace Engine
