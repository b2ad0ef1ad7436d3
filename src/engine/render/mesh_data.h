/// The geometry of a mesh as plain values.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The four bones that move a vertex, as indices into the mesh's bind poses.
struct SkinWeights {
    glm::u16vec4 bones{0};
    Vec4 weights{0};
};

/// The weight at which a blend shape is wholly applied.
inline constexpr float kFullShapeWeight = 100;

/// A named deformation: offsets for the run of vertices that starts at `firstVertex`.
struct BlendShape {
    std::string name;
    uint32_t firstVertex = 0;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals; ///< Empty, or as long as `positions`.
};

/// Every per-vertex list is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors; ///< sRGB.
    std::vector<SkinWeights> skin;
    /// A triangle list for each material. A triangle is clockwise when seen from its front.
    std::vector<std::vector<uint32_t>> subMeshes;
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;

    /// Adds another mesh's vertices, sub-meshes and bones after these; shapes merge by name.
    void Append(const MeshData& other);
    /// Throws unless the lists agree in length and every index is in range.
    void Validate() const;
    void RecalculateNormals();
    size_t TriangleCount() const;
};

} // namespace Engine
