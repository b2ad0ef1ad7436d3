/*
 * Compiles and links shader programs, sorts their uniforms by name, and makes the textures and
 * framebuffers that pictures are drawn into and read back from. The GL calls act on whatever is
 * bound, so the order matters: a target binds its framebuffer before it attaches to it, and checks
 * completeness last. Constructors report failure by throwing, and leave their target bound.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace Engine::Gl {
namespace {

/// Returns the compiler's complaints; empty when there are none.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // Attached even if compiling failed: the link then fails, and the constructor throws with this
    // log.
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

// The viewport is context state, not the framebuffer's, so it must be set with each binding.
void BindFramebuffer(GLuint framebuffer, PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
}

void RequireComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot make a picture to draw into");
    }
}

} // namespace

// Applies to the texture now bound to GL_TEXTURE_2D.
void SetSampling(GLenum minify, GLenum magnify, GLenum wrap) {
    for (const auto& [parameter, value] : {std::pair{GL_TEXTURE_MIN_FILTER, minify},
                                           {GL_TEXTURE_MAG_FILTER, magnify},
                                           {GL_TEXTURE_WRAP_S, wrap},
                                           {GL_TEXTURE_WRAP_T, wrap}}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, static_cast<GLint>(value));
    }
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram()) {
    std::string complaints = Attach(name, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(name);
        throw std::runtime_error(complaints + log.data());
    }
    ListUniforms();
}

Program::~Program() { glDeleteProgram(name); }

// Gives -1, which glUniform calls ignore, for a name that is not active or that went to
// `properties`.
GLint Program::operator[](std::string_view uniform) const {
    const auto found = locations.find(uniform);
    return found == locations.end() ? -1 : found->second;
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniform.size(), nullptr, &length, &type, uniform.data());
        const GLint location = glGetUniformLocation(name, uniform.data());
        // A name such as uLight goes to `locations`; tint, or a lone u, goes to `properties` with
        // its type.
        if (uniform[0] == 'u' && std::isupper(static_cast<unsigned char>(uniform[1]))) {
            locations[uniform.data()] = location;
        } else {
            properties.push_back({uniform.data(), location, type});
        }
    }
}

ColorTarget::ColorTarget(PixelSize size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    RequireComplete();
}

void ColorTarget::Bind() const { BindFramebuffer(framebuffer, size); }

Image ColorTarget::Read() const {
    Image image(size.width, size.height);
    Bind();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) {
        // Alpha 0 would divide by zero, and 255 would change nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Divides the colour by its alpha: 64 at alpha 128 becomes 127. A channel above its alpha
        // would pass 255, as 200 at alpha 100 gives 510, so it is capped.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(*channel * 255 / pixel.a, 255);
        }
    }
    return image;
}

SceneTarget::SceneTarget(PixelSize size) : drawn(size) {
    drawn.Bind();
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // Checked again, since the depth buffer was added after the colour target's own check.
    RequireComplete();
}

} // namespace Engine::Gl
