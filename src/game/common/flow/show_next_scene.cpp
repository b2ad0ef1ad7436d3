/*
 * Drives one panel that shows where the player goes next. A request moves the panel to the current
 * activity's exit point, swaps its sprite and pops it up, after which it bobs until it is hidden.
 * The animations carry this component as their tag, so both showing and hiding first kill whatever
 * is still running. A change of the active scene hides the panel as well.
 */
#include "game/common/flow/show_next_scene.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/sprite_image.h"
#include "game/common/flow/persistent.h"

namespace Vodevez3::Common {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kPopTime = 0.2f;
constexpr float kBobTime = 0.3f;
constexpr float kBobHeight = 10;
constexpr Engine::Key kHideKey{'H'};

} // namespace

void ShowNextScene::Describe(Engine::TypeBuilder<ShowNextScene>& type) {
    type.Field("FeedScene", &ShowNextScene::FeedScene)
        .Field("DressScene", &ShowNextScene::DressScene)
        .Field("PlantScene", &ShowNextScene::PlantScene)
        .Field("MagicLab", &ShowNextScene::MagicLab)
        .Field("Feed", &ShowNextScene::Feed)
        .Field("Dress", &ShowNextScene::Dress)
        .Field("Flower", &ShowNextScene::Flower)
        .Field("Magic", &ShowNextScene::Magic)
        .Field("ShowUIPanel", &ShowNextScene::ShowUIPanel)
        .Field("BackPanel", &ShowNextScene::BackPanel)
        .Field("uiCamera", &ShowNextScene::uiCamera);
}

void ShowNextScene::OnCreate() {
    // Only the instance that KeepIfFirst accepts subscribes to scene changes.
    if (!KeepIfFirst(INS, this)) return;
    // An activity can still announce the next one after the back button has hidden the picture.
    Engine::SceneManager::OnActiveSceneChanged().Add(
        this, [this](const std::string&, const std::string&) { HideNextImage(); });
}

void ShowNextScene::OnFrame() {
    // The hub has neither exit point nor picture, so this call ends in HideNextImage without
    // moving the panel.
    if (Engine::Input::KeyDown(kHideKey)) ShowNextImage(SceneName::主场景, SceneName::主场景);
}

ShowNextScene::Activity ShowNextScene::ActivityOf(SceneName scene) const {
    switch (scene) {
    case SceneName::喂食场景: return {FeedScene, Feed};
    case SceneName::换装场景: return {DressScene, Dress};
    case SceneName::种花场景: return {PlantScene, Flower};
    case SceneName::魔法实验室: return {MagicLab, Magic};
    default: return {};
    }
}

void ShowNextScene::ShowNextImage(SceneName current, SceneName next) {
    Engine::Log::Info(Engine::EnumName(next));
    // A bob repeats forever and a pop starts one when it completes, so both must end before the
    // panel is moved.
    Tweens::Kill(this);
    if (const auto exitPoint = ActivityOf(current).exitPoint) {
        // The two cameras share only screen space: the exit point goes from the activity's world
        // to the screen, and from there to the UI camera's world.
        const Engine::Vec3 onScreen = Engine::Camera::Main()->WorldToScreen(exitPoint->Position());
        BackPanel->Owner()->SetPosition(uiCamera->ScreenToWorld(onScreen));
    }
    const auto picture = ActivityOf(next).picture;
    if (!picture) return HideNextImage();

    ShowUIPanel->sprite = picture;
    Engine::Log::Error("run");
    // Read after the panel has been moved: resting at 40, it swings between 40 and 50.
    const float top = BackPanel->AnchoredPosition().y + kBobHeight;
    const auto bob = [this, top] {
        Tweens::MoveAnchored(BackPanel, Engine::Axis::Y, top, kBobTime)
            .SetLoops(Engine::Tween::kForever, Engine::LoopKind::Yoyo)
            .SetTag(this);
    };
    Tweens::Scale(BackPanel->Owner(), 1.0f, kPopTime)
        .SetEase(Engine::Ease::OutBack)
        .SetTag(this)
        .OnComplete({this, bob});
}

void ShowNextScene::HideNextImage() {
    Tweens::Kill(this);
    Tweens::Scale(BackPanel->Owner(), 0.0f, kPopTime).SetEase(Engine::Ease::Linear).SetTag(this);
}

} // namespace Vodevez3::Common
