/// Drawing the world: every camera by depth, then the overlays. Only these calls, and the compiling
/// of a shader file as it is loaded (`Gl::CheckCompiles`), use GL. They draw in the window's
/// context, or in an invisible one of their own when there is no window.
#pragma once

#include "engine/render/image.h"

namespace Engine {

/// Pixels from the lower left of the window.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct FrameStatistics {
    size_t draws = 0;
    size_t triangles = 0;
    /// The part of the screen that was drawn again. It is empty when the frame would have looked
    /// like the one before, which the window still holds.
    PixelRect redrawn;
};

/// What the window holds before a frame is drawn into it.
enum class WindowPicture {
    Unknown,   ///< Anything, as after a swap of two buffers: a picture of the frame is kept aside.
    LastFrame, ///< The last frame drawn, which the next one only mends.
    Lost,      ///< Nothing to keep: the frame is drawn whole.
};

/// Draws the screen into a part of the window, centred in it give or take a pixel, and fills the
/// rest of the window with `bars`. Only what differs from the last frame is drawn, and nothing at
/// all when it would look the same.
FrameStatistics DrawFrame(const PixelRect& viewport, const Color& bars = kBlack,
                          WindowPicture backdrop = WindowPicture::Unknown);

/// For this frame, if the window draws it whole: the cameras' picture shows only within
/// `visible`, in the screen's pixels, since an overlay hides all of it beyond, so it is drawn only
/// there. What the cameras drew beyond is then out of date, and the frame after is drawn whole.
void ShowCamerasOnlyWithin(const PixelRect& visible);

/// Draws the screen and reads it back.
Image CaptureScreen();

/// Frees all that the GPU holds. Call it before the context is destroyed; drawing may start again
/// in another.
void ReleaseGraphics();

} // namespace Engine
