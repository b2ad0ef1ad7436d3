/// How scenes make sound: by short keys such as "head_tapping0" or "welcome". "Sound" keys are
/// effects and music, any number at once; "object sounds" are Pello's lines, one at a time. An
/// unknown key is logged and plays nothing.
#pragma once

#include "framework/audio/audio_channel.h"

class SoundMaster : public Engine::Component {
public:
    /// Made on first use, and kept across scenes.
    static Engine::Ref<SoundMaster> Ins();

    /// `recursive` loops it, until it is stopped or its scene ends. Delays are real seconds.
    void PlaySound(std::string_view key, float delay = 0, bool recursive = false);
    /// The source is not used: the sound stays where `StopSound` finds it.
    void PlaySoundTo(std::string_view key, Engine::Ref<Engine::AudioSource> aud, float delay = 0,
                     bool recursive = false);
    /// Cuts off any other line, and answers this one's length; 0 when it is being spoken already.
    float PlayObjectSound(std::string_view key, float delay = 0, float volume = 1);
    float GetObjectSoundLength(std::string_view key);
    /// Cross-fades over one second, and plays on across scenes.
    void PlayBGM(std::string_view key);

    /// Only the oldest sound of the key.
    void StopSound(std::string_view key);
    void StopObjectSound(std::string_view key);
    void StopAllObjSound();
    void StopAllObjSoundExcept(std::string_view key);
    /// All effects; lines go on.
    void StopSceneSound();
    /// Effects and lines, but not the music.
    void StopAllSound();

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<SoundMaster> instance;
    static inline Zandrel::Orvo::ChannelHandle voice;
    static inline Zandrel::Orvo::ChannelHandle sfx;
};

/// Plays clips of a list on its object's own audio source, for events set in the scene.
class SoundPlay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SoundPlay>& type);

    /// The one created last.
    static inline Engine::Ref<SoundPlay> instance;

    std::vector<Zandrel::Orvo::ClipHandle> clips;

    void PlayClips(int id);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::AudioSource> source;
};

struct SoundData {
    static void Describe(Engine::TypeBuilder<SoundData>& type);

    std::string key;
    Zandrel::Orvo::ClipHandle audio;
    Zandrel::Orvo::AudioPlayMode mode = {};
    float delay = 0;
};
