/*
 * Works out what a branch inherits. Each effect only narrows the look it is given, so nested
 * groups and masks add up. Controls ask about interaction outside that walk, by climbing the
 * parents.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("takesHits", &Graphic::takesHits)
        .Field("material", &Graphic::material);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("takesHits", &CanvasGroup::takesHits);
}

bool CanvasGroup::AllowsInteraction(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::Affect(BranchLook& look) const {
    look.tint.a *= Clamp01(alpha);
    look.takesHits = look.takesHits && takesHits;
}

void ClipMask::Affect(BranchLook& look) const {
    const auto rect = RectTransform::Of(Owner());
    const auto corners = rect->WorldCorners();
    const Mat4& pose = Owner()->LocalToWorld();
    // Corners 0 and 2 are opposite, so both axes from the one and both reversed from the other
    // give the four sides, turned with the object.
    for (const Vec3& axis : {Vec3(pose[0]), Vec3(pose[1])}) {
        look.bounds.push_back(SideOf(corners[0], axis));
        look.bounds.push_back(SideOf(corners[2], -axis));
    }
}

} // namespace Engine
