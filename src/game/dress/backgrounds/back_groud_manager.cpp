/*
 * Swaps the wardrobe's backdrop and music for a costume's, and puts the backdrop back afterwards.
 * The dress message reaches `TriggerBaseBg`, which removes the last replacement, finds the
 * costume's row by key and adds a `ReplaceBackground` filled from it. That component starts the
 * music, hides the wardrobe's objects and shows the texture; when its time runs out it sends the
 * background-changed message. Its destruction, by the next costume or by `DeleteBG`, shows
 * backdrop "0" and the hidden objects again.
 */
#include "game/dress/backgrounds/back_groud_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/input/gnotify.h"
#include "game/dress/backgrounds/replace_bg_control.h"

using namespace Engine;
using namespace Vodevez3::Common;

void DicData::BackGroudMessage::Describe(TypeBuilder<BackGroudMessage>& type) {
    type.Field("key", &BackGroudMessage::key)
        .Field("resourceId", &BackGroudMessage::resourceId)
        .Field("lifeTime", &BackGroudMessage::lifeTime)
        .Field("musicKey", &BackGroudMessage::musicKey)
        .Field("pelloMusic", &BackGroudMessage::pelloMusic)
        .Field("isHideAd", &BackGroudMessage::isHideAd);
}

void DicData::Describe(TypeBuilder<DicData>& type) { type.Field("dic", &DicData::dic); }

void ReplaceBackground::BeginReplace() {
    using namespace Zandrel::Velmar;
    SoundMaster::Ins()->PlaySoundTo(musicKey, ReplaceBgControl::Instance()->audioSource, -1, true);
    BackGroudManager::currentKey = musicKey;
    // Must come before `Show`, which sets no texture without a renderer.
    meshRender = GetComponent<Renderer>();
    Show(id, false);
}

void ReplaceBackground::EndReplace() { GNotify::Player().Send(PlayerMessage::kBackgroundChanged); }

void ReplaceBackground::OnFrame() {
    if (Vodevez3::DressScene::RunsOut(lifeTime)) EndReplace();
}

void ReplaceBackground::Show(const std::string& backdrop, bool withHiddenObjects) {
    for (const Ref<SceneObject>& object : hideSomething) {
        if (object) object->SetActive(withHiddenObjects);
    }
    // The objects above are switched before this return, so a missing renderer costs only the
    // texture.
    if (!meshRender) return;
    meshRender->OwnMaterial()->SetMainTexture(
        Resources::Load<Texture>("DressBG/Background/" + backdrop));
}

namespace Zandrel::Velmar {

void BaseBgReplace::OnCreate() {
    // A call through a pointer to a virtual method still reaches the override, so
    // `BackGroudManager` is served by these same entries.
    GNotify::Player().Watch(PlayerMessage::kDress, {this, &BaseBgReplace::TriggerBaseBg});
    GNotify::Player().Watch(PlayerMessage::kRemoveBackground, {this, &BaseBgReplace::DeleteBG});
}

void BaseBgReplace::OnDestroy() {
    // Names the same object and method pairs as `OnCreate`, so that each watch is undone.
    GNotify::Player().Unwatch(PlayerMessage::kDress, {this, &BaseBgReplace::TriggerBaseBg});
    GNotify::Player().Unwatch(PlayerMessage::kRemoveBackground, {this, &BaseBgReplace::DeleteBG});
}

void BaseBgReplace::DeleteBG() {
    for (const auto& part : Owner()->GetComponents<IReplaceDress>()) DestroyNow(part.As<Object>());
}

void BackGroudManager::Describe(TypeBuilder<BackGroudManager>& type) {
    type.Field("needHideObject", &BackGroudManager::needHideObject)
        .Method("OnNativePause", &BackGroudManager::OnNativePause);
}

void BackGroudManager::OnCreate() {
    music = GetComponent<AudioSource>();
    music->SetEnabled(true);
    // Comes last, so that `music` is set before a message can arrive.
    BaseBgReplace::OnCreate();
}

void BackGroudManager::OnDestroy() {
    currentKey.clear();
    BaseBgReplace::OnDestroy();
}

void BackGroudManager::TriggerBaseBg(const Orvo::Notifier::Args& data) {
    music->SetEnabled(false);
    // Removed at once, so that its `OnDestroy` shows the hidden objects before the new replacement
    // hides them, and the check below does not find it.
    DestroyNow(GetComponent<ReplaceBackground>());

    const auto& rows = DicData::Instance()->dic;
    const auto row = std::ranges::find(rows, data.SenderText(), &DicData::BackGroudMessage::key);
    if (row == rows.end() || GetComponent<IReplaceDress>()) return;

    const Ref<ReplaceBackground> replacement = Owner()->AddComponent<ReplaceBackground>();
    replacement->id = row->resourceId;
    replacement->lifeTime = row->lifeTime;
    replacement->musicKey = row->musicKey;
    replacement->hideSomething = needHideObject;
    // Reads the fields filled above, so it has to be the last step.
    replacement->BeginReplace();
}

void BackGroudManager::DeleteBG() {
    BaseBgReplace::DeleteBG();
    music->SetVolume(1);
}

void BackGroudManager::OnNativePause(bool pause) { music->SetMuted(pause); }

} // namespace Zandrel::Velmar
