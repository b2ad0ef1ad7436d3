/*
 * Supplies the parts that CanvasManager drives. DataBaseManager shuffles the costumes and answers
 * which one stands at a place, Item shows that answer on a button, and DressUIPanel slides the
 * strip and switches its touches. An Item holds just what SetImage last gave it, so the order of
 * offering lives in DataBaseManager alone. DressUIScale works by itself, fitting its object to the
 * screen's shape.
 */
#include "game/dress/panel/panel_parts.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/sprite_image.h"
#include "game/common/kit/utility.h"
#include "game/dress/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::DressScene;

namespace {

constexpr float kSecondButtonDelay = 0.5f;
constexpr float kOffScreenY = -250;
constexpr float kSlideTime = 0.5f;
// Width over height: a 9:16 screen gives 0.5625 and gets scale 1, while a 1:2 screen gives 0.5 and
// keeps the scene's scale.
constexpr float kWidestTallAspect = 0.55f;

} // namespace

void SpriteNode::Describe(TypeBuilder<SpriteNode>& type) {
    type.Field("clothType", &SpriteNode::clothType).Field("sprite", &SpriteNode::sprite);
}

void DataBaseManager::Describe(TypeBuilder<DataBaseManager>& type) {
    type.Field("SpriteNode", &DataBaseManager::SpriteNode)
        .Field("SortClothList", &DataBaseManager::SortClothList);
}

// Places are looked up in this list later, so it has to be shuffled before the first one is handed
// out.
void DataBaseManager::OnCreate() { Utility::OutOfOrder(SortClothList); }

std::optional<SpriteNode> DataBaseManager::GetClothImage(int id) {
    if (id >= kCostumeCount) {
        // Past the end the given number no longer matters; the place that has waited longest is
        // used. On an empty queue `at` throws, which is why CanvasManager queues the used id
        // before it asks for a picture.
        id = PutOutQueue.at(0);
        PutOutQueue.pop_front();
        Log::Error("----------");
    }
    for (const ::SpriteNode& node : SpriteNode) {
        if (node.clothType == SortClothList.at(id)) return node;
    }
    return std::nullopt;
}

void DressUIPanel::Describe(TypeBuilder<DressUIPanel>& type) {
    type.Field("SecondButtonUI", &DressUIPanel::SecondButtonUI)
        .Field("DressUIRectTransform", &DressUIPanel::DressUIRectTransform)
        .Field("CanvasGroup", &DressUIPanel::CanvasGroup);
}

void DressUIPanel::OnCreate() {
    ShowSecondButton(false);
    CallLater(kSecondButtonDelay, [this] { ShowSecondButton(true); });
    // Only the height is kept, since the slide moves along Y alone.
    OriginPanelPosition = DressUIRectTransform->AnchoredPosition().y;
}

void DressUIPanel::ShowSecondButton(bool isShown) {
    for (const Ref<SceneObject>& part : {SecondButtonUI, SecondButtonUI->Child(0)})
        part->GetComponent<SpriteImage>()->SetEnabled(isShown);
}

void DressUIPanel::IsOpenDressUIPanelCanvas(bool isOpen) { CanvasGroup->takesHits = isOpen; }

void DressUIPanel::ResetOriginPosition() {
    SecondButtonUI->SetActive(false);
    CallLater(kSecondButtonDelay, [this] { SecondButtonUI->SetActive(true); });
    DressUIRectTransform->SetAnchoredPosition(
        {DressUIRectTransform->AnchoredPosition().x, OriginPanelPosition});
}

void DressUIPanel::MoveToOutScreen(Action callback) {
    // The callback comes after the slide, so CanvasManager can change the picture unseen.
    Tweens::MoveAnchored(DressUIRectTransform, Axis::Y, kOffScreenY, kSlideTime)
        .OnComplete(std::move(callback));
}

void DressUIScale::OnEnable() {
    if (Camera::Main()->Aspect() > kWidestTallAspect) Owner()->SetLocalScale(Vec3(1));
}

namespace Vodevez3::DressScene {

void Item::Describe(TypeBuilder<Item>& type) {
    type.Field("id", &Item::id)
        .Field("_itemSprite", &Item::_itemSprite)
        .Field("_clothType", &Item::_clothType)
        .Field("_effect", &Item::_effect);
}

void Item::SetImage(const std::optional<SpriteNode>& node, int newId) {
    id = newId;
    _itemSprite->sprite = node ? node->sprite : nullptr;
    _itemSprite->color.a = node ? 1 : 0; // With no sprite it would be a plain square.
    // Without a node the button keeps its former cloth type, although its id has changed.
    if (node) _clothType = node->clothType;
}

void Item::ShowEffect() { Restart(_effect); }

void Item::ScaleButton() {
    // Four yoyo passes of 0.15 s go up, down, up and down, so the button is back at its starting
    // scale after 0.6 s.
    Tweens::Scale(Owner(), 1.1f, 0.15f).SetEase(Ease::InSine).SetLoops(4, LoopKind::Yoyo);
}

} // namespace Vodevez3::DressScene
