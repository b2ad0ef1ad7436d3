/*
 * Makes the object that stands behind unbound work, persistent so that a scene change does not end
 * it.
 */
#include "framework/routines/ref_object.h"

#include "engine/scene/scene_object.h"

namespace Zandrel::Orvo {

RefObject RefObject::MakeGeneral() {
    const auto object = Engine::SceneObject::Create("TimerSystemRefObj");
    object->isHidden = true;
    object->MakePersistent();
    return object;
}

} // namespace Zandrel::Orvo
