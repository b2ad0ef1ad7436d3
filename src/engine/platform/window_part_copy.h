/// Showing a part of a window's back buffer without a swap, where GLX under X11 offers it. Only
/// that part then travels to the display, and the back buffer keeps its whole picture, so that
/// the next frame can mend it.
#pragma once

#include "engine/render/frame.h"

#include <optional>

struct SDL_Window;

namespace Engine {

class WindowPartCopy {
public:
    /// For a window whose context is GLX's; nothing unless its driver can copy a part.
    static std::optional<WindowPartCopy> Find(SDL_Window* window);

    /// Before a frame is drawn into the window, which is now of this size in pixels: makes the
    /// back buffer as large, and tells whether it was made anew, holding nothing. Until the
    /// display's size of the window is the same, it is made anew for every frame.
    bool Fit(SDL_Window* window, PixelSize size);

    /// The window's size in pixels as the display holds it now, which the driver reads too: SDL's
    /// may lag behind it, or never hear of it, as a full-screen window's under no window manager.
    PixelSize DisplaySize() const;

    /// Shows `part` of the back buffer, in the window's pixels from its lower left, as it is now;
    /// only what the buffer holds of it.
    void Show(const PixelRect& part);

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                          int height);

    WindowPartCopy(void* display, unsigned long drawable, Copy copy)
        : display(display), drawable(drawable), copy(copy) {}

    void* display;
    unsigned long drawable;
    Copy copy;
    /// The back buffer's size, as far as it is known: none until the first frame, and none when
    /// the window changed size as it was made. `within` is what it holds at least.
    std::optional<PixelSize> bufferSize;
    PixelSize within;
    /// The window's size on the display just before the buffer was last asked to be made anew.
    std::optional<PixelSize> sizeAtSwap;
};

} // namespace Engine
