/// What a desktop's window manager holds of a window, which SDL may never hear of: under X11 it
/// takes a window into full screen and out of it with no word to SDL, whose own flag then stays.
#pragma once

struct SDL_Window;

namespace Engine {

/// Whether the window fills the screen as the window manager holds it; as SDL holds it where no
/// window manager runs.
bool IsHeldFullscreen(SDL_Window* window);

} // namespace Engine
