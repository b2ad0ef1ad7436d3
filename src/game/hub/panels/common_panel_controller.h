/// The back, microphone and close buttons. They lead into and out of microphone mode, and ignore
/// the first second of every guide.
#pragma once

#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

class CommonPanelController : public HubComponent<CommonPanelController> {
public:
    static constexpr float kSwitchTime = 0.5f;

    static void Describe(Engine::TypeBuilder<CommonPanelController>& type);

    /// Pops the tweener's button in after the delay, or shrinks it at once from where it is.
    static void CommonSwitchButton(const ScaleTweener& scaleTweener, bool state, float duration,
                                   float delay);
    void SwitchBackbutton(bool state, float duration = kSwitchTime, float delay = 0);
    void SwitchCloseButton(bool state, float duration = kSwitchTime, float delay = 0);
    /// With `isMicGuide` it pops in again every few seconds, until it is pressed.
    void SwitchMicrophoneButton(bool state, float duration = kSwitchTime, float delay = 0,
                                bool isMicGuide = false);
    void MicrophoneGuide() { SwitchMicrophoneButton(true, kSwitchTime, 0, true); }
    void ShowMask() { mask->SetActive(true); }
    void SetPosition() {}

    void OnMicrophoneButtonClicked();
    void OnCloseButtonClicked();
    /// Back to the title.
    void OnBackButtonClicked();
    /// Leaves microphone mode without a sound or a page record.
    void CloseMicro();

    bool IsCloseButton = false;

private:
    void OnRegistered() override;
    void OnFirstRun() override { StartRoutine(HideButtons()); }
    Engine::Routine HideButtons();

    Engine::Ref<Engine::Button> backButton, microphoneButton;
    /// The pattern that the next three copy.
    ScaleTweener commonButtonScaleTweener;
    ScaleTweener microphoneButtonScaleTweener, backButtonScaleTweener,
        closeRecordingButtonScaleTweener;
    ScaleTweener microphoneButtonTurnOnScaleTweener;
    ObjectRef mask;
    ObjectRef microphonePointer;                    ///< Shown with each pulse.
    Engine::Ref<Engine::RectTransform> fitPosition; ///< Not consulted.
    bool isMicGuideState = false;
    /// The microphone's page record is running.
    bool isEnterMic = false;
};

} // namespace Vodevez3::MainScene
