/*
 * Keeps points in the object's own space and triangles as a flat list of point indices, three to a
 * face. Editing methods check any index they are given, change the lists and then call UpdateMesh,
 * which rewrites the mesh shared with the renderer.
 */
#include "game/common/helpers/nav_mesh_object.h"

#include "engine/render/renderer.h"

namespace zandrel::NavMeshEx {

using namespace Engine;

void NavMeshObject::Describe(TypeBuilder<NavMeshObject>& type) {
    type.Field("editable", &NavMeshObject::editable)
        .Field("normalColor", &NavMeshObject::normalColor)
        .Field("selectedColor", &NavMeshObject::selectedColor)
        .Field("outlineColor", &NavMeshObject::outlineColor);
}

void NavMeshObject::OnCreate() {
    NavMesh = std::make_shared<Mesh>();
    NavMesh->name = "NavMeshObject Mesh";
    Owner()->GetOrAddComponent<MeshRenderer>()->mesh = NavMesh;
}

void NavMeshObject::OnDestroy() {
    // The renderer may have been there before and can outlive this component, so it lets go of the
    // mesh.
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->mesh = nullptr;
}

void NavMeshObject::AddPoint(Vec3 worldPoint) {
    vertices.push_back(Owner()->ToLocal(worldPoint));
    UpdateMesh();
}

void NavMeshObject::PositionHandleAt(int index, Vec3 delta) {
    CheckIndex(index);
    vertices[index] += delta;
    UpdateMesh();
}

void NavMeshObject::RemovePointAt(int index) {
    CheckIndex(index);
    vertices.erase(vertices.begin() + index);
    // Triangles with the point go before the renumbering, or a corner moved down to index would be
    // mistaken for it. Removing point 0 from 0,1,2,1,3,2 leaves 1,3,2, which becomes 0,2,1.
    for (auto group = triangles.begin(); group != triangles.end();) {
        group = std::count(group, group + 3, index) ? triangles.erase(group, group + 3) : group + 3;
    }
    for (int& corner : triangles) {
        if (corner > index) --corner;
    }
    UpdateMesh();
}

void NavMeshObject::AddTriangle(std::array<int, 3> indices) {
    for (const int index : indices) CheckIndex(index);
    for (auto group = triangles.begin(); group != triangles.end(); group += 3) {
        // Both windings are stored, so after (0, 1, 2) the list holds 0,1,2,1,0,2 and a later (1,
        // 0, 2) is found too.
        if (std::equal(indices.begin(), indices.end(), group)) return;
    }
    const auto [a, b, c] = indices;
    triangles.insert(triangles.end(), {a, b, c, b, a, c});
    UpdateMesh();
}

void NavMeshObject::UpdateMesh() {
    // Before OnCreate there is no mesh; the lists keep the change until a later call.
    if (!NavMesh) return;
    MeshData& data = NavMesh->Edit();
    // Assigning fresh data also drops the old sub-mesh, so exactly one remains.
    data = {.positions = vertices};
    data.subMeshes.emplace_back(triangles.begin(), triangles.end());
}

std::vector<Vec3> NavMeshObject::TransformPoints() const {
    std::vector<Vec3> points;
    for (const Vec3& vertex : vertices) points.push_back(Owner()->ToWorld(vertex));
    return points;
}

void NavMeshObject::CheckIndex(int index) const {
    if (index < 0 || index >= std::ssize(vertices)) {
        throw RangeError("the mesh has no point " + std::to_string(index));
    }
}

} // namespace zandrel::NavMeshEx
