/*
 * Keeps the GPU's copies of textures, meshes and shader programs, found by their originals without
 * keeping those alive. The Bind calls compare revisions and upload again only when the original
 * has changed, and Find compiles a program when its set of features is first asked for. Textures
 * and programs note the frame of their last use, by which DropUnused lets the idle ones go. The
 * uploads write to whatever layout or texture is bound, so binding comes first.
 */
#include "engine/render/gl/resources.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/shader_frame.h"
#include "engine/render/mesh.h"
#include "engine/render/shaders/shader.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine::Gl {
namespace {

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
    Vec3 normal;
    SkinWeights skin;
};

// An empty list means that the mesh lacks this data. Any other list is read unchecked, so it must
// reach `index`.
template <class T>
T ItemOr(const std::vector<T>& list, size_t index, T blank) {
    return list.empty() ? blank : list[index];
}

/// Pictures of up to this many pixels are looked at whole, to see whether one channel carries
/// them. Larger ones go up in bands, so that they are never held decoded beside the GPU's copy.
constexpr int kMostPixelsSeenWhole = 512 * 512;
constexpr int kUploadRows = 64;

// Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
// division gives 100. Run it once on a copy, since a second run would darken it again.
void Premultiply(Image& image) {
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = (*channel * pixel.a + 127) / 255;
        }
    }
}

/// Of a premultiplied picture.
TextureChannels ChannelsOf(const Image& image) {
    // (90, 90, 90, 255) passes as grey, (90, 90, 90, 90) as white, and (50, 50, 50, 100) as
    // neither, so one such pixel keeps the picture in colour. Opaque white passes as both and
    // counts as grey.
    bool isGrey = true, isWhite = true;
    for (const Pixel& pixel : image.Pixels()) {
        isGrey = isGrey && pixel.a == 255 && pixel.g == pixel.r && pixel.b == pixel.r;
        isWhite = isWhite && pixel.r == pixel.a && pixel.g == pixel.a && pixel.b == pixel.a;
    }
    return isGrey ? TextureChannels::Grey
                  : (isWhite ? TextureChannels::White : TextureChannels::Colour);
}

/// All levels are made at once: a picture whose smaller levels came later would for a moment be
/// held twice.
void MakeStorage(const TextureShape& shape) {
    // A full chain halves down to one pixel: 256 by 64 needs bit_width(256) = 9 levels. This
    // storage can never change its size or format, which is why Upload replaces the entry when the
    // shape differs.
    const int levels = shape.hasMipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(
                                              std::max(shape.width, shape.height))))
                                        : 1;
    const bool isColour = shape.channels == TextureChannels::Colour;
    glTexStorage2D(GL_TEXTURE_2D, levels, isColour ? GL_RGBA8 : GL_R8, shape.width, shape.height);
    // One channel is shown in all three colours and, unless the picture is opaque, as the alpha
    // too: premultiplied white has the coverage in every channel.
    const std::array<GLint, 4> sources =
        isColour ? std::array<GLint, 4>{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}
                 : std::array<GLint, 4>{GL_RED, GL_RED, GL_RED,
                                        shape.channels == TextureChannels::Grey ? GL_ONE : GL_RED};
    const std::array<GLenum, 4> channels{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G,
                                         GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A};
    for (size_t i = 0; i < channels.size(); ++i)
        glTexParameteri(GL_TEXTURE_2D, channels[i], sources[i]);
}

void UploadOneChannel(PixelSize size, const uint8_t* bytes) {
    // By default GL takes rows to start at multiples of 4 bytes, so a row of 5 one-byte pixels
    // would be read as 8. The default is put back for the other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RED, GL_UNSIGNED_BYTE,
                    bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UploadColour(int firstRow, const Image& image) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.Width(), image.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.Pixels().data());
}

