/*
 * Gives small scene components their behaviour, each acting on its own. Two run once at start-up:
 * the first settles through a shared static which copy survives, the second switches its object
 * off outside Chinese. The object registry publishes itself when it first runs, and the pointer
 * caster shoots a ray from the camera each frame and reports to what it hits.
 */
#include "game/common/helpers/scene_helpers.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/flow/persistent.h"
#include "game/common/language/localization.h"

namespace Vodevez3::Common {

using namespace Engine;

void UnDestroyInScene::OnCreate() { KeepIfFirst(instance, this); }

void TixiAutoHide::OnFirstRun() {
    if (Localization::LangFolder() != Localization::LangZh()) Owner()->SetActive(false);
}

Ref<ObjectManage> ObjectManage::Instance() {
    if (!instance) Log::Info("ObjectManage Instance Wrong");
    return instance;
}

// The latest one to run takes over as the instance and starts with an empty map, so names entered
// earlier are gone.
void ObjectManage::OnFirstRun() {
    instance = this;
    listObject.clear();
}

void RaycastManager::Describe(TypeBuilder<RaycastManager>& type) {
    type.Field("cam", &RaycastManager::cam)
        .Field("layerMask", &RaycastManager::layerMask)
        .Field("ignoreMouseMoveRaycast", &RaycastManager::ignoreMouseMoveRaycast);
}

Ref<IRaycastReact> RaycastManager::GetRaycastReact() const {
    const auto hit = Physics::Raycast(cam->ScreenToRay(Input::PointerPosition()));
    return hit ? hit->object->GetComponent<IRaycastReact>() : nullptr;
}

void RaycastManager::OnFrame() {
    if (ignoreMouseMoveRaycast) return;
    if (const auto react = GetRaycastReact()) react->OnMouseMove({Input::PointerPosition(), 0});
}

} // namespace Vodevez3::Common

void Scene6Animator::AnimatorXML::Describe(Engine::TypeBuilder<AnimatorXML>& type) {
    type.Field("animatorName", &AnimatorXML::animatorName)
        .Field("path", &AnimatorXML::path)
        .Field("id", &AnimatorXML::id);
}
