/// The everyday hub: Pello amuses himself, and in time suggests the tour's next activity.
#pragma once

#include "game/common/flow/scene_name.h"
#include "game/hub/guides/user_guide_controller.h"

namespace Vodevez3::MainScene {

/// A restart goes on with the standby and the wait that were next.
class UserGuideMainController : public UserGuideModuleController {
private:
    void OnRestartModule() override;
    void OnStopModule() override;

    Engine::Routine Entertain();
    static void ShowButtons();
    static void StartSuggestionClock();
    void Suggest(Common::SceneName activity);
    /// Answers its length.
    float PlayStandby();

    int nextSpeakIndex = 0;
    float waitAnimatorTime = 8;
    /// This visit began by leading a newcomer to the food: Pello then speaks of nothing else.
    bool isEnterGuide = false;
    bool isFirstClickButtonGuide = false;
};

} // namespace Vodevez3::MainScene
