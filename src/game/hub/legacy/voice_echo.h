/// The first echo player: it pauses the recorder by disabling it, and tells no animator.
#pragma once

#include "game/hub/voice/sound_activity_recorder.h"

namespace Vodevez3::MainScene {

class VoiceEcho : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VoiceEcho>& type);

private:
    void OnFirstRun() override { audSrc = GetComponent<Engine::AudioSource>(); }
    void OnFrame() override;
    void PlayRecording();
    void Reactivate();

    Engine::Ref<SoundActivityRecorder> sar;
    float minAudioLength = 0;
    float reactivateDelay = 0; ///< Seconds for which the recorder stays off after an echo.
    Engine::Ref<Engine::AudioSource> audSrc;
    bool isRecording = false;
    std::int64_t audioSampleLength = 0;
    float reactivateDelayTimer = 0;
};

class IPhoneForceSpeaker : public Engine::Component {};

} // namespace Vodevez3::MainScene
