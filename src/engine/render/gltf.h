/// Reads a binary glTF file into plain values in the engine's conventions: X is negated, triangles
/// are rewound, V starts at the bottom and colours are sRGB.
#pragma once

#include "engine/render/mesh_data.h"

#include <memory>
#include <string_view>

namespace Engine::Gltf {

/// Marks an index that names nothing. Every other index in a document has been range-checked.
inline constexpr int kNone = -1;

struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<int> children;
    int mesh = kNone;
    std::vector<int> bones; ///< Nodes, one for each of the mesh's bind poses.
};

struct Mesh {
    std::string name;
    MeshData data;
    std::vector<int> materials; ///< One for each sub-mesh, or `kNone`.
    std::vector<float> weights; ///< Of the blend shapes at rest, 0 to 1.
};

struct Material {
    std::string name;
    Color baseColor;
    Color emission{0, 0, 0, 1};
    float roughness = 1;
    int texture = kNone;
    bool unlit = false;
    bool blended = false;
    bool doubleSided = false;
    /// Its extras say `"light": "vertices"`.
    bool litAtVertices = false;
};

struct Texture {
    std::string encoded;
    bool repeats = true;
};

enum class Path { Position, Rotation, Scale, Weights };
enum class Interpolation { Step, Linear, Cubic };

struct Channel {
    int node = kNone;
    Path path = Path::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Floats in one value: 3, 4 (x, y, z, w), or the number of blend shapes (weights 0 to 1).
    size_t width = 0;
    /// Shared by the channels that the file keys at the same moments.
    std::shared_ptr<const std::vector<float>> times;
    /// A value for each time; for `Cubic`, three: in-tangent, value and out-tangent.
    std::vector<float> values;
};

struct Animation {
    std::string name;
    std::vector<Channel> channels;
};

struct Document {
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Mesh> meshes;
    std::vector<Material> materials;
    std::vector<Texture> textures;
    std::vector<Animation> animations;
};

/// Throws `std::runtime_error` on a damaged file.
Document Read(std::string_view glb);

} // namespace Engine::Gltf
