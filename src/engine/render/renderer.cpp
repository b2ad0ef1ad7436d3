/*
 * Turns a component's mesh and materials into entries of a DrawList, one per sub-mesh. Submit
 * decides whether to draw, SubmitSubMeshes fills in what the sub-meshes share, and MaterialFor
 * picks the material of each. Skinned meshes take the same path but bring bone matrices and shape
 * weights along. Assets stay shared until OwnMaterials or OwnMesh swaps in copies, which are
 * remembered so that later calls reuse them.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("materials", &Renderer::materials)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> shared) {
    materials = std::move(shared);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

// A slot is copied unless its pointer is already in `copies`, so a repeated call changes nothing
// and a material assigned in between is copied by the next one. Two slots that share an asset end
// up with separate copies. A null slot gets a copy of the default, which keeps edits off the
// instance that DefaultMaterial shares.
const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    if (materials.empty()) materials.emplace_back();
    for (size_t i = 0; i < materials.size(); ++i) {
        if (std::ranges::count(copies, materials[i]) == 0) {
            materials[i] = std::make_shared<Material>(*MaterialFor(i));
        }
    }
    copies = materials;
    return materials;
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    static const auto vinyl = std::make_shared<Material>();
    return vinyl;
}

std::shared_ptr<Material> Renderer::MaterialFor(size_t subMesh) const {
    // With two materials, sub-mesh 5 takes index 1. The empty case is split off because size() - 1
    // would wrap around.
    const auto material =
        materials.empty() ? nullptr : materials[std::min(subMesh, materials.size() - 1)];
    return material ? material : DefaultMaterial();
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
    // A mesh assigned since the last call differs from `meshCopy` and is copied again; a null one
    // becomes an empty mesh.
    if (!mesh || mesh != meshCopy) mesh = meshCopy = std::make_shared<Mesh>(mesh ? *mesh : Mesh());
    return mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    auto corners = CornersOf(mesh ? mesh->LocalBounds() : Bounds());
    for (Vec3& corner : corners) corner = Owner()->ToWorld(corner);
    return BoundsOf(corners);
}

void MeshRenderer::Submit(DrawList& list, const Camera& camera) {
    if (mesh && camera.Sees(WorldBounds())) SubmitSubMeshes(list, {});
}

void MeshRenderer::SubmitSubMeshes(DrawList& list, Draw draw) const {
    draw.transform = Owner()->LocalToWorld();
    // The game hides things by scale: code with 0, and baked clips with next to nothing.
    constexpr float kSmallestVisible = 1e-3f;
    // The mat3 drops the translation, so only rotation and scale count: a unit cube scaled by
    // 0.0005 has a diagonal of about 0.00087 and is skipped.
    const Vec3 diagonal = glm::mat3(draw.transform) * mesh->LocalBounds().size;
    if (glm::length(diagonal) < kSmallestVisible) return;
    draw.mesh = mesh;
    draw.sortingOrder = sortingOrder;
    draw.centre = Owner()->ToWorld(mesh->LocalBounds().center);
    for (; draw.subMesh < mesh->Data().subMeshes.size(); ++draw.subMesh) {
        draw.material = MaterialFor(draw.subMesh);
        list.Add(draw);
    }
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>()
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= std::ssize(mesh->Data().blendShapes)) return;
    // The weights may still be shorter than the mesh's list of shapes, against which the index was
    // checked.
    blendShapeWeights.resize(mesh->Data().blendShapes.size());
    blendShapeWeights[index] = weight;
}

std::vector<Mat4> SkinnedMeshRenderer::Skin() const {
    std::vector<Mat4> skin = mesh->Data().bindPoses;
    for (size_t i = 0; i < skin.size(); ++i) {
        const bool isBound = i < bones.size() && bones[i];
        // A bound bone applies its bind pose first, then its own place in the world. Without a
        // bone the bind pose is dropped as well, leaving the vertex where an unskinned mesh would
        // have it.
        skin[i] = isBound ? bones[i]->LocalToWorld() * skin[i] : Owner()->LocalToWorld();
    }
    return skin;
}

std::vector<Vec3> SkinnedMeshRenderer::PosedPositions() const {
    if (!mesh) return {};
    const MeshData& data = mesh->Data();
    std::vector<Vec3> positions = data.positions;
    for (int i = 0; const BlendShape& shape : data.blendShapes) {
        const float weight = BlendShapeWeight(i++) / kFullShapeWeight;
        for (size_t k = 0; weight != 0 && k < shape.positions.size(); ++k) {
            positions.at(shape.firstVertex + k) += shape.positions[k] * weight;
        }
    }
    const std::vector<Mat4> skin = Skin();
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto [boneIndices, weights] = data.skin.empty() ? SkinWeights() : data.skin.at(i);
        // Whatever the weights leave short of 1 follows the object itself: weights that add up to
        // 0.75 leave it 0.25.
        Vec3 posed = Owner()->ToWorld(positions[i]) * (1 - glm::dot(weights, Vec4(1)));
        for (int k = 0; k < 4; ++k) {
            if (weights[k] != 0)
                posed += Vec3(skin.at(boneIndices[k]) * Vec4(positions[i], 1)) * weights[k];
        }
        positions[i] = posed;
    }
    return positions;
}

Bounds SkinnedMeshRenderer::WorldBounds() const { return BoundsOf(PosedPositions()); }

// Submits without asking the camera, since this class's WorldBounds would pose every vertex on the
// CPU.
void SkinnedMeshRenderer::Submit(DrawList& list, const Camera&) {
    if (!mesh) return;
    blendShapeWeights.resize(mesh->Data().blendShapes.size());
    SubmitSubMeshes(list, {.skin = Skin(), .shapeWeights = blendShapeWeights});
}

void VisibilityNotifier::OnLateFrame() {
    const auto renderer = GetComponent<MeshRenderer>();
    // The rest pose is close enough here, and far cheaper.
    const Bounds bounds =
        renderer ? renderer->MeshRenderer::WorldBounds() : Bounds{Owner()->Position()};
    const bool isVisible = std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
        return camera->layerMask.Contains(Owner()->layer) && camera->Sees(bounds);
    });
    // The exchange has to stand on the left so that it also stores a false; otherwise the message
    // would be sent only once.
    if (!std::exchange(wasVisible, isVisible) && isVisible) Owner()->SendMessage("OnBecameVisible");
}

} // namespace Engine
