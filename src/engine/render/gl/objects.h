/// Owning wrappers for GL objects. They need the context in which they were made.
#pragma once

#include "engine/render/image.h"

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Gl {

/// GL takes a place in the bound buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name); }
    ~Name() { Delete(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;

/// Sets how the bound texture is sampled.
void SetSampling(GLenum minify, GLenum magnify, GLenum wrap);

class Program {
public:
    /// A uniform that a material fills; the engine's own start with "u" and a capital.
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
    };

    /// Throws with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// -1, which GL ignores, for a uniform that the program does not use.
    GLint operator[](std::string_view uniform) const;
    const std::vector<Property>& Properties() const { return properties; }

private:
    void ListUniforms();

    GLuint name;
    std::map<std::string, GLint, std::less<>> locations;
    std::vector<Property> properties;
};

/// A picture that can be drawn into and then sampled.
class ColorTarget {
public:
    explicit ColorTarget(PixelSize size);

    void Bind() const;
    /// The pixels with straight alpha.
    Image Read() const;

    const PixelSize size;
    const TextureName texture;
    const Framebuffer framebuffer;
};

/// Colour and depth for cameras to draw into. Their edges are smoothed on the way out.
class SceneTarget {
public:
    explicit SceneTarget(PixelSize size);

    void Bind() const { drawn.Bind(); }

    const ColorTarget drawn;

private:
    Renderbuffer depth;
};

} // namespace Engine::Gl