// Needs the mesh's layout bound, since SetAttribute records into it. Missing lists get neutral
// values, and a bone without weight becomes bone 0, so that its number cannot point past the
// skeleton.
void UploadVertices(const MeshData& data, const GpuMesh& gpu) {
    std::vector<MeshVertex> vertices(data.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        auto& vertex = vertices[i];
        vertex = {data.positions[i], ItemOr(data.uvs, i, Vec2(0)),
                  Pixel::From(ItemOr(data.colors, i, kWhite)),
                  ItemOr(data.normals, i, Vec3(0, 1, 0)), ItemOr(data.skin, i, SkinWeights{})};
        // The shader reads all four bones, whatever their weights.
        vertex.skin.bones *= glm::u16vec4(glm::notEqual(vertex.skin.weights, Vec4(0)));
    }
    constexpr size_t kStride = sizeof(MeshVertex);
    constexpr size_t kSkin = offsetof(MeshVertex, skin);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * kStride, vertices.data(), GL_STATIC_DRAW);
    SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(MeshVertex, position));
    SetAttribute(kUv, 2, GL_FLOAT, kStride, offsetof(MeshVertex, uv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, color));
    SetAttribute(kNormal, 3, GL_FLOAT, kStride, offsetof(MeshVertex, normal));
    SetAttribute(kBones, 4, GL_UNSIGNED_SHORT, kStride, kSkin + offsetof(SkinWeights, bones));
    SetAttribute(kWeights, 4, GL_FLOAT, kStride, kSkin + offsetof(SkinWeights, weights));
}

// Joins the sub-meshes into one buffer: lengths of 6 and 9 give the first indices 0 and 6, from
// which Painter::Run starts drawing. The buffer filled is the one that the bound layout holds.
void UploadIndices(const MeshData& data, GpuMesh& gpu) {
    std::vector<uint32_t> indices;
    gpu.firstIndices.clear();
    for (const auto& triangles : data.subMeshes) {
        gpu.firstIndices.push_back(indices.size());
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STATIC_DRAW);
}

// Each vertex takes two texels, position and then normal, so vertex i of a shape begins 2i after
// the shape's first texel. Shapes without normals get zeros.
void UploadShapes(const MeshData& data, GpuMesh& gpu) {
    std::vector<Vec3> texels;
    gpu.firstTexels.clear();
    for (const auto& shape : data.blendShapes) {
        gpu.firstTexels.push_back(texels.size());
        for (size_t i = 0; i < shape.positions.size(); ++i) {
            texels.push_back(shape.positions[i]);
            texels.push_back(ItemOr(shape.normals, i, Vec3(0)));
        }
    }
    // The + 1 keeps at least one row. Were the width 100, 250 texels would take 3 rows and 300
    // would take 4. The resize fills them out, because GL reads whole rows.
    const auto rows = static_cast<GLsizei>(texels.size() / kShapeTextureWidth + 1);
    texels.resize(static_cast<size_t>(rows) * kShapeTextureWidth, Vec3(0));
    glBindTexture(GL_TEXTURE_2D, gpu.shapeOffsets);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16F, kShapeTextureWidth, rows, 0, GL_RGB, GL_FLOAT,
                 texels.data());
    // The texture has a single level, and GL's default filter, which wants mipmaps, would leave it
    // incomplete.
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

} // namespace

// Ties the attribute to the buffer now bound to GL_ARRAY_BUFFER. Bone numbers stay integers; other
// types than float are scaled, so a colour byte of 255 reaches the shader as 1.
void SetAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
    const void* pointer = BufferOffset(offset);
    glEnableVertexAttribArray(attribute);
    if (attribute == kBones) {
        glVertexAttribIPointer(attribute, count, type, stride, pointer);
    } else {
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, pointer);
    }
}

// Tries only the variant without features, and lets the compiler's message through to the caller.
// Without a context it returns with nothing checked.
void CheckCompiles(const Shader& shader) {
    try {
        EnsureContext();
    } catch (const Error&) {
        return;
    }
    [[maybe_unused]] const Program program(VertexSource(shader, 0), FragmentSource(shader, 0));
}

// The layout is bound first because it records the index buffer bound after it. All three stay
// bound, and Painter's constructor counts on that.
Geometry::Geometry() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

