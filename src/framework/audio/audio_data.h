/// The handle of one playing sound, and the ways for a routine to wait on it. Once the sound is
/// disposed, every operation on its handle does nothing.
#pragma once

#include "engine/audio/audio_source.h"

namespace Zandrel::Orvo {

class AudioChannel;
class AudioData;
class AudioMonitor;

using AudioHandle = std::shared_ptr<AudioData>;

/// Neither wait outlasts a sound that was refused, has ended or was disposed.
class WaitForAudioComplete {
public:
    explicit WaitForAudioComplete(AudioHandle data);

    bool IsDone() const;

private:
    AudioHandle _data;
    std::shared_ptr<bool> _keepWaiting = std::make_shared<bool>(true);
};

class WaitForAudioLoaded {
public:
    explicit WaitForAudioLoaded(AudioHandle data) : _data(std::move(data)) {}

    bool IsDone() const;

private:
    AudioHandle _data;
};

class AudioData : public std::enable_shared_from_this<AudioData> {
public:
    /// Stands for a sound that was not played. It keeps no listener and no setting.
    static const AudioHandle& Empty();

    AudioData(std::string key, std::weak_ptr<AudioChannel> channel,
              Engine::Ref<Engine::AudioSource> source, int priority);

    const std::string& Key() const { return key; }
    std::shared_ptr<AudioChannel> Channel() const { return channel.lock(); }
    Engine::Ref<Engine::AudioSource> Source() const { return source; }
    /// Seconds.
    float Length() const { return length; }
    int Priority() const { return priority; }

    /// Fires 0.05 s before the clip's end, or after a stop; and again in every frame for as long
    /// as a finished sound is not disposed.
    Engine::Event<>& Complete();
    bool AutoDispose() const { return autoDispose; }
    void SetAutoDispose(bool dispose);

    bool IsEmpty() const { return key.empty(); }
    bool IsLoaded() const { return !IsEmpty() && source && source->Clip(); }
    bool IsPlaying() const { return IsLoaded() && source->IsPlaying(); }
    /// Refused, finished or disposed: it will not be heard again unless it is restarted.
    bool HasEnded() const;
    bool Disposed() const { return disposed; }
    bool IsQualifiedForPooling() const { return isQualifiedForPooling; }

    bool IsLoop() const { return IsLoaded() && source->IsLooping(); }
    void SetLoop(bool loop);
    /// -1 when not loaded. Whoever sets it replaces what the channel or a fade has set.
    float Volume() const { return IsLoaded() ? source->Volume() : -1; }
    void SetVolume(float volume);
    bool Mute() const { return IsLoaded() && source->IsMuted(); }
    void SetMute(bool mute);

    /// Without `immediate` or `force`, the sound's fade-out comes first.
    AudioData& Pause(bool immediate = false);
    AudioData& UnPause();
    AudioData& Play(float delay = 0);
    AudioData& ReStart(float delay = 0);
    AudioData& Stop(bool force = false, bool callComplete = true);
    /// Keeps it playing across scene loads.
    AudioData& MarkAsCrossSceneAudio();
    void DisposeAudio();

    WaitForAudioLoaded WaitUntilLoad() { return WaitForAudioLoaded(shared_from_this()); }
    WaitForAudioComplete WaitForComplete() { return WaitForAudioComplete(shared_from_this()); }

private:
    friend class AudioChannel;
    friend class AudioMonitor;

    void TakeSource(Engine::Ref<Engine::AudioSource> newSource);
    void __DisposeData();

    std::string key;
    std::weak_ptr<AudioChannel> channel;
    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<AudioMonitor> monitor;
    Engine::Event<> complete;
    float length = 0;
    int priority;
    bool autoDispose = true;
    bool disposed = false;
    bool isQualifiedForPooling = true;
};

} // namespace Zandrel::Orvo
