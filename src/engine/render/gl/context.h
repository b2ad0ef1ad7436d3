/// A GL context for programs that have no window.
#pragma once

namespace Engine::Gl {

/// Makes an ES 3.0 context current unless one is. Throws when the machine has none to give.
void EnsureContext();

/// Asks the window surface that is current to keep its picture through a swap, so that the
/// next frame may draw only what changed. False when it will not, as under GLX, where nothing
/// can be known of the picture that a swap leaves.
bool KeepWindowPicture();

/// Whether the current context is EGL's.
bool IsEglCurrent();

/// Whether the current context draws with the processor, as Mesa's software rasterisers do.
bool DrawsInSoftware();

} // namespace Engine::Gl
