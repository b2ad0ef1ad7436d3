/*
 * Turns play requests into sounding sources and keeps the list of sounds that volume, mute, pause,
 * stop and purge act on. Requests by key pass through LoadAndPlay, PlayLoaded and PlayClip; a clip
 * given directly enters at PlayLoaded and a pre-warmed one at PlayClip, where a sound joins the
 * list. The play mode is checked before a load and again in PlayClip, because the channel may
 * change while an async load runs. DisposeAudio undoes this: it takes a sound off the list and
 * gives its source back.
 */
#include "framework/audio/audio_channel.h"

#include "framework/audio/audio_initializer.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/audio_monitor.h"
#include "framework/audio/players/audio_sequence.h"
#include "framework/audio/players/audio_tempo.h"
#include "framework/audio/players/multi_track_audio.h"
#include "framework/audio/subtitles.h"
#include "framework/objects/object_pool.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {
namespace {

using Engine::Ref;

AudioChannel::OptionsList OptionsOf(const AudioChannel::Keys& keys, bool loop) {
    AudioChannel::OptionsList list;
    for (const std::string& key : keys) list.push_back({key, loop});
    return list;
}

std::string KeyOf(const PreWarmHandle& preWarmData) {
    return preWarmData ? preWarmData->Key() : "";
}

template <class Player>
Ref<Player> NewPlayer(std::string name) {
    return Engine::SceneObject::Create(std::move(name))->AddComponent<Player>();
}

} // namespace

AudioChannel::AudioChannel(std::string id, std::shared_ptr<IAudioLoader> audLoader,
                           std::shared_ptr<SceneObjectPool> pool)
    : id(std::move(id)), loader(std::move(audLoader)), pool(std::move(pool)) {}

// Sounds are appended as they start, so among several with one key this finds the oldest.
// MakeRoomForAnother relies on that.
AudioHandle AudioChannel::GetAudio(const std::string& key) const {
    const auto found = std::ranges::find(playing, key, &AudioData::Key);
    return found == playing.end() ? nullptr : *found;
}

void AudioChannel::SetVolume(float newVolume) {
    newVolume = std::clamp(newVolume, 0.0f, 1.0f);
    // An unchanged value stops here and leaves the sounds' own volumes alone. Asking for 1.4 on a
    // channel at 1 is clamped to 1 and so changes nothing.
    if (std::exchange(volume, newVolume) == newVolume) return;
    for (const AudioHandle& sound : playing) sound->SetVolume(volume);
}

void AudioChannel::SetMute(bool newMute) {
    if (std::exchange(mute, newMute) == newMute) return;
    for (const AudioHandle& sound : playing) sound->SetMute(mute);
}

AudioHandle AudioChannel::Play(const AudioPlayOptions& options) {
    return LoadAndPlay(options, nullptr);
}

AudioHandle AudioChannel::Play(const std::string& key, bool loop) {
    return Play(key, DefaultPlayMode, loop);
}

AudioHandle AudioChannel::Play(const std::string& key, AudioPlayMode mode, bool loop) {
    return Play(AudioPlayOptions{key, loop, mode});
}

AudioHandle AudioChannel::Play(const std::string& key, int priority, bool loop) {
    return Play(AudioPlayOptions{key, loop, AudioPlayMode::Priority, {}, priority});
}

AudioHandle AudioChannel::Play(const PreWarmHandle& preWarmData, const AudioPlayOptions& options) {
    if (!preWarmData || preWarmData->IsEmpty()) return AudioData::Empty();
    // CreateAudioData hands over the pre-warmed source before the mode is checked, so a refused
    // play gives up that source too: PlayClip disposes the handle.
    return PlayClip(preWarmData->Clip(), options,
                    preWarmData->CreateAudioData(shared_from_this(), options.Priority));
}

AudioHandle AudioChannel::Play(const PreWarmHandle& preWarmData, bool loop) {
    return Play(preWarmData, DefaultPlayMode, loop);
}

AudioHandle AudioChannel::Play(const PreWarmHandle& preWarmData, AudioPlayMode mode, bool loop) {
    return Play(preWarmData, AudioPlayOptions{KeyOf(preWarmData), loop, mode});
}

AudioHandle AudioChannel::Play(const PreWarmHandle& preWarmData, int priority, bool loop) {
    return Play(preWarmData,
                AudioPlayOptions{KeyOf(preWarmData), loop, AudioPlayMode::Priority, {}, priority});
}

AudioHandle AudioChannel::Play(const ClipHandle& clip, AudioPlayOptions options) {
    options.Key = clip ? clip->name : "";
    return PlayLoaded(clip, options, nullptr);
}

void AudioChannel::Play(const AudioPlayOptions& options, Started onComplete) {
    LoadAndPlay(options, std::move(onComplete));
}

void AudioChannel::Play(const std::string& key, Started onComplete, bool loop) {
    Play(key, DefaultPlayMode, std::move(onComplete), loop);
}

