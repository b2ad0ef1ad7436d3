/// A ".glb" file as a template: each node becomes an object of its name below the root, with a
/// `MeshRenderer`, or a `SkinnedMeshRenderer` when its mesh has bones or blend shapes.
#pragma once

#include "engine/render/gltf.h"
#include "engine/scene/template.h"

namespace Engine {

class Material;
class Mesh;

class Model : public Template {
public:
    explicit Model(const AssetFile& file);

    /// "props.glb#duck" is the node "duck" alone, at the origin.
    static std::shared_ptr<Template> Load(const AssetFile& file);
    /// The whole of the file, whatever part it names; shared with those who use it as a template.
    static std::shared_ptr<Model> Open(const AssetFile& file);

    void Build(Ref<SceneObject> root) const override;

    /// By the name of its node or its own; an empty name is the first. Both throw when there is
    /// none.
    std::shared_ptr<Mesh> FindMesh(std::string_view wanted) const;
    std::shared_ptr<Material> FindMaterial(std::string_view wanted) const;

private:
    struct Shape {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        std::vector<float> weights;
    };
    using Objects = std::vector<Ref<SceneObject>>;

    std::shared_ptr<Model> Excerpt(std::string_view nodeName) const;
    void BuildNode(int index, Ref<SceneObject> parent, Objects& objects) const;
    void AddRenderer(const Gltf::Node& node, SceneObject& object, const Objects& objects) const;

    std::vector<Gltf::Node> nodes;
    std::vector<int> roots;
    std::vector<Shape> shapes;
    std::vector<std::shared_ptr<Material>> materials;
};

} // namespace Engine
