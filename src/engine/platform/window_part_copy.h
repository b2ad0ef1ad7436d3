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

    /// Shows `part` of the back buffer, in the window's pixels from its lower left, as it is now.
    void Show(const PixelRect& part) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                          int height);

    WindowPartCopy(void* display, unsigned long drawable, Copy copy)
        : display(display), drawable(drawable), copy(copy) {}

    void* display;
    unsigned long drawable;
    Copy copy;
};

} // namespace Engine