void AudioChannel::Play(const std::string& key, AudioPlayMode mode, Started onComplete, bool loop) {
    Play(AudioPlayOptions{key, loop, mode}, std::move(onComplete));
}

bool AudioChannel::IsAbleToPlay(const AudioPlayOptions& options) {
    // Sounds started in the two Multiple modes do not become current, so they do not block the
    // modes that test isFree.
    const bool isFree = !current || current->IsEmpty() || !current->Source();
    switch (options.PlayMode) {
    case AudioPlayMode::IgnoreFromAny: return isFree;
    case AudioPlayMode::IgnoreFromSameKey: return isFree || current->Key() != options.Key;
    case AudioPlayMode::Interrupt: return true;
    // The smaller number wins: 1 displaces a current 3, while another 3 is refused.
    case AudioPlayMode::Priority: return isFree || options.Priority < current->Priority();
    case AudioPlayMode::Multiple: return MakeRoomForAnother(options);
    case AudioPlayMode::MultipleIgnoreSameKey: return !GetAudio(options.Key);
    }
    return false;
}

bool AudioChannel::MakeRoomForAnother(const AudioPlayOptions& options) {
    // Zero or less means no limit. With MaxNumAllowed 2 and two sounds of the key playing, 2 < 2
    // fails and, unless the strategy is PreventNewest, the oldest is disposed. The second check in
    // PlayClip then sees 1 < 2 and disposes nothing more.
    if (options.MaxNumAllowed <= 0 ||
        std::ranges::count(playing, options.Key, &AudioData::Key) < options.MaxNumAllowed) {
        return true;
    }
    if (options.MaxNumPlayStrategy == AudioMaxNumPlayStrategy::PreventNewest) return false;
    DisposeAudio(GetAudio(options.Key));
    return true;
}

AudioHandle AudioChannel::LoadAndPlay(const AudioPlayOptions& options, Started onStarted) {
    AudioHandle handle = AudioData::Empty();
    if (!IsAbleToPlay(options)) {
        onStarted(handle);
    } else if (loader && loader->IsAsyncLoader()) {
        // Made before the clip exists. It has no source and is not in playing yet, so volume, mute
        // and pause changes pass it by until PlayClip applies the channel's state of that moment.
        handle =
            std::make_shared<AudioData>(options.Key, weak_from_this(), nullptr, options.Priority);
        // The handle refers to the channel weakly, so a pending load does not keep the channel
        // alive. If PlayLoaded finds no clip or is refused, onStarted receives this handle
        // disposed, not AudioData::Empty; IsEmpty holds for both.
        loader->Load(options.Key, Engine::Unowned([handle, options, onStarted](ClipHandle clip) {
                         // Meanwhile the handle may have been disposed, or the channel destroyed.
                         if (const ChannelHandle channel = handle->Channel()) {
                             channel->PlayLoaded(clip, options, handle);
                         } else {
                             handle->__DisposeData();
                         }
                         onStarted(handle);
                     }));
    } else {
        handle = PlayLoaded(loader ? loader->Load(options.Key) : nullptr, options, nullptr);
        onStarted(handle);
    }
    return handle;
}

AudioHandle AudioChannel::PlayLoaded(const ClipHandle& clip, const AudioPlayOptions& options,
                                     AudioHandle handle) {
    if (clip) return PlayClip(clip, options, std::move(handle));
    AudioMaster::ReportNoClip(options.Key);
    // For a pending handle this clears the key, which ends a WaitForAudioLoaded on it.
    DisposeAudio(handle);
    return AudioData::Empty();
}

AudioHandle AudioChannel::PlayClip(const ClipHandle& clip, const AudioPlayOptions& options,
                                   AudioHandle handle) {
    if (!IsAbleToPlay(options)) {
        DisposeAudio(handle);
        return AudioData::Empty();
    }
    const bool becomesCurrent = options.PlayMode != AudioPlayMode::Multiple &&
                                options.PlayMode != AudioPlayMode::MultipleIgnoreSameKey;
    if (becomesCurrent) DisposeAudio(current);

    if (!handle) {
        handle =
            std::make_shared<AudioData>(options.Key, weak_from_this(), nullptr, options.Priority);
    }
    const auto source = handle->Source() ? handle->Source() : AudioMaster::GetAudioSource(pool);
    source->SetClip(clip);
    source->SetLooping(options.Loop);
    // A blend of 0 leaves the source's spatial settings as they are, which relies on
    // ReleaseAudioSource resetting them before pooling.
    if (options.SpatialSettings.SpatialBlend > 0) options.SpatialSettings.ApplyTo(*source);
    source->SetVolume(volume);
    source->SetMuted(mute);
    // The clip must be set before this, because TakeSource reads the length from it.
    handle->TakeSource(source);

    const Ref<AudioMonitor> monitor = handle->monitor;
    monitor->Attach(handle, options.FadeOptions);
    monitor->ReStart(options.Delay);
    if (isPaused) source->Pause();
    monitor->UpdateImmediately();
    // A sound disposed during the monitor calls above must stop here. It was not in playing yet,
    // so DisposeAudio had nothing to erase, and adding it now would leave a dead handle there.
    if (handle->Disposed()) return handle;

    if (OrvoCfgAudioMasterExt::DisplayAudioSubtitles()) {
        const std::string& key = handle->Key();
        // Takes the last part of the path in lower case: "voice/Intro_01" gives "intro_01".
        // Without a slash rfind returns npos, npos + 1 wraps to 0 and the whole key is used.
        Subtitles::Instance()->ShowAudioSubtitles(Text::ToLower(key.substr(key.rfind('/') + 1)));
    }
    if (becomesCurrent) current = handle;
    playing.push_back(handle);
    // Comes last so that a relationship handler already finds the new sound in the channel.
    AudioMaster::RunRelations(*this, handle);
    return handle;
}

