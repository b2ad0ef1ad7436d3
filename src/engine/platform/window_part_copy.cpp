#include "engine/platform/window_part_copy.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

namespace Engine {

std::optional<WindowPartCopy> WindowPartCopy::Find(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    // GLX hands out an entry for any name, so only its list of extensions tells what it has.
    using Extensions = const char* (*)(Display*, int);
    const auto extensions =
        reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!extensions) return {};
    Display* display = info.info.x11.display;
    const char* names = extensions(display, DefaultScreen(display));
    if (!names) return {};
    for (std::string_view rest = names; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == "GLX_MESA_copy_sub_buffer") {
            const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
            if (!copy) return {};
            return WindowPartCopy(display, info.info.x11.window, copy);
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
#else
    (void)window;
#endif
    return {};
}

bool WindowPartCopy::Fit(SDL_Window* window, PixelSize size) {
    if (bufferSize == size) return false;
    // A software rasteriser's GLX driver reads the window's size, and makes its back buffer that
    // large, only as the first drawing after a swap begins: a copy of a part leaves it as it was,
    // and then flips and copies rows of a window that it no longer knows the height of. A part
    // beyond the old buffer's last row or column is then read from outside its shared memory,
    // which the X server refuses, and Xlib ends the program. The swap shows the old picture for
    // the moment that this frame takes.
    sizeAtSwap = DisplaySize();
    SDL_GL_SwapWindow(window);
    return true;
}

void WindowPartCopy::Show(const PixelRect& part) {
    if (sizeAtSwap) {
        // The frame has begun to draw, so the buffer is made: of the window's size then, which
        // is known only when it was the same before and after.
        const PixelSize now = DisplaySize();
        bufferSize = now == *sizeAtSwap ? std::optional(now) : std::nullopt;
        within = {std::min(now.width, sizeAtSwap->width), std::min(now.height, sizeAtSwap->height)};
        sizeAtSwap.reset();
    }
    const int x = std::max(part.x, 0), y = std::max(part.y, 0);
    const int right = std::min(part.x + part.width, within.width),
              top = std::min(part.y + part.height, within.height);
    if (right > x && top > y) copy(display, drawable, x, y, right - x, top - y);
}

PixelSize WindowPartCopy::DisplaySize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(static_cast<Display*>(display), drawable, &root, &x, &y, &width, &height,
                     &border, &depth))
        return {static_cast<int>(width), static_cast<int>(height)};
#endif
    return {};
}

} // namespace Engine
