#include "engine/platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
/// The items of a property of 32-bit items, as atoms or windows, as the server holds it now.
std::vector<unsigned long> Items(Display* display, ::Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False,
                           AnyPropertyType, &type, &format, &count, &left, &value) == Success &&
        value && format == 32) {
        const auto* first = reinterpret_cast<const unsigned long*>(value); // Xlib's, not 32 bits.
        items.assign(first, first + count);
    }
    if (value) XFree(value);
    return items;
}
#endif

} // namespace

bool IsHeldFullscreen(SDL_Window* window) {
    const bool isSdlFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return isSdlFullscreen;
    Display* display = info.info.x11.display;
    // Where no window manager runs, the window keeps the state that SDL gave it before it was
    // shown, whatever SDL asks later.
    if (Items(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty())
        return isSdlFullscreen;
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return std::ranges::count(Items(display, info.info.x11.window, "_NET_WM_STATE"), fullscreen) >
           0;
#else
    return isSdlFullscreen;
#endif
}

} // namespace Engine
