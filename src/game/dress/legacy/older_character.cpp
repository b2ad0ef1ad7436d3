/*
 * Gives the older scenes their reactions: Pello cheers or notes a swipe, a cake acts on a trigger,
 * a costume comes off, and a model's skins are merged onto a skeleton. The components don't call
 * one another; most pass the work to a shared helper or to DressView.
 */
#include "game/dress/legacy/older_character.h"

#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/skin_merge.h"
#include "game/dress/character/dress_view.h"
#include "game/dress/costumes/birthday.h"

#include <cmath>

using namespace Engine;

namespace Vodevez3::DressScene {

void PelloAnimator::Describe(TypeBuilder<PelloAnimator>& type) {
    type.Field("pello", &PelloAnimator::pello);
}

void PelloAnimator::OnPointerClick(const PointerEvent& event) {
    if (IsNamed(event.currentHit, "head") || IsNamed(event.currentHit, "body"))
        pello->GetComponent<Animator>()->CrossFadeInFixedTime("欢呼", 0.03f);
}

void PelloAnimator::OnDrag(const PointerEvent& event) {
    // Travel is measured from where the drag began, so a slow swipe counts as much as a fast one.
    // On a screen 1080 wide it must exceed 270: -300 sets the flag, 300 clears it, and 200 leaves
    // the last answer standing.
    const float travel = event.position.x - delta;
    if (std::abs(travel) > std::floor(Screen::Width() / 4.0f)) isTureLeft = travel < 0;
}

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

void CreamControl::Describe(TypeBuilder<CreamControl>& type) {
    type.Field("BgAnimator", &CreamControl::BgAnimator)
        .Field("cake", &CreamControl::cake)
        .Field("candleLight", &CreamControl::candleLight)
        .Field("cakeObject", &CreamControl::cakeObject)
        .Method("PlayAnimator", &CreamControl::PlayAnimator);
}

// Each enabling shows the cake again, whatever hid it before.
void CreamControl::OnEnable() { cake->Owner()->SetActive(true); }

void CreamControl::PlayAnimator(const std::string& trigger) {
    Vodevez3::DressScene::ActCake(*this, cake, cakeObject, candleLight, trigger);
}

void DressManager::Describe(TypeBuilder<DressManager>& type) {
    type.Method("Delete", &DressManager::Delete);
}

void DressManager::Delete() { DressView::Instance()->DeleteClothes(); }

void ComBineBodyControl::Describe(TypeBuilder<ComBineBodyControl>& type) {
    type.Field("source", &ComBineBodyControl::source);
}

void ComBineBodyControl::AddSkinnedMeshFromModle(Ref<SceneObject> target, Ref<SceneObject> model) {
    if (!target || !model) return;
    // Inactive parts are included, so pieces that are hidden in the model are merged too. A model
    // with no skinned parts leaves the target untouched.
    const auto parts = model->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (parts.empty()) return;
    MergeSkins(target, parts, model->name);
    Assets::ReleaseUnused();
}

} // namespace Zandrel::Velmar
