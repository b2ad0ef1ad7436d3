/*
 * Gathers the skinned meshes below several clothes and merges them onto one body.
 */
#include "framework/effects/transform_util.h"

#include "engine/render/skin_merge.h"

namespace Zandrel::Orvo {

void TransformUtil::ChangeCloth(Transform body, const std::vector<Transform>& clothes) {
    using Engine::SkinnedMeshRenderer;
    std::string name;
    std::vector<Engine::Ref<SkinnedMeshRenderer>> parts;
    for (const Transform& cloth : clothes) {
        if (!cloth) continue;
        // The merged mesh is named after the first cloth that has a name; null entries are passed
        // over.
        if (name.empty()) name = cloth->name;
        const auto own =
            cloth->GetComponentsInChildren<SkinnedMeshRenderer>(Engine::Inactive::Include);
        parts.insert(parts.end(), own.begin(), own.end());
    }
    // Without a mesh to merge, the body stays as it is.
    if (body && !parts.empty()) Engine::MergeSkins(body, parts, name, Engine::LostBone::UseTarget);
}

} // namespace Zandrel::Orvo
