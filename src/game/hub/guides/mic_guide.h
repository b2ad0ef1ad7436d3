/// Microphone mode: Pello makes sure that he can hear, invites the child to speak, and asks again
/// after every long silence. The echo itself is `CharEchoActivity`'s.
#pragma once

#include "game/hub/guides/user_guide_controller.h"
#include "game/hub/voice/sound_activity_recorder.h"

namespace Vodevez3::MainScene {

class UserGuideMicController : public UserGuideModuleController {
public:
    /// Null while the hub is being built or torn down.
    static Engine::Ref<UserGuideMicController> Current();

    /// No prompt comes while the child speaks, nor for a while after.
    void OnStartRecordingAction() { speakCountDown = kHeldOff; }
    void OnEndRecordingAction();

    /// For a hub that is being left: the mode stops listening at once, and its scene takes the
    /// rest away.
    void StopListening();

    void PelloSpeakMain();
    void PelloSpeak2();
    void PelloSpeak3();

    static inline float volume = 0.47f;
    /// Seconds of silence left before the next prompt.
    float speakCountDown = kHeldOff;

private:
    using Speech = void (UserGuideMicController::*)();
    static constexpr float kHeldOff = 10000;

    void OnRestartModule() override;
    void OnStopModule() override;
    void OnFrame() override;

    Engine::Routine Converse();
    Engine::Routine CheckHearing();
    Engine::Routine PromptAfterSilence(Speech prompt);
    /// Lasts until the line is over.
    Engine::Routine Say(Speech speech);
    void Speak(std::string_view line, float pause);
    void ReleaseEars();
    void OnCannotHearConfirmed();
    void OnHowToFixConfirmed();

    bool hasNextSpeakSoundStarted = false;
    float speakSoundLength = 0;
    Engine::Ref<SoundActivityRecorder> sar;
};

} // namespace Vodevez3::MainScene
