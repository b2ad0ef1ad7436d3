/*
 * Switches the hub between its guides and gives them their common base. SwitchTo stops the current
 * module, reports the change, records where it came from and then restarts the new module. A
 * module starts its script through Run and steps through it with UntilState, both built on the
 * engine's routines. The last mode is kept so that closing the microphone can return to it.
 */
#include "game/hub/guides/user_guide_controller.h"

#include "engine/reflect/type_builder.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/guides/entry_guides.h"
#include "game/hub/guides/main_guide.h"
#include "game/hub/guides/mic_guide.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using enum UserGuideMode;

void UserGuideModuleController::RestartModule() {
    isModuleActive = true;
    timeSinceModuleStart = 0;
    OnRestartModule();
}

void UserGuideModuleController::StopModule() {
    isModuleActive = false;
    timeSinceModuleStart = 0;
    OnStopModule();
}

void UserGuideModuleController::OnFrame() {
    if (isModuleActive) timeSinceModuleStart += Time::Delta();
}

void UserGuideModuleController::Run(Routine guide) {
    // One routine per module: without this stop, the old script would go on setting triggers
    // beside the new one.
    userGuideIEnumerator.Stop();
    userGuideIEnumerator = StartRoutine(std::move(guide));
}

Ref<PelloQuibAnimatorStateController> UserGuideModuleController::Pello() {
    return PelloQuibAnimatorStateController::instance;
}

Routine UserGuideModuleController::UntilState(PelloState state, float interval) {
    while (Pello()->currentAnimationState != state) co_await Seconds(interval);
}

void UserGuideController::Describe(TypeBuilder<UserGuideController>& type) {
    using T = UserGuideController;
    type.Field("userguideMain", &T::userguideMain)
        .Field("userguideFirstEnter", &T::userguideFirstEnter)
        .Field("userguideSecondEnter", &T::userguideSecondEnter)
        .Field("userguideMic", &T::userguideMic);
}

UserGuideModuleController& UserGuideController::ModuleOf(UserGuideMode mode) const {
    switch (mode) {
    case USERGUIDE_MAIN: return *userguideMain;
    case USERGUIDE_FIRSTENTER: return *userguideFirstEnter;
    case USERGUIDE_SECONDENTER: return *userguideSecondEnter;
    // The microphone has no case of its own. NONE would land here as well, which is why
    // StopCurrentGuideModule tests for it first.
    default: return *userguideMic;
    }
}

void UserGuideController::SwitchTo(UserGuideMode mode) {
    StopCurrentGuideModule();
    // Must come before currentUserGuideMode changes, because it reads the mode being left.
    OnSwitchUserGuide(mode);
    // Closing the microphone must lead out of it, however often it was opened.
    if (mode != USERGUIDE_MIC || currentUserGuideMode != USERGUIDE_MIC) {
        // Going from main to the microphone and then to the microphone again leaves main here, so
        // RestartLastUserGuide returns to main.
        lastUserGuideMode = currentUserGuideMode;
    }
    currentUserGuideMode = mode;
    ModuleOf(mode).RestartModule();
}

void UserGuideController::RestartLastUserGuide() {
    // The switch stops the current module; a second stop would play the microphone's going-away
    // sound again and restart the music again.
    SwitchTo(lastUserGuideMode == NONE ? USERGUIDE_MAIN : lastUserGuideMode);
}

void UserGuideController::StopCurrentGuideModule() {
    if (currentUserGuideMode != NONE) ModuleOf(currentUserGuideMode).StopModule();
    SoundMaster::Ins()->StopAllObjSound();
}

float UserGuideController::GetCurrentUserGuideModuleActiveTime() const {
    return ModuleOf(currentUserGuideMode).GetTimeSinceModuleStart();
}

void UserGuideController::OnSwitchUserGuide(UserGuideMode newUserGuideMode) {
    // The page begins only when coming from these two guides, so opening the microphone again from
    // within it sends no second event.
    const bool isFromPlay =
        currentUserGuideMode == USERGUIDE_MAIN || currentUserGuideMode == USERGUIDE_FIRSTENTER;
    if (newUserGuideMode == USERGUIDE_MIC && isFromPlay) {
        Common::DataCollection::SendEventSceneBegin(kMicrophonePage);
    }
}

} // namespace Vodevez3::MainScene
