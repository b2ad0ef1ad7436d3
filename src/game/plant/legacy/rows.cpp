#include "game/plant/legacy/rows.h"

#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "game/dress/legacy/click_manager.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using Vodevez3::FlowerScene::IsMultiTouch;

namespace {

constexpr float kDragLeftReach = 400;
constexpr float kDragRightReach = 500;
constexpr float kSnapTime = 0.5f;

void AllowCostumeTaps(bool isAllowed) {
    if (const auto panel = ClickManager::Instance()) panel->canClick = isAllowed;
}

} // namespace

void SliderMove::Describe(TypeBuilder<SliderMove>& type) { type.Base<ButtonRow>(); }

void SliderMove::SlideAndBlock(float items) {
    if (Slide(items)) AllowCostumeTaps(false);
}

void SliderMove::complete() {
    ButtonRow::complete();
    AllowCostumeTaps(true);
}

void SliderMove::OnFrame() {
    if (isStartDrag && !IsMultiTouch()) Follow(MoveCup->Position());
}

void DragCup::Describe(TypeBuilder<DragCup>& type) {
    type.Base<EndlessRow>()
        .Method("OnBeginDrag", &DragCup::OnBeginDrag)
        .Method("OnDrag", &DragCup::OnDrag);
}

void DragCup::OnBeginDrag() {
    if (!Input::PointerDown() || isStartDrag) return;
    Tweens::KillAll();
    startPosition = Input::PointerPosition();
    isStartDrag = true;
}

void DragCup::OnDrag() {
    if (IsMultiTouch()) return;
    Follow(Input::PointerPosition(), kDragLeftReach, kDragRightReach);
    if (!Input::PointerUp()) return;
    isStartDrag = false;
    Tweens::Move(MoveCup, MoveCup->Position() + WayToCenter(), kSnapTime);
}

void UI_Soft::Describe(TypeBuilder<UI_Soft>& type) {
    type.Field("mate", &UI_Soft::mate)
        .Field("left", &UI_Soft::left)
        .Field("right", &UI_Soft::right);
}

void UI_Soft::Soften(const std::shared_ptr<Material>& material) const {
    if (!material) return;
    material->SetFloat("_MaxEdgeX", left->Position().x);
    material->SetFloat("_MinEdgeX", right->Position().x);
}
