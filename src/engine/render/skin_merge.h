/// Dresses a skeleton in skinned meshes that were rigged to another one with the same bone names.
#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// What becomes of a bone that has no namesake in the skeleton.
enum class LostBone {
    Drop,      ///< Its vertices follow their other bones, or else the target itself.
    UseTarget, ///< It keeps its slot and its weights, and the target stands in for it.
};

/// Gives `target`'s skinned renderer, which is added when missing, one mesh made of all the parts.
/// Each bone becomes the first active object of its name at or below `target`.
void MergeSkins(Ref<SceneObject> target, std::span<const Ref<SkinnedMeshRenderer>> parts,
                std::string meshName, LostBone lostBone = LostBone::Drop);

} // namespace Engine
