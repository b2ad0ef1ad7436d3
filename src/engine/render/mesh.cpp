/*
 * Wraps mesh data with a revision and bounds computed on demand. `Edit` renews the one and drops
 * the other, so that `LocalBounds` measures again.
 */
#include "engine/render/mesh.h"

#include "engine/render/model.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Mesh> Mesh::Load(const AssetFile& file) {
    return Model::Open(file)->FindMesh(file.part);
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
    // Made once and shared, so an edit shows wherever it is used. Both triangles' edge cross
    // products point along +Z.
    static const auto quad = std::make_shared<Mesh>(MeshData{
        .positions = {{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}},
        .normals = std::vector<Vec3>(4, kForward),
        .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
        .subMeshes = {{0, 1, 2, 0, 2, 3}}});
    return quad;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const std::shared_ptr<Mesh>> parts) {
    MeshData whole;
    for (const auto& part : parts) {
        // Null parts are skipped; with none left the mesh is empty.
        if (part) whole.Append(part->Data());
    }
    return std::make_shared<Mesh>(std::move(whole));
}

MeshData& Mesh::Edit() {
    revision = NewRevision();
    // Bounds asked for before the caller has finished writing would be kept out of date.
    bounds.reset();
    return data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!bounds) bounds = BoundsOf(data.positions);
    return *bounds;
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    const auto found = std::ranges::find(data.blendShapes, shapeName, &BlendShape::name);
    return found == data.blendShapes.end() ? -1
                                           : static_cast<int>(found - data.blendShapes.begin());
}

Bounds BoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starting from a point, not zero, keeps the origin out of the box.
    Vec3 low = points[0], high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromCorners(low, high);
}

std::array<Vec3, 8> CornersOf(const Bounds& box) {
    std::array<Vec3, 8> corners;
    // Each bit of `i` picks an axis's upper side: 5 is 101 in binary, so high x, low y, high z.
    for (int i = 0; i < 8; ++i)
        corners[i] = box.Min() + box.size * Vec3(i & 1, (i >> 1) & 1, i >> 2);
    return corners;
}

} // namespace Engine
