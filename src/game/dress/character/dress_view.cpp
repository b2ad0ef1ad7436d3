/*
 * Answers a costume message in two independent ways. DressMediators adds a short-lived BaseClass
 * that plays the twirl, its effect and its sound, while DressView waits for the twirl to cover
 * Pello and then changes his clothes and skin. Neither calls the other; the fixed fitting delay is
 * what keeps them in step. A background removal undresses him at once, without a twirl.
 */
#include "game/dress/character/dress_view.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/common/effects/effect_play.h"
#include "game/common/input/gife_manage.h"
#include "game/common/input/gnotify.h"
#include "game/common/kit/utility.h"
#include "game/dress/flow/cloth_type.h"
#include "game/dress/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::Common;

namespace Vodevez3::DressScene {

void BaseClass::BeginLife() {
    // The key is part of the trigger's name, so it has to be set before BeginLife is called.
    GetComponent<Animator>()->SetTrigger("换装" + key + "切换");
    GetComponent<EffectPlay>()->Play("变身特效");
    PlaySound("CJ04_25佩洛换装");
}

void BaseClass::OnFrame() {
    if (RunsOut(lifeTime)) Destroy(this);
}

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

using Vodevez3::DressScene::BaseClass;

namespace {

constexpr float kFittingDelay = 1.2f; ///< The twirl's sparkles hide him by then.
constexpr int kUnderHatShape = 32;
constexpr float kUnderRabbitHat = 27;

} // namespace

void Configue::Describe(TypeBuilder<Configue>& type) {
    type.Field("eventName", &Configue::eventName).Field("para", &Configue::para);
}

void DressMediators::Describe(TypeBuilder<DressMediators>& type) {
    type.Field("configue", &DressMediators::configue)
        .Field("flower", &DressMediators::flower)
        .Method("ShowFlower", &DressMediators::ShowFlower);
}

void DressMediators::OnEnable() {
    random = Random::Range(1, 3);
    GifeManage::Ins()->ResgisterEnterAction({this, &DressMediators::ShowFlower});
    // OnEnable can run more than once. Removing the earlier subscription first keeps one message
    // from being answered twice.
    StopWatching();
    GNotify::Player().Watch(PlayerMessage::kDress, {this, &DressMediators::TriggerCallBack});
}

void DressMediators::StopWatching() {
    GNotify::Player().Unwatch(PlayerMessage::kDress, {this, &DressMediators::TriggerCallBack});
}

void DressMediators::TriggerCallBack(const Orvo::Notifier::Args& data) {
    // A twirl component that is still alive marks a start less than about 0.1 seconds ago, so a
    // second message in that time is dropped.
    if (GetComponent<BaseClass>()) return;
    const Ref<BaseClass> twirl = Owner()->AddComponent<BaseClass>();
    twirl->EndCallBack = CallBack;
    twirl->lifeTime = 0.1f;
    // The counter goes up before the remainder is taken: from 1 it becomes 2 and gives "1", then 3
    // and gives "2", and so on in turn.
    twirl->key = std::to_string(++random % 2 + 1);
    const auto entry = std::ranges::find(configue, data.SenderText(), &Configue::eventName);
    // A costume without an entry still gets its twirl, with keys left empty.
    if (entry != configue.end()) twirl->keys = entry->para;
    twirl->BeginLife();
}

void DressView::KeyValue::Describe(TypeBuilder<KeyValue>& type) {
    type.Field("Key", &KeyValue::Key)
        .Field("Value", &KeyValue::Value)
        .Field("Skin", &KeyValue::Skin)
        .Field("isSkinCombine", &KeyValue::isSkinCombine);
}

void DressView::Describe(TypeBuilder<DressView>& type) {
    type.Field("dress", &DressView::dress)
        .Field("pelloSkin", &DressView::pelloSkin)
        .Field("pelloHead", &DressView::pelloHead);
}

void DressView::OnCreate() {
    SingletonTwo::OnCreate();
    pello = pelloSkin->Owner()->Parent();
    // Has to be read before the first fitting, since SetSkin replaces this very texture.
    defaultSkin = pelloSkin->OwnMaterial()->MainTexture();
    GNotify::Player().Watch(PlayerMessage::kDress, {this, &DressView::DressClothes});
    GNotify::Player().Watch(PlayerMessage::kRemoveBackground, {this, &DressView::DeleteClothes});
}

void DressView::OnDestroy() {
    SingletonTwo::OnDestroy();
    GNotify::Player().Unwatch(PlayerMessage::kDress, {this, &DressView::DressClothes});
    GNotify::Player().Unwatch(PlayerMessage::kRemoveBackground, {this, &DressView::DeleteClothes});
}

Routine DressView::Fit(std::string key) {
    co_await Seconds(kFittingDelay);
    // All entries are visited, so the pieces of the previous costume are hidden in the same pass.
    // Where several entries share the key, the last one decides the skin, and without a Skin of
    // its own it brings back the default.
    for (const KeyValue& entry : dress) {
        entry.Key == key ? Wear(entry) : entry.Value->SetActive(false);
    }
}

void DressView::Wear(const KeyValue& entry) {
    const bool isRabbit = entry.Key == Costume::rabbitHat;
    // Set for each worn entry, so the next costume puts the shape back to 0.
    pelloHead->SetBlendShapeWeight(kUnderHatShape, isRabbit ? kUnderRabbitHat : 0);
    // The rabbit hat's object is active just while its mesh is being added. Being inactive
    // afterwards, it takes the second branch in DeleteClothes.
    if (isRabbit) entry.Value->SetActive(true);
    Utility::AddSkinnedMeshFromModle(pello, entry.Value, entry.isSkinCombine);
    if (isRabbit) entry.Value->SetActive(false);
    SetSkin(entry.Skin ? entry.Skin : defaultSkin);
}

void DressView::DeleteClothes() {
    for (const KeyValue& entry : dress) {
        if (entry.Key.empty()) continue;
        if (entry.Value->IsActiveSelf()) {
            entry.Value->SetActive(false);
        } else {
            // An inactive entry may have been merged onto Pello, and then hiding its object would
            // change nothing; the renderer on Pello himself has to go, and the skin with it.
            DestroyNow(pello->GetComponent<SkinnedMeshRenderer>());
            SetSkin(defaultSkin);
        }
    }
}

void DressView::SetSkin(std::shared_ptr<Texture> skin) {
    pelloSkin->OwnMaterial()->SetMainTexture(std::move(skin));
}

} // namespace Zandrel::Velmar
