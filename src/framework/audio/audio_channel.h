/// One named line of playback. It turns a key into a playing sound, decides by the play mode which
/// sounds may start and which they displace, and applies volume, mute and pause to all of its own.
#pragma once

#include "framework/audio/audio_data.h"
#include "framework/audio/audio_loader.h"
#include "framework/audio/audio_play_options.h"

namespace Zandrel::Orvo {

class AudioPreWarmData;
class AudioSequence;
class AudioTempo;
class MultiTrackAudio;
class SceneObjectPool;

using PreWarmHandle = std::shared_ptr<AudioPreWarmData>;

enum class TempoTriggerMode { EveryBeat, EveryBar };

struct MultiTrackAudioOptions {
    float targetVolume = 1;
    int initTrackIndex = 0;
    float fadeDuration = 1;
    FadeShape fadeOption = Engine::Ease::Linear;
};

/// Made by `AudioMaster::Create`.
class AudioChannel : public std::enable_shared_from_this<AudioChannel> {
public:
    using Keys = std::vector<std::string>;
    using OptionsList = std::vector<AudioPlayOptions>;
    /// Called once the play has been started or refused, not when the sound ends.
    using Started = Engine::Callback<void(AudioHandle)>;

    AudioChannel(std::string id, std::shared_ptr<IAudioLoader> audLoader,
                 std::shared_ptr<SceneObjectPool> pool);

    AudioPlayMode DefaultPlayMode = AudioPlayMode::IgnoreFromAny;

    const std::string& ID() const { return id; }
    const std::shared_ptr<IAudioLoader>& AudioLoader() const { return loader; }
    /// A copy of its sounds, oldest first, so that they may be disposed while it is walked.
    std::vector<AudioHandle> AudioDataList() const { return playing; }
    /// Both are null when there is none.
    AudioHandle CurrentAudio() const { return current; }
    AudioHandle GetAudio(const std::string& key) const;

    /// Setting it replaces each sound's volume; it is not a factor.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    bool Mute() const { return mute; }
    void SetMute(bool newMute);
    bool IsPaused() const { return isPaused; }

    // A play that is refused or finds no clip answers `AudioData::Empty`.
    AudioHandle Play(const AudioPlayOptions& options);
    AudioHandle Play(const std::string& key, bool loop = false);
    AudioHandle Play(const std::string& key, AudioPlayMode mode, bool loop = false);
    AudioHandle Play(const std::string& key, int priority, bool loop);
    AudioHandle Play(const PreWarmHandle& preWarmData, const AudioPlayOptions& options);
    AudioHandle Play(const PreWarmHandle& preWarmData, bool loop = false);
    AudioHandle Play(const PreWarmHandle& preWarmData, AudioPlayMode mode, bool loop = false);
    AudioHandle Play(const PreWarmHandle& preWarmData, int priority, bool loop);
    /// The clip's name is the key.
    AudioHandle Play(const ClipHandle& clip, AudioPlayOptions options);
    void Play(const AudioPlayOptions& options, Started onComplete);
    void Play(const std::string& key, Started onComplete, bool loop = false);
    void Play(const std::string& key, AudioPlayMode mode, Started onComplete, bool loop = false);

    // Each of these players is an object of the active scene.
    Engine::Ref<AudioSequence> PlaySequence(const Keys& keys);
    Engine::Ref<AudioSequence> PlaySequence(OptionsList optionsList);
    Engine::Ref<AudioTempo> PlayWithTempo(const std::string& key, float bpm,
                                          Engine::Callback<void(int)> onTempo, int meterType,
                                          TempoTriggerMode triggerMode);
    Engine::Ref<AudioTempo> PlayWithTempo(const AudioPlayOptions& options, float bpm,
                                          Engine::Callback<void(int)> onTempo, int meterType,
                                          TempoTriggerMode triggerMode);
    Engine::Ref<MultiTrackAudio> StartMultiTrack(const Keys& keys,
                                                 MultiTrackAudioOptions options = {});
    Engine::Ref<MultiTrackAudio> StartMultiTrack(OptionsList optionsList,
                                                 MultiTrackAudioOptions options = {});

    /// Sounds started on a paused channel wait for `UnPause` too.
    void Pause(bool immediate = false);
    void UnPause();
    void StopAll(bool force = false, bool callComplete = true);
    /// Ends the sound without completing it. Its source is gone when this returns.
    void DisposeAudio(AudioHandle data);
    void Purge();

    void UnloadResources(const std::string& name) { UnloadResources(Keys{name}); }
    void UnloadResources(const Keys& names);
    void UnloadAllResources();

private:
    /// May dispose the oldest sound of the key, to make room.
    bool IsAbleToPlay(const AudioPlayOptions& options);
    bool MakeRoomForAnother(const AudioPlayOptions& options);
    AudioHandle LoadAndPlay(const AudioPlayOptions& options, Started onStarted);
    AudioHandle PlayLoaded(const ClipHandle& clip, const AudioPlayOptions& options,
                           AudioHandle handle);
    AudioHandle PlayClip(const ClipHandle& clip, const AudioPlayOptions& options,
                         AudioHandle handle);

    std::string id;
    std::shared_ptr<IAudioLoader> loader;
    std::shared_ptr<SceneObjectPool> pool;
    std::vector<AudioHandle> playing;
    AudioHandle current;
    float volume = 1;
    bool mute = false;
    bool isPaused = false;
};

using ChannelHandle = std::shared_ptr<AudioChannel>;

} // namespace Zandrel::Orvo
