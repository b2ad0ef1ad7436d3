/// Builds the hub over its first frames, leads from the title to play, and owns the music.
#pragma once

#include "game/hub/hub_component.h"

namespace Engine {
class AudioListener;
}

namespace Vodevez3::MainScene {

class GameManager : public HubComponent<GameManager, Surplus::Object> {
public:
    static void Describe(Engine::TypeBuilder<GameManager>& type);

    void RestartWelcomeAnimation();
    void RestartMainSceneBGM();
    void RestartTitleBGM();
    void TurnOffBGM();
    /// Brings the buttons back after a prop, unless the first guide is still to show them.
    void ShowUIManage();
    void SwitchRecordingMode(bool state) { soundRecordingFlag = state; }
    void SwitchAd(bool state);
    void OnNativePause(bool pause);

    /// Whichever guide comes first begins the hub's page record.
    void BeginPageRecordOnce();
    /// Puts Pello's ring in the middle of the pool at once.
    void SnapFloaterIntoPlace();

    bool soundRecordingFlag = true;
    /// The title is waiting for PLAY.
    bool IsWelScene = false;
    Prefab floatingBoatMaskPrefab;
    Engine::Ref<Engine::Animator> pelloFloatingParentAnimator, floaterAnimator;
    /// How Pello floats in.
    PositionTweener floaterPositionTweener;
    RotationTweener floaterRotationTweener;

private:
    void OnRegistered() override;
    void OnFirstRun() override { StartRoutine(Build()); }

    Engine::Routine Build();
    Engine::Routine ShowTitle();
    Engine::Routine ReturnFromActivity();
    void OnPlayPressed();
    void UseTitleCamera(bool isTitle);
    void PlaceFloater();

    Prefab titleControllerPrefab, effectsManagerPrefab, treasureChestPrefab, floatingBoatPrefab,
        microphoneControllerPrefab, userGuideControllerPrefab, uiParentPrefab, pelloMaskPrefab;
    Engine::Ref<Engine::Camera> sceneCamera, welcomeCamera;
    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Engine::AudioSource> bgm;
    Engine::RoutineHandle welcomeAnimationIEnumerator;
    bool onlyOneSceneBegin = false;
};

} // namespace Vodevez3::MainScene
