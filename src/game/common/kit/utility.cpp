/*
 * Fits costume models to a character, by merging skins or by just showing the model, and places
 * template instances under a parent.
 */
#include "game/common/kit/utility.h"

#include "engine/render/skin_merge.h"

using namespace Engine;

void Utility::AddSkinnedMeshFromModle(Ref<SceneObject> target, Ref<SceneObject> source,
                                      bool isSkinCombine) {
    // Runs even without a source, so such a call only undresses the target.
    if (target) DestroyNow(target->GetComponent<SkinnedMeshRenderer>());
    if (!source) return;
    if (isSkinCombine) {
        const auto parts = source->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
        if (!target || parts.empty()) return;
        MergeSkins(target, parts, source->name);
        Assets::ReleaseUnused();
    } else if (!source->IsActiveSelf()) {
        // Reached only for an inactive source; its name decides whether showWingParts runs instead
        // of activating it.
        source->name == "翅膀" ? showWingParts() : source->SetActive(true);
    }
}

Ref<SceneObject> Utility::InstantiateGO(const std::shared_ptr<Template>& source,
                                        Ref<SceneObject> parent, Vec3 localPosition) {
    const Ref<SceneObject> instance = Instantiate(source, parent);
    // Without a parent, localPosition goes unused.
    if (instance && parent) {
        instance->SetLocalPosition(localPosition);
        instance->SetLocalRotation(kNoRotation);
        instance->SetLocalScale(Vec3(1));
        instance->layer = parent->layer;
    }
    return instance;
}
