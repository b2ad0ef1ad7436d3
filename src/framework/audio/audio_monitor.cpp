/*
 * Each frame the monitor starts the closing fade when it is due, moves the running fade on and
 * then checks whether the sound has ended. Play and UnPause begin a fade-in; Pause and Stop begin
 * a fade-out that carries the real pause or stop as its last action. Both directions share one
 * `fade` record, so a new fade replaces the old one together with its pending action. Attach
 * resets that state for the next sound.
 */
#include "framework/audio/audio_monitor.h"

namespace Zandrel::Orvo {
namespace {

using Engine::AudioSource;

/// A sound counts as finished this long before its end, which is why clips end in silence.
constexpr float kEndMargin = 0.05f;

} // namespace

void AudioMonitor::Attach(AudioHandle sound, std::optional<AudioFadeOptions> options) {
    data = std::move(sound);
    fadeOptions = std::move(options);
    fade = {};
    doNotComplete = false;
    hasFinished = false;
}

AudioMonitor& AudioMonitor::Play(float delay) {
    if (!source) return *this;
    hasFinished = false;
    source->PlayDelayed(delay);
    BeginFadeIn();
    return *this;
}

AudioMonitor& AudioMonitor::ReStart(float delay) {
    if (source) source->SetPlaySample(0);
    return Play(delay);
}

AudioMonitor& AudioMonitor::Pause(bool immediate) {
    if (!source) return *this;
    if (immediate) {
        source->Pause();
    } else {
        BeginFadeOut({source, &AudioSource::Pause});
    }
    return *this;
}

AudioMonitor& AudioMonitor::UnPause() {
    if (!source) return *this;
    source->UnPause();
    BeginFadeIn();
    return *this;
}

// Without `force` the source plays on until the fade-out ends; with no fade-out time it stops at
// once either way.
AudioMonitor& AudioMonitor::Stop(bool force, bool callComplete) {
    if (!source) return *this;
    doNotComplete = !callComplete;
    if (force) {
        source->Stop();
    } else {
        BeginFadeOut({source, &AudioSource::Stop});
    }
    return *this;
}

AudioMonitor& AudioMonitor::MarkAsCrossSceneAudio() {
    Owner()->MakePersistent();
    return *this;
}

AudioMonitor& AudioMonitor::UpdateImmediately() {
    if (!data || !source) return *this;
    // On a 10 s clip with a 2 s fade-out this starts the fade at 8 s. A fade-out already under way
    // is left alone, or it would begin anew each frame and lose its pending pause or stop.
    if (fade.currentMode != FadeMode::FadeOut && IsWithinLastFade()) BeginFadeOut(nullptr);
    StepFade();
    // While playing, a 3 s clip without loop is finished after 2.95 s. A source that is not
    // playing is finished only if it is not paused and its position is back at sample 0.
    hasFinished = source->IsPlaying() ? !source->IsLooping() && TimeLeft() < kEndMargin
                                      : !source->IsPaused() && source->PlaySample() == 0;
    if (hasFinished) CompleteSound();
    return *this;
}

void AudioMonitor::OnDestroy() {
    if (!data) return;
    const AudioHandle sound = std::exchange(data, nullptr);
    sound->source = nullptr; // It is dying, and must not be handed to a pool.
    sound->DisposeAudio();
}

void AudioMonitor::BeginFadeIn() {
    if (!fadeOptions || fadeOptions->FadeInTime <= 0) return;
    fade = {FadeMode::FadeIn, fadeOptions->FadeInTime, 0, fadeOptions->FadeInVolume,
            fadeOptions->FadeInOption};
    // The mixer may run before the next step. But the last fade starts from the volume it finds.
    if (!IsWithinLastFade()) source->SetVolume(0);
}

void AudioMonitor::BeginFadeOut(Engine::Action then) {
    if (!fadeOptions || fadeOptions->FadeOutTime <= 0) return then();
    fade = {FadeMode::FadeOut, fadeOptions->FadeOutTime,   0,
            source->Volume(),  fadeOptions->FadeOutOption, std::move(then)};
}

void AudioMonitor::StepFade() {
    if (fade.currentMode == FadeMode::None) return;
    fade.currentFadeTime += Engine::Time::Delta();
    const float progress = std::min(fade.currentFadeTime / fade.fadeTime, 1.0f);
    const bool rises = fade.currentMode == FadeMode::FadeIn;
    source->SetVolume(FadedVolume(fade.currentFadeOption, rises ? 0 : fade.targetVolume,
                                  rises ? fade.targetVolume : 0, progress));
    // The record is emptied before its action runs, so a fade begun by the action is not wiped by
    // the reset.
    if (progress >= 1) std::exchange(fade, {}).onComplete();
}

void AudioMonitor::CompleteSound() {
    const AudioHandle sound = data;
    if (!doNotComplete) sound->Complete()();
    // The completion action may have attached another sound here or none, so only a sound that is
    // still attached is disposed.
    if (data != sound || !sound->AutoDispose()) return;
    sound->DisposeAudio();
    data = nullptr;
}

bool AudioMonitor::IsWithinLastFade() const {
    return fadeOptions && !source->IsLooping() && fadeOptions->FadeOutTime >= TimeLeft();
}

float AudioMonitor::TimeLeft() const {
    const auto clip = source->Clip();
    return clip ? clip->Length() - source->PlayTime() : 0;
}

} // namespace Zandrel::Orvo
