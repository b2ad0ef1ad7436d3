/*
 * Steers a `Voice` that the source shares with the mixer. Setters write straight into the voice
 * for the mixer to read at its next step, and the mixer writes back the position and the stopped
 * state. Playing and resuming hand the voice to `Mixer::Add`; pausing and stopping only change its
 * state, on which the mixer drops it. Positions count frames of the clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/waveform.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr float kHighestPitch = 8;

/// Unlike `std::clamp`, this turns what is not a number into 0.
template <class T>
T UpTo(T value, T highest) {
    // A comparison with NaN is false, so NaN takes the 0 branch.
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

void Describe(TypeBuilder<RollOff>& type) {
    type.Enumerator("Logarithmic", RollOff::Logarithmic)
        .Enumerator("Linear", RollOff::Linear)
        .Enumerator("Custom", RollOff::Custom);
}

void Describe(TypeBuilder<SpatialSettings>& type) {
    type.Field("spatialBlend", &SpatialSettings::spatialBlend)
        .Field("dopplerLevel", &SpatialSettings::dopplerLevel)
        .Field("spread", &SpatialSettings::spread)
        .Field("rollOff", &SpatialSettings::rollOff)
        .Field("minDistance", &SpatialSettings::minDistance)
        .Field("maxDistance", &SpatialSettings::maxDistance);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted)
        .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("spatial", &AudioSource::Spatial, &AudioSource::SetSpatial)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

std::vector<Ref<AudioSource>> AudioSource::All() {
    return SceneObject::FindAllOfType<AudioSource>(Inactive::Include);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !IsEnabled() || !Owner()->IsActive()) return;
    // A playing source starts over, while a paused one goes on from where it is. When `Seek` has
    // set `moved` since the mixer's last step, the sought position stands.
    if (IsPlaying() && !voice->moved) voice->position = 0;
    // Makes the mixer replace a stream that was opened for an earlier position or waveform.
    voice->moved = true;
    voice->waveform = clip->GetWaveform();
    voice->name = clip->name;
    voice->state = Voice::State::Playing;
    voice->delay = seconds > 0 ? seconds : 0;
    Mixer::Add(voice);
    // A delayed sound is traced by the mixer instead, when its delay ends.
    if (voice->delay == 0) Trace::Emit(TraceKind::Sound, voice->name);
}

void AudioSource::PlayScheduled(double mixerTime) {
    PlayDelayed(static_cast<float>(mixerTime - Mixer::Now()));
}

void AudioSource::Pause() {
    if (IsPlaying()) voice->state = Voice::State::Paused;
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    voice->state = Voice::State::Playing;
    // The mixer drops a paused voice at its next step, so it must be added again. If no step has
    // passed, `Add` finds it still there and does nothing.
    Mixer::Add(voice);
}

void AudioSource::Stop() {
    voice->state = Voice::State::Stopped;
    voice->position = 0;
}

float AudioSource::PlayTime() const {
    return clip ? static_cast<float>(voice->position / clip->Frequency()) : 0;
}

void AudioSource::SetPlayTime(float seconds) {
    if (clip) Seek(static_cast<double>(seconds) * clip->Frequency());
}

void AudioSource::SetPlaySample(int sample) {
    if (clip) Seek(sample);
}

void AudioSource::Seek(double sample) {
    // The last frame is the furthest: in a clip of 100 frames, 250 becomes 99. A clip without
    // frames gives 0 rather than -1.
    voice->position = UpTo<double>(sample, std::max(clip->SampleCount() - 1, 0));
    voice->moved = true;
}

void AudioSource::SetVolume(float volume) { voice->volume = UpTo(volume, 1.0f); }

void AudioSource::SetPitch(float pitch) { voice->pitch = UpTo(pitch, kHighestPitch); }

void AudioSource::OnEnable() {
    if (playOnEnable && !IsPlaying()) Play();
}

void AudioSource::OnLateFrame() {
    if (voice->spatial.spatialBlend <= 0 || !IsPlaying()) return;
    voice->place = Owner()->Position();
    for (const auto& listener : SceneObject::FindAllOfType<AudioListener>()) {
        if (!listener->IsEnabled()) continue;
        const Ref<SceneObject> ears = listener->Owner();
        // Turns the world position into the listener's own axes: for unrotated ears at x = 2, a
        // sound at x = 5 is at x = 3. Without an enabled listener the world position stands.
        voice->place = glm::inverse(ears->Rotation()) * (voice->place - ears->Position());
        return;
    }
}

} // namespace Engine
