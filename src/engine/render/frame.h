/// Drawing the world: every camera by depth, then the overlays. Only these calls use GL. They
/// draw in the window's context, or in an invisible one of their own when there is no window.
#pragma once

#include "engine/render/image.h"

namespace Engine {

/// Pixels from the lower left of the window.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct FrameStatistics {
    size_t draws = 0;
    size_t triangles = 0;
};

/// Draws the screen into a part of the window, and fills the rest of the window with `bars`.
FrameStatistics DrawFrame(const PixelRect& viewport, const Color& bars = kBlack);

/// Draws the screen and reads it back.
Image CaptureScreen();

/// Frees all that the GPU holds. Call it before the context is destroyed; drawing may start again
/// in another.
void ReleaseGraphics();

} // namespace Engine
