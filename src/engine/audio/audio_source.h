/// The component that plays a clip, and the one that marks where the ears are.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays only while enabled on an active object; disabling it stops it.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Those of inactive and persistent objects too.
    static std::vector<Ref<AudioSource>> All();

    bool playOnEnable = true;

    std::shared_ptr<AudioClip> Clip() const { return clip; }
    /// Another clip than the present one stops the source.
    void SetClip(std::shared_ptr<AudioClip> newClip);

    /// From the start, unless it is paused or its position has just been set.
    void Play() { PlayDelayed(0); }
    /// Real seconds; with 0 or less it plays at once.
    void PlayDelayed(float seconds);
    /// At a time of `Mixer::Now`.
    void PlayScheduled(double mixerTime);
    void Pause();
    void UnPause();
    void Stop();

    /// True during a delay as well, and false while paused.
    bool IsPlaying() const { return voice->state == Voice::State::Playing; }
    bool IsPaused() const { return voice->state == Voice::State::Paused; }

    /// The position in seconds: 0 once stopped or ended. Setting it keeps within the clip.
    float PlayTime() const;
    void SetPlayTime(float seconds);
    int PlaySample() const { return static_cast<int>(voice->position); }
    void SetPlaySample(int sample);

    float Volume() const { return voice->volume; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);
    bool IsMuted() const { return voice->mute; }
    void SetMuted(bool mute) { voice->mute = mute; }
    bool IsLooping() const { return voice->loop; }
    void SetLooping(bool loop) { voice->loop = loop; }
    float Pitch() const { return voice->pitch; }
    void SetPitch(float pitch);
    SpatialSettings Spatial() const { return voice->spatial; }
    void SetSpatial(const SpatialSettings& settings) { voice->spatial = settings; }

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

private:
    void Seek(double sample);

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<Voice> voice = std::make_shared<Voice>();
};

/// Spatial sounds are heard from the first enabled listener, or else from the world's origin.
class AudioListener : public Component {};

void Describe(TypeBuilder<RollOff>& type);
void Describe(TypeBuilder<SpatialSettings>& type);

} // namespace Engine
