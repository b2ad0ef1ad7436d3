#include "framework/audio/players/audio_tempo.h"

namespace Zandrel::Orvo {
namespace {

/// What the mixer has reached is heard this much later.
constexpr float kOutputLatency = 0.06f;
/// A jump lands this far ahead of its beat, so that the beat's attack is heard.
constexpr float kRunUp = 0.01f;

/// The interval that holds a time; a hair's breadth short of one counts as in it.
int IntervalAt(float time, float interval) {
    return static_cast<int>(std::clamp(std::floor(time / interval + 1e-4f), -1.0f, 1e9f));
}

} // namespace

AudioTempo& AudioTempo::SetData(AudioHandle ad, float bpm, int meterType, TriggerMode triggerMode) {
    if (disposed) return *this;
    sound = std::move(ad);
    beatTime = bpm > 0 ? 60 / bpm : 0;
    meter = meterType;
    triggerInterval = SecondsOf(triggerMode);
    return SyncTempo();
}

float AudioTempo::SecondsOf(TriggerMode mode) const {
    return mode == TriggerMode::EveryBar ? beatTime * static_cast<float>(meter) : beatTime;
}

void AudioTempo::OnFrame() {
    if (sound->Disposed()) return Dispose();
    if (!sound->IsPlaying() || triggerInterval <= 0) return;
    const float position = sound->Source()->PlayTime();
    if (position < lastPosition) SyncTempo(); // It has looped.
    lastPosition = position;
    const int reached = IntervalAt(position - kOutputLatency, triggerInterval);
    if (reached < nextTrigger) return;
    nextTrigger = reached + 1;
    OnTempo(reached);
}

AudioTempo& AudioTempo::Pause(bool immediate) {
    sound->Pause(immediate);
    return *this;
}

AudioTempo& AudioTempo::UnPause() {
    sound->UnPause();
    return SyncTempo();
}

AudioTempo& AudioTempo::Restart(float delay) {
    sound->ReStart(delay);
    return SyncTempo();
}

AudioTempo& AudioTempo::Play(float delay) {
    sound->Play(delay);
    return SyncTempo();
}

AudioTempo& AudioTempo::Stop(bool force) {
    sound->Stop(force, true);
    return *this;
}

AudioTempo& AudioTempo::SyncTempo(float time) {
    if (!sound->IsLoaded() || triggerInterval <= 0) return *this;
    lastPosition = sound->Source()->PlayTime();
    nextTrigger = IntervalAt(time < 0 ? lastPosition : time, triggerInterval);
    return *this;
}

AudioTempo& AudioTempo::GoTo(int num, TriggerMode mode) {
    if (!sound->IsLoaded()) return *this;
    const float time = std::clamp(static_cast<float>(num) * SecondsOf(mode), 0.0f, sound->Length());
    sound->Source()->SetPlayTime(time - kRunUp);
    return SyncTempo(time);
}

void AudioTempo::Dispose() {
    disposed = true;
    sound->DisposeAudio();
    Engine::Destroy(Owner());
}

} // namespace Zandrel::Orvo
