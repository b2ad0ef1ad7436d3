/*
 * Joins, checks and measures raw mesh geometry. `Append` keeps the vertex lists parallel, filling
 * in what one side lacks, and shifts the indexes of the appended triangles, bones and blend shapes
 * to match. `Validate` tests the same rules and throws on the first breach.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Writes `more` at `start`, padding with `blank` so that the list ends up empty or `total` long.
template <class T>
void Extend(std::vector<T>& list, size_t start, const std::vector<T>& more, size_t total, T blank) {
    // A list that neither side has stays empty, which means absent.
    if (list.empty() && more.empty()) return;
    // A mesh is mostly read whole and kept: it should hold no room to grow.
    list.reserve(total);
    // The list must not be longer than `start`, or this would cut it. With an empty list, `start`
    // 4 and 3 new items, it becomes 4 blanks and then the 3.
    list.resize(start, blank);
    list.insert(list.end(), more.begin(), more.end());
    list.resize(total, blank);
}

void AppendShape(std::vector<BlendShape>& shapes, BlendShape shape) {
    const auto same = std::ranges::find(shapes, shape.name, &BlendShape::name);
    if (same == shapes.end()) {
        shapes.push_back(std::move(shape));
    } else if (same->positions.empty()) {
        *same = std::move(shape);
    } else if (!shape.positions.empty()) {
        // Shapes of one name become one, with zeros for the vertices between them. If the first
        // covers vertices 0 to 3 and the second 10 to 12, `start` is 10, `total` is 13, and 4 to 9
        // are zero.
        const size_t start = shape.firstVertex - same->firstVertex;
        const size_t total = start + shape.positions.size();
        Extend(same->positions, start, shape.positions, total, Vec3(0));
        Extend(same->normals, start, shape.normals, total, Vec3(0));
    }
}

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

} // namespace

void MeshData::Append(const MeshData& other) {
    // Taken before `positions` grows, because everything below is shifted by the old vertex count.
    const auto start = static_cast<uint32_t>(positions.size());
    const size_t total = start + other.positions.size();
    Extend(positions, start, other.positions, total, Vec3(0));
    Extend(normals, start, other.normals, total, Vec3(0, 1, 0));
    Extend(uvs, start, other.uvs, total, Vec2(0));
    Extend(colors, start, other.colors, total, kWhite);

    auto otherSkin = other.skin;
    // Has to happen before the bind poses are joined: with 3 already here, the other mesh's bone 1
    // becomes 4.
    for (auto& vertex : otherSkin) vertex.bones += static_cast<uint16_t>(bindPoses.size());
    Extend(skin, start, otherSkin, total, SkinWeights{});
    bindPoses.insert(bindPoses.end(), other.bindPoses.begin(), other.bindPoses.end());

    for (auto triangles : other.subMeshes) {
        // Sub-meshes are added behind the existing ones, not merged, so their order is kept.
        for (auto& index : triangles) index += start;
        subMeshes.push_back(std::move(triangles));
    }
    for (auto shape : other.blendShapes) {
        shape.firstVertex += start;
        AppendShape(blendShapes, std::move(shape));
    }
}

void MeshData::Validate() const {
    const size_t count = positions.size();
    for (const size_t length : {normals.size(), uvs.size(), colors.size(), skin.size()}) {
        Require(length == 0 || length == count, "vertex lists differ in length");
    }
    for (const auto& triangles : subMeshes) {
        Require(triangles.size() % 3 == 0, "a triangle lacks a corner");
        Require(std::ranges::all_of(triangles, [&](uint32_t index) { return index < count; }),
                "a triangle names a vertex that does not exist");
    }
    for (const auto& vertex : skin) {
        for (int i = 0; i < 4; ++i) {
            // An influence of weight 0 may carry any bone number.
            Require(vertex.weights[i] == 0 || vertex.bones[i] < bindPoses.size(),
                    "a vertex names a bone that does not exist");
        }
    }
    for (const auto& shape : blendShapes) {
        Require(shape.firstVertex + shape.positions.size() <= count &&
                    (shape.normals.empty() || shape.normals.size() == shape.positions.size()),
                "a blend shape does not fit its mesh");
    }
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const auto& triangles : subMeshes) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 corner = positions.at(triangles[i]);
            // Left unnormalised, its length is twice the triangle's area, so larger faces pull
            // harder on the shared normals.
            const Vec3 face = glm::cross(positions.at(triangles[i + 1]) - corner,
                                         positions.at(triangles[i + 2]) - corner);
            // Unchecked access is enough here, since `at` has just tested the same three indexes
            // against a list of equal length.
            for (size_t k = i; k < i + 3; ++k) normals[triangles[k]] += face;
        }
    }
    for (auto& normal : normals) {
        // Vertices without a triangle, or whose faces cancel out, have no direction to normalise
        // and point up.
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
    }
}

size_t MeshData::TriangleCount() const {
    size_t corners = 0;
    for (const auto& triangles : subMeshes) corners += triangles.size();
    // Counts on whole triangles in each list, as `Validate` demands.
    return corners / 3;
}

} // namespace Engine
