/*
 * Binds framebuffer 0, the window's own, and copies its pixels out as RGBA bytes, bottom row
 * first.
 */
#include "support/window.h"

#include <GLES3/gl3.h>

namespace Testing {

Engine::Image WindowPixels(Engine::PixelSize size) {
    Engine::Image picture(size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

} // namespace Testing
