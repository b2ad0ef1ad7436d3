#include "engine/platform/window_part_copy.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

void WindowPartCopy::Show(const PixelRect& part) const {
    copy(display, drawable, part.x, part.y, part.width, part.height);
}

} // namespace Engine
