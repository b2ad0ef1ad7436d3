/// The toy boat. It crosses the pool with the picture of an activity aboard, the least known first,
/// and a tap on it starts that activity.
#pragma once

#include "game/common/tween/krell_path.h"
#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

class FloatingBoatController : public HubComponent<FloatingBoatController> {
public:
    static void Describe(Engine::TypeBuilder<FloatingBoatController>& type);

    /// One crossing after another, with two stops in each. Does nothing while it is under way.
    void StartVoyages();
    /// Sails part of the way, and stays there under a pointing finger.
    void RestartFloatFirstEnterUserGuide();
    void RestartFloat() {}
    /// Back to the start of the path, out of sight.
    void StopFloatingBoat();
    /// Anything but 0 lets it be heard, if it is moving and Pello is not listening.
    void SwitchBoatSound(int state);
    void GenerateNextSceneIcon();
    void OnPointerDown();

private:
    void OnRegistered() override;
    void OnEnable() override { ApplyVolume(); }
    void OnFirstRun() override { StartRoutine(Prepare()); }
    void OnFrame() override;

    Engine::Routine Prepare();
    Engine::Routine Voyages();
    Engine::Routine FirstEnterVoyage();
    Engine::Routine MoveBoat(float fromAccumulatedTime, float toAccumulatedTime,
                             float timeScale = 1);
    Engine::Routine PlayJumpAction();
    void Launch();
    void MoveToStart();
    void ShowWake(bool isShown);
    void ReturnShadow();
    void ApplyVolume();

    ObjectRef boatParent;
    ObjectRef pathPoints; ///< Its children are the path.
    ObjectRef clickEffect, waterEffect, waterEffect2;
    /// Feeding, planting, dress-up, magic lab. The first child of each is its shadow.
    std::vector<ObjectRef> sceneObjectList;
    float duration = 20; ///< Seconds for the whole path, without the stops.
    RotationTweener boatParentRotationTweener, boatCycleRotationTweener;
    ScaleTweener objectScaleTweener;
    PositionTweener objectJumpTweener;
    Detector boatInputDetector;
    Engine::Ref<Engine::Animator> fingerAnimator;

    std::optional<Krell::Math::KrellPath> boatPath;
    float boatCurrentPathProgress = 0;
    Engine::RoutineHandle boatPathIEnumerator;
    ObjectRef mainCameraTransform;
    ObjectRef shadowOnDeck; ///< Left behind by the icon while it hops.
    int currentPushIndex = 0;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool isBoatMoving = false;
    float currentVolume = 0;
};

} // namespace Vodevez3::MainScene
