#include "engine/render/gl/context.h"

#include "engine/core/error.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gl {
namespace {

bool MakeCurrentOn(EGLDisplay display) {
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLContext context =
        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

} // namespace

void EnsureContext() {
    // The window's context may be GLX's, which EGL does not know of.
    if (glGetString(GL_VERSION)) return;
    if (MakeCurrentOn(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)))
        return;
    if (MakeCurrentOn(eglGetDisplay(EGL_DEFAULT_DISPLAY))) return;
    throw Error("cannot draw: this machine has no usable OpenGL ES 3.0");
}

bool KeepWindowPicture() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

bool IsEglCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

bool DrawsInSoftware() {
    const auto* named = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = named ? named : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") ||
           renderer.starts_with("Software Rasterizer");
}

} // namespace Engine::Gl

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// A sanitized program that draws carries this setting, wherever it is started from. The software
// rasteriser's code generator, libLLVM, which the GL driver opens at run time, keeps a 16-byte
// block of thread-locals in dynamic TLS, taken from the heap. This compiler release's runtime
// guesses where such a block starts: when it begins 16 bytes past a page, it reads the 16 bytes
// before it as the header of an old C library. Under AddressSanitizer those bytes are the
// allocator's own chunk header, so on about one heap layout in a hundred the leak checker scans a
// nonsense range and its tracer crashes; ThreadSanitizer would clear the shadow of such a range.
// Untracked, the blocks are still scanned for leaks as ordinary heap, reached from each thread's
// control block.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __tsan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
#endif
