/// Dresses a skeleton in clothes that were modelled on copies of it.
#pragma once

#include "engine/scene/scene_object.h"

namespace Zandrel::Orvo {

class TransformUtil {
public:
    using Transform = Engine::Ref<Engine::SceneObject>;

    /// Merges every skinned mesh below the clothes into one on `body` itself, moved by the body's
    /// bones of the same names. Where the body lacks a bone, it stands in itself.
    static void ChangeCloth(Transform body, const std::vector<Transform>& clothes);
};

} // namespace Zandrel::Orvo
