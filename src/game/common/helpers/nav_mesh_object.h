/// A polygon mesh that an editing tool builds point by point, shown by the object's renderer.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Mesh;
}

namespace zandrel::NavMeshEx {

class NavMeshObject : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NavMeshObject>& type);

    void AddPoint(Engine::Vec3 worldPoint);
    /// `delta` is in the object's own space.
    void PositionHandleAt(int index, Engine::Vec3 delta);
    /// The triangles that use the point go with it.
    void RemovePointAt(int index);
    /// Adds both of its faces, unless it is there already.
    void AddTriangle(std::array<int, 3> indices);
    void UpdateMesh();
    /// The points in the world.
    std::vector<Engine::Vec3> TransformPoints() const;

    bool Editable() const { return editable; }
    void SetEditable(bool value) { editable = value; }
    const std::vector<Engine::Vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    std::vector<int>& Selecteds() { return selecteds; }

    std::shared_ptr<Engine::Mesh> NavMesh;
    Engine::Color normalColor = Engine::kBlack;
    Engine::Color selectedColor = Engine::kWhite;
    Engine::Color outlineColor = Engine::kBlack;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CheckIndex(int index) const;

    bool editable = false;
    std::vector<Engine::Vec3> vertices;
    std::vector<int> triangles;
    std::vector<int> selecteds;
};

} // namespace zandrel::NavMeshEx
