/*
 * Plays a recording back when it ends, and keeps the recorder disabled during the echo and for
 * `reactivateDelay` seconds after it. `OnFrame` steers all of this by polling the recorder and the
 * audio source.
 */
#include "game/hub/legacy/voice_echo.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"

namespace Vodevez3::MainScene {

using namespace Engine;

void VoiceEcho::Describe(TypeBuilder<VoiceEcho>& type) {
    type.Field("sar", &VoiceEcho::sar)
        .Field("minAudioLength", &VoiceEcho::minAudioLength)
        .Field("reactivateDelay", &VoiceEcho::reactivateDelay);
}

void VoiceEcho::OnFrame() {
    if (sar->IsRecording()) {
        isRecording = true;
        return;
    }
    // The exchange clears the flag as it reads it, so each recording is handled once, on the first
    // frame after it ends.
    if (std::exchange(isRecording, false)) PlayRecording();
    // Comes before the next check, so the delay starts counting in the same frame that the echo is
    // stopped.
    if (audSrc->IsPlaying() && audSrc->PlaySample() >= audioSampleLength) audSrc->Stop();
    if (audSrc->IsPlaying()) {
        sar->SetEnabled(false);
    } else if (!sar->IsEnabled()) {
        Reactivate();
    }
}

void VoiceEcho::PlayRecording() {
    const int rate = sar->SampleFrequency();
    audioSampleLength = sar->CurrentRecordedSampleIndex();
    Log::Info("recording pos: " + std::to_string(audioSampleLength / rate));
    // A take of exactly the minimum is dropped too: at 16000 samples a second and a minimum of
    // 0.5, 8000 samples stay silent and 8001 are played.
    if (static_cast<float>(audioSampleLength) <= static_cast<float>(rate) * minAudioLength) return;

    const std::span<const float> take = sar->RecordedTake();
    audSrc->SetClip(AudioClip::FromSamples("echo", {take.begin(), take.end()}, 1, rate));
    audSrc->Play();
    reactivateDelayTimer = 0;
    Log::Info("play echo");
}

void VoiceEcho::Reactivate() {
    reactivateDelayTimer += Time::Delta();
    if (reactivateDelayTimer < reactivateDelay) return;
    sar->SetEnabled(true);
    reactivateDelayTimer = 0;
    Log::Info("sar reenabled.");
}

} // namespace Vodevez3::MainScene
