/*
 * Turns a parsed glTF document into shared meshes and materials beside a list of nodes, and builds
 * scene objects from them. The constructor fills the lists once; from then on nodes, children,
 * bones and shapes refer to each other by index, so the order of the lists must hold. `Build`
 * first creates the objects from the roots down and then adds renderers, which need the objects of
 * their bones. The finders search the same lists by name.
 */
#include "engine/render/model.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

std::shared_ptr<Material> MakeMaterial(const Gltf::Material& source,
                                       const std::vector<std::shared_ptr<Texture>>& textures) {
    auto material = std::make_shared<Material>(source.unlit ? "unlit" : "vinyl");
    material->name = source.name;
    material->SetColor("_BaseColor", source.baseColor);
    material->SetColor("_Emission", source.emission);
    material->SetFloat("_Roughness", source.roughness);
    // The index counts in the document's order, so `textures` must hold one entry for each of its
    // textures, in that order.
    if (source.texture != Gltf::kNone) material->SetMainTexture(textures[source.texture]);
    if (source.blended) material->state.SetBlend(Blend::Alpha);
    if (source.doubleSided) material->state.cull = Cull::None;
    if (source.litAtVertices) material->state.light = Light::Vertices;
    return material;
}

} // namespace

Model::Model(const AssetFile& file) {
    Gltf::Document document = Gltf::Read(file.Read());
    nodes = std::move(document.nodes);
    roots = std::move(document.roots);
    std::vector<std::shared_ptr<Texture>> textures;
    for (auto& source : document.textures) {
        textures.push_back(std::make_shared<Texture>(std::move(source.encoded), file.path));
        if (source.repeats) textures.back()->wrap = TextureWrap::Repeat;
    }
    for (const auto& source : document.materials)
        materials.push_back(MakeMaterial(source, textures));
    // One default material serves each slot that names none. It stays out of `materials`, so
    // `FindMaterial` can return it only by way of a node.
    const auto plain = std::make_shared<Material>();
    for (auto& source : document.meshes) {
        Shape shape{std::make_shared<Mesh>(std::move(source.data)), {}, std::move(source.weights)};
        shape.mesh->name = source.name;
        for (const int index : source.materials) {
            shape.materials.push_back(index == Gltf::kNone ? plain : materials[index]);
        }
        shapes.push_back(std::move(shape));
    }
}

std::shared_ptr<Template> Model::Load(const AssetFile& file) {
    // Only a file that names a part goes through `Open`, which asks for the whole with an empty
    // part; that is what ends the recursion between the two.
    if (!file.part.empty()) return Open(file)->Excerpt(file.part);
    return std::make_shared<Model>(file);
}

std::shared_ptr<Model> Model::Open(const AssetFile& file) {
    const auto whole =
        file.source ? Load({file.path, "", file.source}) : Assets::Load<Template>(file.path);
    // Assets are loaded here as plain templates, which may be of another kind than a model.
    auto model = std::dynamic_pointer_cast<Model>(whole);
    if (!model) file.Fail("is not a model");
    return model;
}

std::shared_ptr<Model> Model::Excerpt(std::string_view nodeName) const {
    // Where several nodes share the name, the first in the document is taken.
    const auto found = std::ranges::find(nodes, nodeName, &Gltf::Node::name);
    if (found == nodes.end()) throw ArgumentError(fmt::format("there is no node \"{}\"", nodeName));
    // The copy has its own nodes, so moving one leaves the whole model as it was, while meshes and
    // materials stay shared.
    auto excerpt = std::make_shared<Model>(*this);
    excerpt->name = nodeName;
    // The other nodes are kept, since children and bones are indices into the full list. Only what
    // hangs below this root gets built.
    excerpt->roots = {static_cast<int>(found - nodes.begin())};
    // Rotation and scale stay as the file has them.
    excerpt->nodes[excerpt->roots[0]].position = Vec3(0);
    return excerpt;
}

void Model::Build(Ref<SceneObject> root) const {
    Objects objects(nodes.size());
    for (const int index : roots) BuildNode(index, root, objects);
    // A second pass, because a mesh may name bones whose objects the walk reaches after its own.
    // Nodes outside the roots have no object and are passed over.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (objects[i] && nodes[i].mesh != Gltf::kNone) AddRenderer(nodes[i], *objects[i], objects);
    }
}

void Model::BuildNode(int index, Ref<SceneObject> parent, Objects& objects) const {
    const Gltf::Node& node = nodes[index];
    const auto object = objects[index] = SceneObject::Create(node.name, parent);
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    // The object must exist before its children, which take it as their parent.
    for (const int child : node.children) BuildNode(child, object, objects);
}

void Model::AddRenderer(const Gltf::Node& node, SceneObject& object, const Objects& objects) const {
    const Shape& shape = shapes[node.mesh];
    // Bones belong to the node but weights to the shape, so two nodes with one mesh can get
    // different kinds of renderer.
    const bool deforms = !node.bones.empty() || !shape.weights.empty();
    const Ref<MeshRenderer> renderer =
        deforms ? Ref<MeshRenderer>(object.AddComponent<SkinnedMeshRenderer>())
                : object.AddComponent<MeshRenderer>();
    renderer->mesh = shape.mesh;
    renderer->SetSharedMaterials(shape.materials);
    if (const auto skinned = renderer.As<SkinnedMeshRenderer>()) {
        for (const int bone : node.bones) skinned->bones.push_back(objects[bone]);
        for (int i = 0; i < std::ssize(shape.weights); ++i) {
            // The file's weights count 1 as whole, the renderer's 100: a weight of 0.25 is set as
            // 25.
            skinned->SetBlendShapeWeight(i, shape.weights[i] * kFullShapeWeight);
        }
    }
}

// Node names win over mesh names: if a node "lid" draws the mesh "box", "lid" finds "box" even
// when another mesh is called "lid".
std::shared_ptr<Mesh> Model::FindMesh(std::string_view wanted) const {
    for (const auto& node : nodes) {
        if (node.mesh != Gltf::kNone && node.name == wanted) return shapes[node.mesh].mesh;
    }
    for (const auto& shape : shapes) {
        if (wanted.empty() || shape.mesh->name == wanted) return shape.mesh;
    }
    throw ArgumentError(fmt::format("there is no mesh \"{}\"", wanted));
}

std::shared_ptr<Material> Model::FindMaterial(std::string_view wanted) const {
    for (const auto& node : nodes) {
        if (node.mesh == Gltf::kNone || node.name != wanted) continue;
        // A node whose mesh has no materials doesn't end the search; later nodes, and then the
        // materials' own names, are still tried.
        if (const auto& used = shapes[node.mesh].materials; !used.empty()) return used.front();
    }
    for (const auto& material : materials) {
        if (wanted.empty() || material->name == wanted) return material;
    }
    throw ArgumentError(fmt::format("there is no material \"{}\"", wanted));
}

} // namespace Engine
