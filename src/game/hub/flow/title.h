/// The title with its PLAY button, and the short cover between it and the pool.
#pragma once

#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

class TitleController : public HubComponent<TitleController> {
public:
    static void Describe(Engine::TypeBuilder<TitleController>& type);

    /// Pops the title in, then the button, which goes on beckoning.
    void PlayTweener();
    void PlayButtonClickedTweener();

    Detector playButtonInputDetector;

private:
    void OnFirstRun() override;

    ScaleTweener titleTweener, playButtonTweener;
    Tweeners playButton2TweenerList; ///< The beckoning.
    ScaleTweener playButton2Tweener; ///< The press.
};

class LoadingPanelController : public HubComponent<LoadingPanelController> {
public:
    static void Describe(Engine::TypeBuilder<LoadingPanelController>& type);

    void SwitchPanel(bool state);

private:
    void OnRegistered() override { SwitchPanel(false); }

    Tweeners tweenerList;
};

} // namespace Vodevez3::MainScene