Ref<AudioSequence> AudioChannel::PlaySequence(const Keys& keys) {
    return PlaySequence(OptionsOf(keys, false));
}

Ref<AudioSequence> AudioChannel::PlaySequence(OptionsList optionsList) {
    const auto sequence = NewPlayer<AudioSequence>("AudioSequence");
    sequence->SetData(shared_from_this(), std::move(optionsList)).AutoDispose = true;
    return sequence;
}

Ref<AudioTempo> AudioChannel::PlayWithTempo(const std::string& key, float bpm,
                                            Engine::Callback<void(int)> onTempo, int meterType,
                                            TempoTriggerMode triggerMode) {
    return PlayWithTempo(AudioPlayOptions{key, false, DefaultPlayMode}, bpm, std::move(onTempo),
                         meterType, triggerMode);
}

Ref<AudioTempo> AudioChannel::PlayWithTempo(const AudioPlayOptions& options, float bpm,
                                            Engine::Callback<void(int)> onTempo, int meterType,
                                            TempoTriggerMode triggerMode) {
    const AudioHandle sound = Play(options);
    const auto tempo = NewPlayer<AudioTempo>("AudioTempo");
    tempo->SetData(sound, bpm, meterType, triggerMode).OnTempo.Add(std::move(onTempo));
    return tempo;
}

// Tracks given by key alone loop, unlike those of PlaySequence.
Ref<MultiTrackAudio> AudioChannel::StartMultiTrack(const Keys& keys,
                                                   MultiTrackAudioOptions options) {
    return StartMultiTrack(OptionsOf(keys, true), std::move(options));
}

Ref<MultiTrackAudio> AudioChannel::StartMultiTrack(OptionsList optionsList,
                                                   MultiTrackAudioOptions options) {
    const auto tracks = NewPlayer<MultiTrackAudio>("MultiTrackAudio");
    tracks->SetData(shared_from_this(), std::move(optionsList), std::move(options));
    return tracks;
}

void AudioChannel::Pause(bool immediate) {
    for (const AudioHandle& sound : playing) sound->Pause(immediate);
    // The flag is for sounds that start later; PlayClip reads it.
    isPaused = true;
}

void AudioChannel::UnPause() {
    for (const AudioHandle& sound : playing) sound->UnPause();
    isPaused = false;
}

void AudioChannel::StopAll(bool force, bool callComplete) {
    for (const AudioHandle& sound : playing) sound->Stop(force, callComplete);
}

// Takes the handle by value, since callers pass current and playing.back(), which the steps below
// reset or erase. AudioData::Empty is one shared object, so it is left untouched.
void AudioChannel::DisposeAudio(AudioHandle data) {
    if (!data || data == AudioData::Empty()) return;
    std::erase(playing, data);
    if (current == data) current = nullptr;
    if (const auto source = data->Source()) {
        // The monitor stays on the object that goes back to the pool, so it must let go of this
        // sound first. A sound marked as cross-scene does not qualify for pooling, and its object
        // is destroyed instead.
        data->monitor->Attach(nullptr);
        AudioMaster::ReleaseAudioSource(source, data->IsQualifiedForPooling() ? pool : nullptr);
    }
    data->__DisposeData();
}

void AudioChannel::Purge() {
    while (!playing.empty()) DisposeAudio(playing.back());
}

// A loader without IAudioUnload, or a missing one, is skipped. Channels made without their own
// loader share the default one, so this can reach clips that other channels use.
void AudioChannel::UnloadResources(const Keys& names) {
    if (auto* unloader = dynamic_cast<IAudioUnload*>(loader.get())) unloader->Unload(names);
}

void AudioChannel::UnloadAllResources() {
    if (auto* unloader = dynamic_cast<IAudioUnload*>(loader.get())) unloader->UnloadAll();
}

} // namespace Zandrel::Orvo
