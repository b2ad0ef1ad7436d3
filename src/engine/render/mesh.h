/// A mesh: geometry that renderers and colliders share.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/mesh_data.h"
#include "engine/render/revision.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

class Mesh : public Asset {
public:
    explicit Mesh(MeshData data = {}) : data(std::move(data)) {}

    /// "hub/pool.glb#rim" is the mesh of the node "rim"; a bare path is the file's first mesh.
    static std::shared_ptr<Mesh> Load(const AssetFile& file);
    /// A unit square about the origin in the XY plane. It faces +Z, and reads rightly from there.
    static const std::shared_ptr<Mesh>& Quad();

    /// One mesh of all the parts, untransformed, with their sub-meshes and bind poses in order.
    static std::shared_ptr<Mesh> Combine(std::span<const std::shared_ptr<Mesh>> parts);

    const MeshData& Data() const { return data; }
    /// The next draw shows the change; ask again for each later one.
    MeshData& Edit();
    uint64_t Revision() const { return revision; }

    const Bounds& LocalBounds() const;
    /// -1 when there is no such shape.
    int BlendShapeIndex(std::string_view shapeName) const;

private:
    MeshData data;
    uint64_t revision = NewRevision();
    mutable std::optional<Bounds> bounds;
};

Bounds BoundsOf(std::span<const Vec3> points);
std::array<Vec3, 8> CornersOf(const Bounds& box);

} // namespace Engine
