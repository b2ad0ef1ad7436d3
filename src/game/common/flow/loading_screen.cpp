/*
 * Runs what is seen while one scene gives way to another. `ShowTarget` hides every toy and shadow,
 * waits a frame, asks `OrvoSceneLoader` which scene is next and hands that scene's set to `Show`,
 * which swaps the background material and starts the tweeners with the shared `duration`.
 * `MaskAnimation` works apart from that: it scales a mask between 0.08 and 5 and keeps `canvas`
 * active for as long as the mask is needed. `Shrink` leaves the canvas up with the sprite removed,
 * and `Zoom` puts the sprite back and clears the canvas away.
 */
#include "game/common/flow/loading_screen.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/sprite_image.h"
#include "framework/scenes/orvo_scene_loader.h"
#include "game/common/tween/krell_tween_base.h"

namespace Vodevez3::Common {
namespace {

/// Long enough for a child to see where the journey goes, however fast the load is.
constexpr float kLeastTimeOnScreen = 1.4f;
// Takes the place of the default `duration` of 2 when the dress-up scene is next.
constexpr float kDressDuration = 3.13f;

// `Zoom` ends at the large scale and `Shrink` at the small one, so each leaves the mask where the
// other begins.
constexpr float kSmallMask = 0.08f;
constexpr float kLargeMask = 5;
constexpr float kZoomTime = 0.8f;
constexpr float kShrinkTime = 1;

} // namespace

void LoadingSceneCanvasController::Describe(
    Engine::TypeBuilder<LoadingSceneCanvasController>& type) {
    using Screen = LoadingSceneCanvasController;
    type.Field("background", &Screen::background)
        .Field("mainSceneMat", &Screen::mainSceneMat)
        .Field("eatSceneMat", &Screen::eatSceneMat)
        .Field("plantSceneMat", &Screen::plantSceneMat)
        .Field("dressSceneMat", &Screen::dressSceneMat)
        .Field("magicLabSceneMat", &Screen::magicLabSceneMat)
        .Field("mainSceneModel", &Screen::mainSceneModel)
        .Field("eatSceneModel", &Screen::eatSceneModel)
        .Field("plantSceneModel", &Screen::plantSceneModel)
        .Field("dressSceneModel", &Screen::dressSceneModel)
        .Field("magicLabSceneModel", &Screen::magicLabSceneModel)
        .Field("mainSceneShadow", &Screen::mainSceneShadow)
        .Field("eatSceneShadow", &Screen::eatSceneShadow)
        .Field("plantSceneShadow", &Screen::plantSceneShadow)
        .Field("dressSceneShadow", &Screen::dressSceneShadow)
        .Field("magicLabSceneShadow", &Screen::magicLabSceneShadow)
        .Field("mainSceneTweenerList", &Screen::mainSceneTweenerList)
        .Field("eatSceneTweenerList", &Screen::eatSceneTweenerList)
        .Field("plantSceneTweenerList", &Screen::plantSceneTweenerList)
        .Field("dressSceneTweenerList", &Screen::dressSceneTweenerList)
        .Field("magicSceneTweenerList", &Screen::magicSceneTweenerList)
        .Field("duration", &Screen::duration);
}

void LoadingSceneCanvasController::OnCreate() {
    Engine::SceneManager::SlowLoadsFor(kLeastTimeOnScreen);
}

// Needs all ten models and shadows to be set, since each is switched off without a null check.
Engine::Routine LoadingSceneCanvasController::ShowTarget() {
    for (const Object& object :
         {mainSceneModel, eatSceneModel, plantSceneModel, dressSceneModel, magicLabSceneModel,
          mainSceneShadow, eatSceneShadow, plantSceneShadow, dressSceneShadow, magicLabSceneShadow})
        object->SetActive(false);
    co_await Engine::NextFrame();

    // Compared letter for letter with the names below, which have to stay the same as those
    // registered for `SceneName`.
    const std::string target = Zandrel::Orvo::OrvoSceneLoader::NextSceneName();
    if (target == "主场景") {
        Show(mainSceneMat, mainSceneModel, mainSceneShadow, mainSceneTweenerList);
    } else if (target == "喂食场景") {
        Show(eatSceneMat, eatSceneModel, eatSceneShadow, eatSceneTweenerList);
    } else if (target == "换装场景") {
        // Must come before `Show`, which copies `duration` into each tweener.
        duration = kDressDuration;
        Show(dressSceneMat, dressSceneModel, dressSceneShadow, dressSceneTweenerList);
    } else if (target == "种花场景") {
        Show(plantSceneMat, plantSceneModel, plantSceneShadow, plantSceneTweenerList);
    } else {
        // Takes the magic lab and also any name not listed above, so some toy is shown whatever
        // the target is.
        Show(magicLabSceneMat, magicLabSceneModel, magicLabSceneShadow, magicSceneTweenerList);
    }
}

void LoadingSceneCanvasController::Show(std::shared_ptr<Engine::Material> material, Object model,
                                        Object shadow, const Tweeners& tweeners) {
    background->material = std::move(material);
    model->SetActive(true);
    shadow->SetActive(true);
    for (const auto& tweener : tweeners) {
        // Empty slots in a list are passed over; the rest get their duration before they start to
        // play.
        if (!tweener) continue;
        tweener->duration = duration;
        tweener->Play(0);
    }
}

void MaskAnimation::Describe(Engine::TypeBuilder<MaskAnimation>& type) {
    type.Field("canvas", &MaskAnimation::canvas)
        .Field("mask", &MaskAnimation::mask)
        .Field("zoomOnStart", &MaskAnimation::zoomOnStart);
}

// Keeps the mask's sprite in `img` before any shrink can remove it. `Zoom` relies on this, as
// `img` is empty until then.
void MaskAnimation::OnFirstRun() {
    mask->SetLocalScale(Engine::Vec3(kSmallMask));
    img = mask->GetComponent<Engine::SpriteImage>()->sprite;
    if (zoomOnStart) {
        Zoom();
    } else {
        // Without `zoomOnStart` the canvas stays hidden until `Zoom` or `Shrink` is called.
        canvas->SetActive(false);
    }
}

// Grows from whatever scale the mask has at the time: 0.08 after the first run or a finished
// `Shrink`. It does not touch `ShrinkDone`.
void MaskAnimation::Zoom() {
    canvas->SetActive(true);
    mask->GetComponent<Engine::SpriteImage>()->sprite = img;
    const auto finish = [this] { canvas->SetActive(false); };
    Engine::Tweens::Scale(mask, kLargeMask, kZoomTime).SetUnscaled().OnComplete({this, finish});
}

void MaskAnimation::Shrink() {
    // Lowered before the tween starts, so a caller that polls it cannot take an earlier shrink for
    // this one.
    ShrinkDone = false;
    canvas->SetActive(true);
    // Sets the start explicitly, so the shrink covers the full way from 5 to 0.08 even if a zoom
    // was cut short or never ran.
    mask->SetLocalScale(Engine::Vec3(kLargeMask));
    const auto finish = [this] {
        // The canvas is not hidden here: the plain image goes on covering the view until `Zoom`
        // has run. The flag is raised last, once the cover is in place.
        mask->GetComponent<Engine::SpriteImage>()->sprite = nullptr;
        ShrinkDone = true;
    };
    // Not set to unscaled time, unlike the tween in `Zoom`, so its one second is counted in game
    // time.
    Engine::Tweens::Scale(mask, kSmallMask, kShrinkTime).OnComplete({this, finish});
}

} // namespace Vodevez3::Common
