/// The GLSL that surrounds every shader: vertex deformation, the standard properties and the
/// soft-vinyl lighting.
#pragma once

#include <string>

namespace Engine {
class Shader;
}

namespace Engine::Gl {

inline constexpr int kMostBones = 340; // What the smallest legal uniform block holds.
inline constexpr int kMostActiveShapes = 24;
inline constexpr int kShapeTextureWidth = 1024;

/// What a draw needs of a shader; each combination is compiled when it is first drawn.
enum Feature : unsigned {
    kSkinned = 1,
    kMorphed = 2,
    kTextured = 4,
    kOutline = 8,
    kLitAtVertices = 16,
};

std::string VertexSource(const Shader& shader, unsigned features);
std::string FragmentSource(const Shader& shader, unsigned features);

} // namespace Engine::Gl
