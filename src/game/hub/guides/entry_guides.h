/// The guides that follow the title: Pello meets the child, or welcomes a friend back.
#pragma once

#include "game/hub/guides/user_guide_controller.h"

namespace Vodevez3::MainScene {

/// Runs twice: first up to the microphone, and once that is closed, on to the chest.
class UserGuideFirstEnterController : public UserGuideModuleController {
public:
    /// Pello has asked for the microphone; from then on he may be touched.
    bool isMicCompleted = false;
    bool isTreasureChestFinished = false;

private:
    void OnRestartModule() override;
    void OnStopModule() override { userGuideIEnumerator.Stop(); }

    Engine::Routine MeetTheChild();
    Engine::Routine ShowTheChest();
};

/// A greeting and a present.
class UserGuideSecondEnterController : public UserGuideModuleController {
public:
    void OnUserClickedOnPresent();

private:
    void OnRestartModule() override;
    void OnStopModule() override;

    Engine::Routine GivePresent();
    /// Enters a state that says the line, and lasts until the line is over.
    Engine::Routine Say(PelloState state, std::string line);
    static void HidePresents();

    bool hasNextSpeakSoundStarted = false;
    float speakSoundLength = 0;
    int presentIndex = 0;
    bool isPlayingInteractAnimation = false;
};

} // namespace Vodevez3::MainScene
