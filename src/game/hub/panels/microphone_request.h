/// The panel that asks a grown-up for the microphone or helps to mend it, and the scene that shows
/// it before the very first hub.
#pragma once

#include "game/hub/hub_component.h"

#include <map>

namespace Engine {
class ScrollList;
class Text;
} // namespace Engine

namespace Vodevez3::Common {

class SceneLoader;

class MicrophoneRequestPanelController
    : public MainScene::HubComponent<MicrophoneRequestPanelController, MainScene::Surplus::Object> {
public:
    static void Describe(Engine::TypeBuilder<MicrophoneRequestPanelController>& type);

    void SwitchPanel(bool state);
    void DisplayAskForPermissionBackground() { Display(askForPermissionBackground); }
    void DisplayCantHearBackground() { Display(cantHearBackground); }
    void DisplayHowToFixBackground();
    void DisplayHowToFixIOSBackground() { Display(howToFixIOSBackground); }
    void DisplayHowToFixAndroidBackground();

    // A button whose action is not set does nothing.
    void OnAskForPermissiongroundConfirmButtonClicked() {
        Confirm(onAskPermissionButtonClickedAction);
    }
    void OnCantHearBackgroundConfirmButtonClicked() { Confirm(onCantHearButtonClickedAction); }
    void OnHowToFixBackgroundConfirmButtonClicked() { Confirm(onSettingsButtonClickedAction); }

    Engine::Action onAskPermissionButtonClickedAction;
    Engine::Action onCantHearButtonClickedAction;
    Engine::Action onSettingsButtonClickedAction;
    bool IsShowFixPanel = false;

private:
    using Area = Engine::Ref<Engine::RectTransform>;
    using Label = Engine::Ref<Engine::Text>;

    void OnFirstRun() override;
    void ReadTexts(const std::string& language);
    void Display(const Area& background);
    void ShowOnly(const Area& background);
    static void Confirm(const Engine::Action& action);

    bool initialHide = false;
    Area askForPermissionBackground, cantHearBackground, howToFixIOSBackground,
        howToFixAndroidBackground;
    Label askForPermissionText, askForPermissionConfirmText, cantHearText, cantHearConfirmText,
        howToFixIOSSettingsText, howToFixIOSPrivacyText, howToFixIOSMicrophoneText,
        howToFixIOSConfirmText;
    /// A row of the list, with the children "DeviceType/Text" and "Text".
    Area howToFixAndroidDeviceTypeTemplate;
    Engine::Ref<Engine::ScrollList> howToFixAndroidScrollRect;
    /// A phone's maker, and the way through its settings.
    std::vector<std::pair<std::string, std::string>> howToFixAndroidDeviceInfo;
    std::map<std::string, std::string> textDictionary;
};

} // namespace Vodevez3::Common

namespace Vodevez3::MicrophoneRequestScene {

/// Asks on the first run only, and goes on to the hub without waiting for the system's answer.
class MicrophoneAuthControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MicrophoneAuthControl>& type);

    void LoadNextScene();

private:
    void OnEnable() override;
    void OnFirstRun() override;
    void OnFrame() override { CoverScreen(); }
    void CoverScreen();

    Engine::Ref<Common::MicrophoneRequestPanelController> micRequestPanelController;
    /// The second lies over the first when there is nothing to ask.
    Engine::Ref<Engine::RectTransform> background, background2;
    Engine::Ref<Common::SceneLoader> sceneLoader;
    bool isWaitingForUserSettings = false;
    Engine::Vec2 coveredSize{0};
};

} // namespace Vodevez3::MicrophoneRequestScene
