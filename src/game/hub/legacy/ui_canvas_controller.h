/// Slides three panels in and out, for events set in a scene.
#pragma once

#include "game/hub/hub_component.h"

namespace Engine {
class Texture;
}

namespace Vodevez3::MainScene {

class UICanvasController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UICanvasController>& type);

    // Each switch touches its own list only. Showing one panel does not hide another, so a caller
    // that wants a single panel must switch the others off itself.
    void SwitchCommonPanelUI(bool state) { Switch(commonPanelTweenList, state); }
    void SwitchRecordingPanelUI(bool state) { Switch(recordingPanelTweenList, state); }
    void SwitchPushIconPanelUI(bool state) { Switch(pushIconPanelTweenList, state); }
    void Reset();

private:
    // Static because it works only on the list it is given.
    static void Switch(const Tweeners& tweeners, bool state);

    Engine::Ref<Engine::RectTransform> commonPanel, recordingPanel, pushIconPanel, pushIconImage;
    std::shared_ptr<Engine::Texture> changeIcon, feedIcon, labIcon, plantIcon;
    // A panel moves only through the tweeners listed for it; with an empty list its switch does
    // nothing.
    Tweeners commonPanelTweenList, recordingPanelTweenList, pushIconPanelTweenList;
};

} // namespace Vodevez3::MainScene
