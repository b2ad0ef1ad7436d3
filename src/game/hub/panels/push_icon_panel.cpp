/*
 * Shows one activity's picture drifting in the sky and opens that activity when it is pressed. A
 * start, at once or after a delay, picks the picture after the last one stored in the preferences,
 * shows it and sets it moving to and fro; a stop cancels a waiting start and hides it. The index
 * chosen at the start also decides which scene a press opens.
 */
#include "game/hub/panels/push_icon_panel.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/tween/typed_tweeners.h"

namespace Vodevez3::MainScene {

using namespace Engine;

namespace {

constexpr auto kStart = "StartPushingIcon";
constexpr float kDriftDelay = 0.5f;
constexpr int kDriftSteps = 10;

} // namespace

void PushIconPanelController::Describe(TypeBuilder<PushIconPanelController>& type) {
    using T = PushIconPanelController;
    type.Field("iconBackground", &T::iconBackground)
        .Field("icon", &T::icon)
        .Field("subSceneIcons", &T::subSceneIcons)
        .Field("uiPositionTweener", &T::uiPositionTweener)
        .Method("OnPushIconButtonClicked", &T::OnPushIconButtonClicked);
}

// Hiding also pauses the drift; showing does not resume it, which is left to StartPushingIcon.
void PushIconPanelController::SwitchIcon(bool state) {
    ShowByScale(iconBackground->Owner(), state);
    if (!state) uiPositionTweener->PauseTweener();
}

void PushIconPanelController::StartPushingIcon() {
    const int last = Preferences::GetInt(lastPushIconIndexPlayerPrefsKey);
    // Steps on and wraps round: with four pictures 2 gives 3, and 3 gives 0. A stored value out of
    // range also gives 0, so the list needs at least one picture.
    currentIconIndex = last >= 0 && last < std::ssize(subSceneIcons) - 1 ? last + 1 : 0;
    Preferences::SetInt(lastPushIconIndexPlayerPrefsKey, currentIconIndex);
    icon->sprite = subSceneIcons.at(currentIconIndex);
    SwitchIcon(true);
    uiPositionTweener
        ->Init(startPosition, endPosition, Random::Range(8.0f, 10.0f), kDriftDelay, true)
        ->SetTweenerStyle(Krell::Tween::TweenStyle::PingPong)
        ->RandomizeAnimationCurve(kDriftSteps, {1, 0.5f}, false);
}

void PushIconPanelController::StartPushingIconWithDelay(float delay) {
    // Drops a start still waiting, so only the latest delay counts.
    CancelCalls(kStart);
    CallLater(
        delay, [this] { StartPushingIcon(); }, kStart);
}

void PushIconPanelController::StopPushingIcon() {
    CancelCalls(kStart);
    SwitchIcon(false);
}

void PushIconPanelController::OnPushIconButtonClicked() {
    const auto loader = Common::SceneLoader::instance;
    // The cases follow the order of subSceneIcons, which is not the order of the floating boat's
    // destinations.
    switch (currentIconIndex) {
    case 0: loader->GotoFeedScene(); break;
    case 1: loader->GotoDressScene(); break;
    case 2: loader->GotoMagicLabScene(); break;
    case 3: loader->GotoPlantScene(); break;
    default: Log::Error("Invalid icon index: " + std::to_string(currentIconIndex));
    }
    PlayClickSound();
    // One press is enough; further taps must not ask for a scene again.
    iconBackground->GetComponent<Button>()->interactable = false;
}

} // namespace Vodevez3::MainScene
