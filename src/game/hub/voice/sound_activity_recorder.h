/// Pello's ears. The microphone runs into a one-second loop; when its level rises well above the
/// room's, what follows is recorded at a higher pitch until it is quiet again.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/hub/voice/sound_touch_wrapper.h"

#include <deque>

namespace Vodevez3::MainScene {

enum class RecordState { Standby, Recording, Echoing, Unavailable };
void Describe(Engine::TypeBuilder<RecordState>& type);

/// Levels are decibels above an RMS of 0.1. It hears nothing until `Init`.
class SoundActivityRecorder : public Engine::Component {
public:
    static constexpr int SAMPLE_FREQUENCY = 44100;
    static constexpr float LOWEST_DB_VAL = -60;
    static constexpr int BUFFER_LENGTH = 2048;
    static constexpr int AVG_DB_BUFFER_LENGTH = 128;

    struct DbCalculation {
        void SetSamples(std::span<const float> samples);
        /// The level of the samples since the last call.
        float Evaluate();

        float currentVal = 0;
        int totalLength = 0;
    };

    static void Describe(Engine::TypeBuilder<SoundActivityRecorder>& type);

    /// Takes it from `Unavailable` to `Standby`, if there is a microphone.
    void Init();
    /// Lets go of the microphone and of the recording until the next `Init`, which alone takes them
    /// up again: the system shows the microphone as in use for as long as it is held.
    void Release();
    void StopRecording();
    void SetState(RecordState recordState) { State = recordState; }

    bool IsRecording() const { return isRecording; }
    int SampleFrequency() const { return SAMPLE_FREQUENCY; }
    const std::vector<float>& RecordedSamples() const { return recordedSamples; }
    /// After a forced stop it may lie past the end of the samples.
    int CurrentRecordedSampleIndex() const { return writeIndex; }
    /// What the last take recorded: the samples up to the index, within the recording's room.
    std::span<const float> RecordedTake() const {
        return std::span(recordedSamples)
            .first(std::min(static_cast<std::size_t>(writeIndex), recordedSamples.size()));
    }
    float CurrentDB() const { return maxDb; }
    float GetMaxDB() const { return maxDb; }
    /// The room's own level.
    float BaselineDb() const { return GetAverageDb(); }

    float maxRecordingTime = 60;
    float dbDropSpeed = 0; ///< Decibels a second by which the held level falls.
    float maxDbGate = 0;   ///< A level this high records in any room.
    float lingerDuration = 0;
    float recordingSpacing = 0; ///< Seconds of deafness after each stop, so no echo is echoed.
    float recordDifferDb = 20;
    RecordState State = RecordState::Unavailable;
    /// On every frame that is loud enough, not only the first.
    Engine::Action OnStartRecording;
    Engine::Action OnStopRecording;

private:
    void OnEnable() override { maxDb = LOWEST_DB_VAL; }
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CreateRecordingSoundClip();
    void AllocateRecording();
    void Listen(int position);
    void StartRecording(int position);
    void HoldLevel(float threshold);
    float GetAverageDb() const;
    void DbDetect();
    void HandleSamples(int start, int end, bool calculateDb, bool processAudio);
    void WriteSamples(int length);

    Engine::Ref<Engine::AudioSource> recorder;
    std::shared_ptr<Engine::AudioClip> clip;
    std::optional<SoundTouchWrapper> soundTouchWrapper;
    bool isPending = true;
    bool isReleased = false;
    bool isRecording = false;
    std::array<float, BUFFER_LENGTH> bufferSamples{};
    /// Room for a whole recording, made by `Init` so that no frame of a take allocates or copies.
    std::vector<float> recordedSamples;
    int writeIndex = 0;
    float maxDb = LOWEST_DB_VAL;
    float lingerTimeLeft = 0;
    int lastMicPos = 0;
    float recordingSpacingTime = 0;
    DbCalculation dbCalculation;
    std::deque<float> avgDbBuffer;
};

/// Phones that route a call to the earpiece need these; here there is nothing to do.
struct iPhoneSpeaker {
    static void ForceToSpeaker() {}
    static bool IsHeadSetConnected() { return false; }
};

} // namespace Vodevez3::MainScene
