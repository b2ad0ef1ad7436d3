/*
 * Joins several skinned meshes into one that hangs on the target's skeleton. For each part,
 * MergeSkins copies the mesh data, has Rebind match its bones by name and renumber its vertices'
 * bone indices, then appends the result. Bones, bind poses and materials are gathered in the order
 * of the parts, and must stay in step with the merged mesh.
 */
#include "engine/render/skin_merge.h"

#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// Leaves in `data` only the bones that are kept, and appends those to `bones`. The skeleton
/// starts with the target.
void Rebind(MeshData& data, const SkinnedMeshRenderer& part,
            const std::vector<Ref<SceneObject>>& skeleton, LostBone lostBone,
            std::vector<Ref<SceneObject>>& bones) {
    // An entry stays empty for a dropped bone, and for a bind pose that has no bone in the part.
    std::vector<std::optional<std::uint16_t>> newIndices(data.bindPoses.size());
    std::vector<Mat4> bindPoses;
    for (std::size_t i = 0; i < std::min(newIndices.size(), part.bones.size()); ++i) {
        const auto namesake = std::ranges::find_if(skeleton, [&](const Ref<SceneObject>& object) {
            // A null bone matches nothing and so counts as lost.
            return part.bones[i] && object->name == part.bones[i]->name;
        });
        const bool isLost = namesake == skeleton.end();
        if (isLost && lostBone == LostBone::Drop) continue;
        // Counted within this part, not within `bones`, which already holds the earlier parts'
        // bones.
        newIndices[i] = static_cast<std::uint16_t>(bindPoses.size());
        bindPoses.push_back(data.bindPoses[i]);
        bones.push_back(isLost ? skeleton.front() : *namesake);
    }
    data.bindPoses = std::move(bindPoses);

    for (SkinWeights& vertex : data.skin) {
        for (int k = 0; k < 4; ++k) {
            // A slot without weight is not looked up, so its old index may be anything. A weighted
            // index out of range throws.
            const auto index =
                vertex.weights[k] != 0 ? newIndices.at(vertex.bones[k]) : std::nullopt;
            vertex.bones[k] = index.value_or(0);
            if (!index) vertex.weights[k] = 0;
        }
        // Weights 0.5, 0.3 and 0.2 that lose the first become 0.6 and 0.4. A vertex that lost all
        // keeps zeros, which could not be divided.
        if (const float total = glm::dot(vertex.weights, Vec4(1)); total > 0)
            vertex.weights /= total;
    }
}

} // namespace

void MergeSkins(Ref<SceneObject> target, std::span<const Ref<SkinnedMeshRenderer>> parts,
                std::string meshName, LostBone lostBone) {
    auto skeleton = target->Subtree(Inactive::Skip);
    // Rebind takes the front as the target, so the list must not be empty.
    if (skeleton.empty()) skeleton.push_back(target);

    MeshData whole;
    std::vector<Ref<SceneObject>> bones;
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& part : parts) {
        if (!part || !part->mesh) continue;
        MeshData data = part->mesh->Data();
        Rebind(data, *part, skeleton, lostBone, bones);
        whole.Append(data);
        // One for each sub-mesh, or the next part's would slip.
        auto own = part->SharedMaterials();
        // Three sub-meshes with materials A and B get A, B, B; surplus materials are cut off.
        own.resize(data.subMeshes.size(), own.empty() ? nullptr : own.back());
        materials.insert(materials.end(), own.begin(), own.end());
    }

    // The parts have all been read by now, so this renderer may itself be one of them.
    const auto renderer = target->GetOrAddComponent<SkinnedMeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(std::move(whole));
    renderer->mesh->name = std::move(meshName);
    renderer->bones = std::move(bones);
    renderer->SetSharedMaterials(std::move(materials));
}

} // namespace Engine
