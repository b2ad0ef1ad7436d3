/// Dresses a skeleton in skinned meshes that were rigged to another one with the same bone names.
#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Gives `target`'s skinned renderer, which is added when missing, one mesh made of all the parts.
/// Each bone becomes the first active object of its name at or below `target`. A bone without a
/// namesake is dropped, and its vertices follow their other bones, or else `target` itself.
void MergeSkins(Ref<SceneObject> target, std::span<const Ref<SkinnedMeshRenderer>> parts,
                std::string meshName);

} // namespace Engine
