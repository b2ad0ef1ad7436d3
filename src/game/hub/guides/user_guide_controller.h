/// While the child is not touching him, exactly one guide decides what Pello says and shows.
#pragma once

#include "game/hub/character/pello_states.h"
#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

class PelloQuibAnimatorStateController;
class UserGuideFirstEnterController;
class UserGuideMainController;
class UserGuideMicController;
class UserGuideSecondEnterController;

/// One guide: a routine that never outlives its mode.
class UserGuideModuleController : public Engine::Component {
public:
    void RestartModule();
    void StopModule();
    float GetTimeSinceModuleStart() const { return timeSinceModuleStart; }

protected:
    virtual void OnRestartModule() = 0;
    virtual void OnStopModule() = 0;
    void OnFrame() override;

    /// Replaces the running routine.
    void Run(Engine::Routine guide);
    static Engine::Ref<PelloQuibAnimatorStateController> Pello();
    /// Looks at once, and then at that interval.
    static Engine::Routine UntilState(PelloState state, float interval);

    Engine::RoutineHandle userGuideIEnumerator;

private:
    bool isModuleActive = false;
    float timeSinceModuleStart = 0;
};

class UserGuideController : public HubComponent<UserGuideController> {
public:
    static void Describe(Engine::TypeBuilder<UserGuideController>& type);
    /// False when there is no controller.
    static bool IsIn(UserGuideMode mode) {
        return instance && instance->currentUserGuideMode == mode;
    }

    void RestartMainUserGuide() { SwitchTo(UserGuideMode::USERGUIDE_MAIN); }
    void RestartMicUserGuide() { SwitchTo(UserGuideMode::USERGUIDE_MIC); }
    void RestartFirstEnterUserGuide() { SwitchTo(UserGuideMode::USERGUIDE_FIRSTENTER); }
    void RestartSecondEnterUserGuide() { SwitchTo(UserGuideMode::USERGUIDE_SECONDENTER); }
    /// The main guide, when there was none before.
    void RestartLastUserGuide();
    /// Also cuts off Pello's line.
    void StopCurrentGuideModule();
    float GetCurrentUserGuideModuleActiveTime() const;
    void OnSwitchUserGuide(UserGuideMode newUserGuideMode);

    UserGuideMode currentUserGuideMode = UserGuideMode::NONE;
    UserGuideMode lastUserGuideMode = UserGuideMode::NONE;
    Engine::Ref<UserGuideMainController> userguideMain;
    Engine::Ref<UserGuideFirstEnterController> userguideFirstEnter;
    Engine::Ref<UserGuideSecondEnterController> userguideSecondEnter;
    Engine::Ref<UserGuideMicController> userguideMic;

private:
    void SwitchTo(UserGuideMode mode);
    /// `NONE` gives the microphone's, which is at rest then.
    UserGuideModuleController& ModuleOf(UserGuideMode mode) const;
};

} // namespace Vodevez3::MainScene
