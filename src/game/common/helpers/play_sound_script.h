/// Lets buttons, animation events and props make a sound: by key, or from their own audio source.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/audio/audio_play_options.h"

namespace Vodevez3::Common {

class PlaySoundScript : public Engine::Component {
public:
    using AudioPlayMode = Zandrel::Orvo::AudioPlayMode;

    static void Describe(Engine::TypeBuilder<PlaySoundScript>& type);

    /// An effect, but only when there is an audio source.
    void PlaySound(const std::string& key);
    /// An effect, with or without one.
    void PlaySoundInstance(const std::string& key);
    /// These pick one of several keys, which commas separate.
    void PlaySoundRandom(const std::string& keys);
    void PlaySoundInstanceRandom(const std::string& keys);
    /// A voice line.
    void PlayObjectSound(const std::string& key);

    /// Plays the audio source. When that is playing already, `IgnoreFromSameKey` leaves it be, and
    /// any other mode stops it without starting it again.
    void PlaySelf(AudioPlayMode mode, float delay);
    void PlaySelf(AudioPlayMode mode) { PlaySelf(mode, 0); }

    /// When empty, the one on its own object.
    Engine::Ref<Engine::AudioSource> audioSource;

private:
    Engine::Ref<Engine::AudioSource> Source() const;
};

/// An object's sound, as a scene describes it.
struct ObjectSoundData {
    static void Describe(Engine::TypeBuilder<ObjectSoundData>& type);

    std::string key;
    Engine::Ref<Engine::AudioSource> target;
    Zandrel::Orvo::AudioPlayMode mode = {};
    float delay = 0;
};

} // namespace Vodevez3::Common