// Binds to the active unit. Filter and wrap are read at each call, so a change to them needs no
// upload.
void Resources::Bind(const std::shared_ptr<Texture>& texture) {
    auto kept = textures.find(texture);
    if (kept == textures.end() || kept->second.revision != texture->Revision()) {
        kept = Upload(texture, kept);
    } else {
        glBindTexture(GL_TEXTURE_2D, kept->second.name);
    }
    kept->second.lastUse = frame;
    const bool smooth = texture->filter == TextureFilter::Smooth;
    const GLenum magnify = smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(smooth && texture->HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : magnify, magnify,
                texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Resources::Copies<Texture, Resources::GpuTexture>::iterator
Resources::Upload(const std::shared_ptr<Texture>& texture,
                  Copies<Texture, GpuTexture>::iterator kept) {
    const Texture& original = *texture;
    const PixelSize size{original.Width(), original.Height()};
    Image whole;
    // `whole` stays empty for coverage and for large pictures, and that later picks the path: 512
    // by 512 is still looked at, 1024 by 512 goes up in bands.
    if (!original.IsCoverage() && size.width * size.height <= kMostPixelsSeenWhole) {
        whole = original.CopyPixels();
        Premultiply(whole);
    }
    // Colour storage shows anything, so a copy that is kept in colour is not looked at again.
    const bool isKeptInColour =
        kept != textures.end() && kept->second.shape.channels == TextureChannels::Colour;
    const TextureChannels channels = original.IsCoverage() ? TextureChannels::White
                                     : whole.Pixels().empty() || isKeptInColour
                                         ? TextureChannels::Colour
                                         : ChannelsOf(whole);
    const TextureShape shape{size.width, size.height, channels, original.HasMipmaps()};
    if (kept != textures.end() && kept->second.shape != shape) {
        textures.erase(kept);
        kept = textures.end();
    }
    const bool isNew = kept == textures.end();
    if (isNew) kept = textures.try_emplace(texture).first;
    GpuTexture& gpu = kept->second;
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (isNew) {
        MakeStorage(shape);
        gpu.shape = shape;
    }

    if (original.IsCoverage()) {
        UploadOneChannel(size, original.Coverage().data());
    } else if (channels != TextureChannels::Colour) {
        // Masks, glows and grey pictures carry one channel's worth: a quarter of the memory.
        std::vector<uint8_t> bytes(whole.Pixels().size());
        // Red stands for the rest: grey has its colours equal, and white has them equal to the
        // alpha as well.
        std::ranges::transform(whole.Pixels(), bytes.begin(), &Pixel::r);
        UploadOneChannel(size, bytes.data());
    } else if (!whole.Pixels().empty()) {
        UploadColour(0, whole);
    } else {
        original.CopyBands(kUploadRows, [](int firstRow, Image& band) {
            Premultiply(band);
            UploadColour(firstRow, band);
        });
    }
    if (original.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    // Noted last, so that an update of a kept copy that throws is tried again at the next Bind.
    gpu.revision = original.Revision();
    return kept;
}

// The layout is bound before the uploads, which record into it, and Validate runs before them, so
// data that it refuses never reaches the GPU. The reference holds until DropUnused removes the
// entry.
const GpuMesh& Resources::Bind(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = meshes[mesh];
    glBindVertexArray(gpu.layout);
    if (gpu.revision != mesh->Revision()) {
        const MeshData& data = mesh->Data();
        data.Validate();
        UploadVertices(data, gpu);
        UploadIndices(data, gpu);
        if (!data.blendShapes.empty()) UploadShapes(data, gpu);
        gpu.revision = mesh->Revision();
    }
    return gpu;
}

// A failed compile leaves a null program in the entry, so the error is logged once and not at
// every draw. It is tried again only after the entry has been dropped. The cache owns the result.
const Program* Resources::Find(const std::shared_ptr<Shader>& shader, unsigned features) {
    const auto [entry, isNew] = programs[shader].try_emplace(features);
    CompiledProgram& compiled = entry->second;
    compiled.lastUse = frame;
    if (isNew) {
        try {
            compiled.program = std::make_unique<Program>(VertexSource(*shader, features),
                                                         FragmentSource(*shader, features));
        } catch (const std::runtime_error& error) {
            Log::Error(fmt::format("{}: {}", shader->name, error.what()));
            if (const auto& file = shader->DamagedFile()) Application::Fail(*file);
        }
    }
    return compiled.program.get();
}

// A copy last used in frame 10 goes in the call that raises the count to 11 + kIdleFrames.
void Resources::DropUnused() {
    ++frame;
    const auto gone = [](const auto& entry) { return entry.first.expired(); };
    // The original keeps its pixels, or the file that they come from, so the copy can be made
    // again.
    std::erase_if(textures, [&](const auto& entry) {
        return gone(entry) || frame - entry.second.lastUse > kIdleFrames;
    });
    // Meshes have no idle limit and stay as long as their originals live.
    std::erase_if(meshes, gone);
    // A shader keeps its source, so a program let go is compiled again when it is needed.
    for (auto shader = programs.begin(); shader != programs.end();) {
        std::erase_if(shader->second,
                      [&](const auto& each) { return frame - each.second.lastUse > kIdleFrames; });
        shader =
            gone(*shader) || shader->second.empty() ? programs.erase(shader) : std::next(shader);
    }
}

} // namespace Engine::Gl
