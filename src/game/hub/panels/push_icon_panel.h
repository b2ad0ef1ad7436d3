/// An activity's picture that drifts about in the sky. Each start shows the next one, across runs.
#pragma once

#include "game/hub/hub_component.h"

namespace Engine {
class SpriteImage;
class Texture;
} // namespace Engine

namespace Vodevez3::MainScene {

class PushIconPanelController : public HubComponent<PushIconPanelController> {
public:
    static constexpr auto lastPushIconIndexPlayerPrefsKey = "MAINSCENE_LASTPUSHEDINDEX";

    static void Describe(Engine::TypeBuilder<PushIconPanelController>& type);

    void SwitchIcon(bool state);
    void StartPushingIcon();
    void StartPushingIconWithDelay(float delay);
    /// Also drops a delayed start.
    void StopPushingIcon();
    void OnPushIconButtonClicked();

private:
    static constexpr Engine::Vec2 startPosition{274, -346};
    static constexpr Engine::Vec2 endPosition{135, -634};

    void OnRegistered() override { SwitchIcon(false); }

    Engine::Ref<Engine::RectTransform> iconBackground;
    Engine::Ref<Engine::SpriteImage> icon;
    /// Feeding, dress-up, magic lab, planting.
    std::vector<std::shared_ptr<Engine::Texture>> subSceneIcons;
    Engine::Ref<Krell::Tween::KrellTweenUIAnchoredPosition> uiPositionTweener;
    int currentIconIndex = 0;
};

} // namespace Vodevez3::MainScene
