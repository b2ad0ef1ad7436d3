/// Plain audio sources for the scenes, beside the sound front end: a pool of them that outlives
/// scene loads, and clips from the built-in resources.
#pragma once

#include "engine/audio/audio_source.h"

namespace Vodevez3::Common {

class SoundManager : public Engine::Component {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;
    using Source = Engine::Ref<Engine::AudioSource>;
    using Sources = std::vector<Source>;

    /// Made on first use.
    static Engine::Ref<SoundManager> instance();

    /// Starts afresh with an empty pool.
    void Reset();

    /// Null, with an error in the log, when there is none.
    Clip LoadAudioClip(const std::string& path) const;

    /// On a source of the pool: always a new one when concurrent. `isRecursive` means looping.
    Source PlaySound(const Clip& clip, float delay, bool isConcurrent, bool isRecursive);

    /// On a source of `targetSourceList`, or a new one on `targetGO` that joins the list. Sounds
    /// that are not concurrent share the first source, and are refused with null while it plays.
    Source PlayAudioSource(const std::string& soundString, const Clip& clip,
                           const Engine::Ref<Engine::SceneObject>& targetGO,
                           Sources& targetSourceList, bool isConcurrentSource, float delay,
                           bool isRecursive, bool forceNewAudioSource) const;
    /// The same with the clip at the path `soundString`.
    Source PlayAudioSource(const std::string& soundString,
                           const Engine::Ref<Engine::SceneObject>& targetGO,
                           Sources& targetSourceList, bool isConcurrentSource, float delay,
                           bool isRecursive, bool forceNewAudioSource) const;

    void StopAllSounds() { ForEachSource(&Engine::AudioSource::Stop); }
    void PauseAllSounds() { ForEachSource(&Engine::AudioSource::Pause); }
    void ResumeAllSounds() { ForEachSource(&Engine::AudioSource::UnPause); }
    void StopAudioClip(Source source);
    void DestroyAudioSource(Source source);
    static void DestroyAllChildren(const Engine::Ref<Engine::SceneObject>& parent);

protected:
    void OnCreate() override;

private:
    void ForEachSource(void (Engine::AudioSource::*act)());

    static inline Engine::Ref<SoundManager> ins;

    Engine::Ref<Engine::SceneObject> sound;
    Sources soundSourceList;
    Engine::Ref<Engine::AudioListener> audioListener;
};

/// Puts a clip on a source and plays it. `delay` counts samples of the mixer's output.
class AudioSourceExtension {
public:
    static void Play(const SoundManager::Source& source, SoundManager::Clip clip,
                     std::uint64_t delay);
    static void Play(const SoundManager::Source& source, const std::string& path,
                     std::uint64_t delay);
};

} // namespace Vodevez3::Common

namespace Zandrel::Forgo {

/// Mutes its object's music while the host has paused the game.
class BGMusicControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BGMusicControl>& type);

    void OnNativePause(bool pause) { _bgAudio->SetMuted(pause); }

protected:
    void OnCreate() override { _bgAudio = GetComponent<Engine::AudioSource>(); }

private:
    Engine::Ref<Engine::AudioSource> _bgAudio;
};

} // namespace Zandrel::Forgo
