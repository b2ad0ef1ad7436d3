/*
 * Shows and hides the back, microphone and close buttons with scale tweeners, and carries out what
 * a press on them means. The microphone button sets the recording flag, starts the microphone
 * guide and switches the treasure chest off; `CloseMicro` undoes these through the same
 * controllers. `isEnterMic` pairs the page records, so that repeated presses do not begin or end
 * one twice. `HideButtons` has to copy the common tween into the buttons' own tweeners before it
 * first switches them.
 */
#include "game/hub/panels/common_panel_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/flow/cameras.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/guides/user_guide_controller.h"
#include "game/hub/panels/main_canvas_manager.h"
#include "game/hub/pool/effects.h"
#include "game/hub/pool/treasure_chest.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kTallMicrophoneHeight = 173;
constexpr float kAtOnce = 0.01f;
constexpr float kPulseInterval = 5;
constexpr auto kPulse = "MicrophoneGuide";

// Needs the guide controller's instance. A guide that has run for 0.9 seconds counts as just
// begun, one at 1.0 does not.
bool HasGuideJustBegun() {
    return UserGuideController::instance->GetCurrentUserGuideModuleActiveTime() < 1;
}

} // namespace

void CommonPanelController::Describe(TypeBuilder<CommonPanelController>& type) {
    using T = CommonPanelController;
    type.Field("backButton", &T::backButton)
        .Field("microphoneButton", &T::microphoneButton)
        .Field("commonButtonScaleTweener", &T::commonButtonScaleTweener)
        .Field("microphoneButtonScaleTweener", &T::microphoneButtonScaleTweener)
        .Field("microphoneButtonTurnOnScaleTweener", &T::microphoneButtonTurnOnScaleTweener)
        .Field("backButtonScaleTweener", &T::backButtonScaleTweener)
        .Field("closeRecordingButtonScaleTweener", &T::closeRecordingButtonScaleTweener)
        .Field("mask", &T::mask)
        .Field("microphonePointer", &T::microphonePointer)
        .Field("fitPosition", &T::fitPosition)
        .Method("OnMicrophoneButtonClicked", &T::OnMicrophoneButtonClicked)
        .Method("OnCloseButtonClicked", &T::OnCloseButtonClicked)
        .Method("OnBackButtonClicked", &T::OnBackButtonClicked);
}

void CommonPanelController::OnRegistered() {
    if (!IsTallScreen()) return;
    const auto rect = microphoneButton->GetComponent<RectTransform>();
    // Only the height changes; the horizontal position set in the scene is kept.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, kTallMicrophoneHeight});
}

Routine CommonPanelController::HideButtons() {
    co_await NextFrame();
    for (const ScaleTweener& tweener :
         {microphoneButtonScaleTweener, backButtonScaleTweener, closeRecordingButtonScaleTweener}) {
        // Copying comes first because the switches below then set the duration on the copy; the
        // other way round, the pattern could overwrite it.
        commonButtonScaleTweener->CopyToTweener(tweener)->SetToBeginning();
    }
    // Going through the ordinary switches, and not just setting scales, also leaves
    // `IsCloseButton` false and the microphone button deaf to presses.
    SwitchBackbutton(false, kAtOnce);
    SwitchMicrophoneButton(false, kAtOnce);
    SwitchCloseButton(false, kAtOnce);
}

void CommonPanelController::CommonSwitchButton(const ScaleTweener& scaleTweener, bool state,
                                               float duration, float delay) {
    scaleTweener->duration = duration;
    if (state) {
        // The delay counts only for showing; hiding ignores it.
        scaleTweener->startDelay = delay;
        scaleTweener->PlayWithDelay();
    } else {
        // Starts from the current percentage, so a button caught half grown shrinks from there and
        // does not jump to full size first.
        scaleTweener->PlayReverse(scaleTweener->GetCurrentPercentage());
    }
}

void CommonPanelController::SwitchBackbutton(bool state, float duration, float delay) {
    CommonSwitchButton(backButtonScaleTweener, state, duration, delay);
}

void CommonPanelController::SwitchCloseButton(bool state, float duration, float delay) {
    // Set at once, so it tells what was last asked for and not whether the tween has finished.
    IsCloseButton = state;
    CommonSwitchButton(closeRecordingButtonScaleTweener, state, duration, delay);
}

