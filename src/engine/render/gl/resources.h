/// The GPU's copies of textures, meshes and shaders: made when first drawn, refreshed when the
/// original changes, and dropped once it is gone. A picture's copy is also dropped once no draw
/// has used it for a while, and made again if it is drawn again.
#pragma once

#include "engine/render/gl/objects.h"

#include <memory>

namespace Engine {
class Mesh;
class Shader;
class Texture;
} // namespace Engine

namespace Engine::Gl {

/// Locations of the vertex attributes, as the shader frame declares them.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kBones, kWeights };

void SetAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset);

/// Compiles the shader as its plainest draw would, and lets it go: throws with the compiler's
/// complaints when it does not compile. On a machine that cannot draw it does nothing.
void CheckCompiles(const Shader& shader);

struct Geometry {
    Geometry();

    VertexArray layout;
    Buffer vertices, indices;
};

struct GpuMesh : Geometry {
    uint64_t revision = 0;
    std::vector<size_t> firstIndices; ///< Of each sub-mesh.
    TextureName shapeOffsets;         ///< Two texels for each moved vertex: position and normal.
    std::vector<size_t> firstTexels;  ///< Of each blend shape.
};

/// How a picture is kept on the GPU: in colour, or in one channel when it is opaque grey or
/// premultiplied white.
enum class TextureChannels { Colour, Grey, White };

/// What a texture's storage was made for. It cannot change, so a texture that changes shape gets
/// new storage.
struct TextureShape {
    int width = 0, height = 0;
    TextureChannels channels = TextureChannels::Colour;
    bool hasMipmaps = false;
    bool operator==(const TextureShape&) const = default;
};

class Resources {
public:
    /// Frames after which a picture or program that no draw uses is let go: two seconds at 60 a
    /// second. A loading cover, a panel that has closed or the shaders of a scene that has gone
    /// then cost no memory, while what only blinks is kept.
    static constexpr uint64_t kIdleFrames = 120;

    /// Binds the texture to the active unit.
    void Bind(const std::shared_ptr<Texture>& texture);
    /// Binds the vertex array. Throws when the mesh is inconsistent.
    const GpuMesh& Bind(const std::shared_ptr<Mesh>& mesh);
    /// Null for a shader that does not compile, which is logged once. One of the game's files
    /// then ends the game (`Application::Fail`), since its draws would be missing for good.
    const Program* Find(const std::shared_ptr<Shader>& shader, unsigned features);

    /// Once a frame, before it draws.
    void DropUnused();

private:
    struct GpuTexture {
        TextureName name;
        TextureShape shape;
        uint64_t revision = 0;
        uint64_t lastUse = 0; ///< The frame that last bound it.
    };

    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    /// Makes or refreshes the copy, which is left bound.
    Copies<Texture, GpuTexture>::iterator Upload(const std::shared_ptr<Texture>& texture,
                                                 Copies<Texture, GpuTexture>::iterator kept);

    Copies<Texture, GpuTexture> textures;
    Copies<Mesh, GpuMesh> meshes;
    struct CompiledProgram {
        std::unique_ptr<Program> program; ///< Null when it does not compile.
        uint64_t lastUse = 0;
    };
    Copies<Shader, std::map<unsigned, CompiledProgram>> programs;
    uint64_t frame = 0;
};

} // namespace Engine::Gl
