/// Pello says it back: the echo player, and the switch that lets him listen only in some states.
#pragma once

#include "framework/events/notifier.h"
#include "game/hub/voice/sound_activity_recorder.h"

namespace Engine {
class Animator;
}

namespace Vodevez3::MainScene {

/// Plays each recording of the recorder on its object, and keeps that recorder paused meanwhile.
class CharEchoActivity : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharEchoActivity>& type);

    /// The recorder and the character hear of it in the next frame.
    void StopEchoing();

    bool IsEchoing = false;

private:
    void OnFirstRun() override { sar = GetComponent<SoundActivityRecorder>(); }
    void OnFrame() override;
    void OnDisable() override;

    void StartEcho();
    void EndEcho();

    Engine::Ref<Engine::AudioSource> audSrc;
    float minAudioLength = 0;  ///< Seconds; a recording must be longer to be echoed.
    float reactivateDelay = 0; ///< Not consulted: the recorder has its own spacing.
    Engine::Ref<SoundActivityRecorder> sar;
    bool isRecording = false;
    std::int64_t audioSampleLength = 0;
    float audioPlayed = 0;
};

/// Sits beside the character's animator.
class CharRecordInterupt : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharRecordInterupt>& type);

    bool CanRecord = false; ///< Not consulted.

private:
    static constexpr int kNoState = -1;

    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnRecordingSetting(const Zandrel::Orvo::Notifier::Args& args);
    void Allow(bool isAllowed);

    /// The states in which recording is allowed, whatever the name says.
    std::vector<std::string> ignoreStateFullPaths;
    Engine::Ref<CharEchoActivity> echoer;
    Engine::Ref<SoundActivityRecorder> recorder;
    std::vector<int> ignoreStateHashes;
    Engine::Ref<Engine::Animator> anim;
    int lastAnimation = kNoState;
    bool globalLock = false;
};

} // namespace Vodevez3::MainScene