void CommonPanelController::SwitchMicrophoneButton(bool state, float duration, float delay,
                                                   bool isMicGuide) {
    // A press while it shrinks away would take Pello from the chest and leave that open for good.
    const bool wasShown = std::exchange(microphoneButton->interactable, state);
    // Also hidden on every show, and brought back below only for the guide's pulse.
    microphonePointer->SetActive(false);
    if (!state) {
        // Two tweeners scale this one button: this one grows it and `microphoneButtonScaleTweener`
        // shrinks it. The growing one is paused first so that they don't both set the scale, and
        // its percentage tells how far the button had got.
        const float grown =
            microphoneButtonTurnOnScaleTweener->PauseTweener()->GetCurrentPercentage();
        CommonSwitchButton(microphoneButtonScaleTweener, false, duration, delay);
        // The shrinking tweener knows nothing of growth done by the other, so it is started again
        // from that percentage, say 0.4. A button that was already hidden skips this, as the old
        // percentage would make it appear again.
        if (wasShown) microphoneButtonScaleTweener->PlayReverse(grown);
        return;
    }
    microphoneButtonScaleTweener->PauseTweener();
    microphoneButtonTurnOnScaleTweener->Play();
    if (!isMicGuide) return;
    isMicGuideState = true;
    microphonePointer->SetActive(true);
    // Drops a pulse still waiting, so only one is ever pending. The call leads back into this
    // method through `MicrophoneGuide`, which sets up the next pulse 5 seconds later.
    CancelCalls(kPulse);
    CallLater(
        kPulseInterval, [this] { MicrophoneGuide(); }, kPulse);
}

void CommonPanelController::OnMicrophoneButtonClicked() {
    // Stands before the check, so even a press that is otherwise ignored ends the pulsing.
    CancelCalls(kPulse);
    if (HasGuideJustBegun()) return;
    // Only the first press of a stay begins the microphone's record and ends the hub's.
    if (!std::exchange(isEnterMic, true)) {
        DataCollection::SendEventSceneBeginRecord(kMicrophonePage);
        DataCollection::SendEventSceneEndRecord(kHubPage);
    }
    SoundMaster::Ins()->StopSceneSound();
    SoundMaster::Ins()->StopAllObjSound();
    EffectsManager::instance->StopAllEffects();

    // Set before the guide restarts, so whatever that restart runs already finds the new value.
    GameManager::instance->soundRecordingFlag = true;
    UserGuideController::instance->RestartMicUserGuide();
    TreasureChestController::instance->SwitchTreasureChest(false);
    SwitchMicrophoneButton(false);
    DataCollection::SendEvent(DataCollectionType::Main_ClickOnMicrohpone);
    // Shrinks the activity buttons of the main canvas to nothing, so they make way for microphone
    // mode.
    MainCanvasManager::Ins()->ScaleButton();
    PlayClickSound();
}

void CommonPanelController::OnCloseButtonClicked() {
    if (std::exchange(isEnterMic, false)) {
        DataCollection::SendEventSceneEndRecord(kMicrophonePage);
        DataCollection::SendEventSceneBeginRecord(kHubPage);
    }
    if (HasGuideJustBegun()) return;
    PlayClickSound();
    CloseMicro();
}

void CommonPanelController::CloseMicro() {
    GameManager::instance->soundRecordingFlag = false;
    // Goes back to the guide that ran before the microphone's, or to the main one if there was
    // none.
    UserGuideController::instance->RestartLastUserGuide();
    TreasureChestController::instance->SwitchTreasureChest(true);
}

void CommonPanelController::OnBackButtonClicked() {
    GlobalGameState::SetIsFirstEnteringMainSceneMicrophone(true);
    // The second test keeps a press from starting another scene change while one is under way.
    if (HasGuideJustBegun() || SceneLoader::IsLeaving()) return;
    DataCollection::SendEventSceneEndRecord(kHubPage);
    GlobalGameState::isFirstEnteringMainScene = true;
    PlayClickSound();
    SceneLoader::instance->GotoMainScene();
}

} // namespace Vodevez3::MainScene
