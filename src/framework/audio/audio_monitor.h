/// Sits beside a sound's audio source: runs its fades, notices its end, and then completes and
/// disposes its handle.
#pragma once

#include "framework/audio/audio_data.h"
#include "framework/audio/audio_play_options.h"

namespace Zandrel::Orvo {

enum class FadeMode { None, FadeIn, FadeOut };

struct FadeData {
    FadeMode currentMode = FadeMode::None;
    float fadeTime = 0;
    float currentFadeTime = 0;
    /// What a fade-in reaches, or a fade-out starts from.
    float targetVolume = 0;
    FadeShape currentFadeOption;
    Engine::Action onComplete;
};

class AudioMonitor : public Engine::Component {
public:
    const AudioHandle& Data() const { return data; }
    /// Starts afresh with that sound, or with none.
    void Attach(AudioHandle sound, std::optional<AudioFadeOptions> options = {});

    AudioMonitor& Play(float delay);
    AudioMonitor& ReStart(float delay);
    AudioMonitor& Pause(bool immediate);
    AudioMonitor& UnPause();
    AudioMonitor& Stop(bool force, bool callComplete);
    AudioMonitor& MarkAsCrossSceneAudio();
    AudioMonitor& UpdateImmediately();

    /// As of the last check.
    bool HasFinished() const { return hasFinished; }

protected:
    void OnCreate() override { source = GetComponent<Engine::AudioSource>(); }
    void OnFrame() override { UpdateImmediately(); }
    void OnDestroy() override;

private:
    void BeginFadeIn();
    void BeginFadeOut(Engine::Action then);
    void StepFade();
    void CompleteSound();
    bool IsWithinLastFade() const;
    float TimeLeft() const;

    Engine::Ref<Engine::AudioSource> source;
    AudioHandle data;
    std::optional<AudioFadeOptions> fadeOptions;
    FadeData fade;
    bool doNotComplete = false;
    bool hasFinished = false;
};

} // namespace Zandrel::Orvo
