/*
 * Presents a costume as an icon that flies in, is named aloud and is then put on the character.
 * ResetAndDisplay settles the key, from the game manager if it holds one and otherwise from a
 * prepared list, and DisplayIcon plays the timed part, ending with the caller's callback and the
 * change of dress. ReplaceInteraction skips the icon and changes the dress at once.
 * ObjUIPosController, apart from this, turns two screen anchors into world points.
 */
#include "game/dress/panel/dress_ui_loader.h"

#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/texture.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/sprite_image.h"
#include "game/common/extensions.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/backgrounds/back_groud_manager.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/flow/game_manager.h"

using namespace Engine;
using namespace Krell::Tween;

namespace Vodevez3::DressScene {

void DressUILoader::Describe(TypeBuilder<DressUILoader>& type) {
    type.Field("IconEffect", &DressUILoader::IconEffect);
}

void DressUILoader::OnCreate() {
    IconEffect->Owner()->SetActive(false);
    posTweener = GetComponent<KrellTweenUIAnchoredPosition>();
    scaleTweener = GetComponent<KrellTweenScale>();
    // Read before a tween has moved the icon, so ResetPos can bring it back here.
    frompos = Owner()->LocalPosition();
}

void DressUILoader::OnFirstRun() {
    randPassIndexs = Common::Extensions::GenerateNumber(GameManager::Instance->GetPassLenth());
}

void DressUILoader::ReplaceInteraction(ClothType clothType) {
    GameManager::Instance->NextDress(static_cast<int>(clothType));
}

void DressUILoader::ReplaceDress() { GameManager::Instance->NextDress(currentKey); }

void DressUILoader::ResetPos() {
    RectTransform::Of(Owner())->SetAnchoredPosition(frompos);
    Owner()->SetLocalScale(Vec3(0));
}

void DressUILoader::ResetAndDisplay(Action OnReplace) {
    Owner()->SetActive(true);
    onReplace = std::move(OnReplace);
    // Takes the waiting costume and leaves -1, so it is shown once. If current is 3, this call
    // shows 3, and the next one draws from the list unless a new value has been set.
    currentKey = std::exchange(GameManager::Instance->current, -1);
    if (currentKey < 0) {
        // Past the end the list starts over in the same order.
        if (passIndex >= randPassIndexs.size()) passIndex = 0;
        currentKey = randPassIndexs.at(passIndex++);
    }
    PlaySound(currentKey);
    SetSprite(currentKey);
    StartRoutine(DisplayIcon());
}

void DressUILoader::PlaySound(int key) {
    const auto& rows = DicData::Instance()->dic;
    // The rows count from 1 and the keys from 0, so key 3 looks for the id "4". If no row matches,
    // the icon appears without its line.
    const auto row =
        std::ranges::find(rows, std::to_string(key + 1), &DicData::BackGroudMessage::resourceId);
    if (row != rows.end()) PelloController::Ins()->PlayPreReplace(row->key);
}

void DressUILoader::SetSprite(int key) {
    GetComponent<SpriteImage>()->sprite =
        Resources::Load<Texture>(kCostumePictures + std::to_string(key));
}

Routine DressUILoader::DisplayIcon() {
    constexpr float kShrinkTime = 2.5f;

    posTweener->PlayFromStart();
    scaleTweener->PlayFromStart();
    // The wait follows the position tween alone; the scale tween runs beside it.
    co_await Seconds(posTweener->duration);
    ActivateAndPlay(IconEffect);
    co_await Seconds(0.5f);
    // Nothing waits for this tween, so the callback and the new dress come while the icon is still
    // shrinking.
    Tweens::Scale(Owner(), 0, kShrinkTime);
    IconEffect->Stop();
    IconEffect->Owner()->SetActive(false);
    onReplace();
    ReplaceDress();
}

} // namespace Vodevez3::DressScene

namespace {

Vec3 WorldPointOf(const Ref<RectTransform>& anchor) {
    return Camera::Main()->ScreenToWorld({anchor->AnchoredPosition(), 0});
}

} // namespace

void ObjUIPosController::Describe(TypeBuilder<ObjUIPosController>& type) {
    type.Field("windmillPos", &ObjUIPosController::windmillPos)
        .Field("angelDressCloudPos", &ObjUIPosController::angelDressCloudPos);
}

Vec3 ObjUIPosController::GetWindmillWordPos() const { return WorldPointOf(windmillPos); }

Vec3 ObjUIPosController::GetAngelDressCloudWordPos() const {
    return WorldPointOf(angelDressCloudPos);
}
