/*
 * Carries out the operations of a sound's handle by passing them to its source or its monitor,
 * once a clip is loaded. An empty key is the mark of a refused or disposed sound, and the IsEmpty
 * and IsLoaded checks turn calls on such a handle into no-ops. The channel fills the handle
 * through TakeSource and ends it through __DisposeData.
 */
#include "framework/audio/audio_data.h"

#include "framework/audio/audio_channel.h"
#include "framework/audio/audio_monitor.h"

namespace Zandrel::Orvo {

WaitForAudioComplete::WaitForAudioComplete(AudioHandle data) : _data(std::move(data)) {
    // The listener shares ownership of the flag, so it can still write to it after the waiting
    // object is gone. Disposal clears the event without firing it, which is why IsDone also asks
    // HasEnded.
    _data->Complete().Add(Engine::Unowned([keepWaiting = _keepWaiting] { *keepWaiting = false; }));
}

bool WaitForAudioComplete::IsDone() const { return !*_keepWaiting || _data->HasEnded(); }

bool WaitForAudioLoaded::IsDone() const { return _data->IsLoaded() || _data->IsEmpty(); }

const AudioHandle& AudioData::Empty() {
    static const auto empty =
        std::make_shared<AudioData>("", std::weak_ptr<AudioChannel>(), nullptr, 0);
    return empty;
}

AudioData::AudioData(std::string key, std::weak_ptr<AudioChannel> channel,
                     Engine::Ref<Engine::AudioSource> source, int priority)
    : key(std::move(key)), channel(std::move(channel)), priority(priority) {
    if (source) TakeSource(source);
}

void AudioData::TakeSource(Engine::Ref<Engine::AudioSource> newSource) {
    source = newSource;
    monitor = source->GetComponent<AudioMonitor>();
    // A pre-warmed source may arrive without a clip, leaving the length at 0; PlayClip calls this
    // again once the clip is set.
    if (const auto clip = source->Clip()) {
        clip->name = key;
        length = clip->Length();
    }
}

Engine::Event<>& AudioData::Complete() {
    if (IsEmpty()) complete.Clear(); // It never fires, so nothing may pile up in it.
    return complete;
}

bool AudioData::HasEnded() const { return IsEmpty() || (monitor && monitor->HasFinished()); }

void AudioData::SetAutoDispose(bool dispose) {
    if (!IsEmpty()) autoDispose = dispose;
}

void AudioData::SetLoop(bool loop) {
    if (IsLoaded()) source->SetLooping(loop);
}

void AudioData::SetVolume(float volume) {
    if (IsLoaded()) source->SetVolume(volume);
}

void AudioData::SetMute(bool mute) {
    if (IsLoaded()) source->SetMuted(mute);
}

AudioData& AudioData::Pause(bool immediate) {
    if (IsLoaded()) monitor->Pause(immediate);
    return *this;
}

AudioData& AudioData::UnPause() {
    if (IsLoaded()) monitor->UnPause();
    return *this;
}

AudioData& AudioData::Play(float delay) {
    if (IsLoaded()) monitor->Play(delay);
    return *this;
}

AudioData& AudioData::ReStart(float delay) {
    if (IsLoaded()) monitor->ReStart(delay);
    return *this;
}

AudioData& AudioData::Stop(bool force, bool callComplete) {
    if (IsLoaded()) monitor->Stop(force, callComplete);
    return *this;
}

AudioData& AudioData::MarkAsCrossSceneAudio() {
    if (IsLoaded()) {
        monitor->MarkAsCrossSceneAudio();
        // DisposeAudio in the channel then destroys the object rather than pooling it.
        isQualifiedForPooling = false;
    }
    return *this;
}

void AudioData::DisposeAudio() {
    if (const auto owner = Channel()) owner->DisposeAudio(shared_from_this());
}

void AudioData::__DisposeData() {
    source = nullptr;
    monitor = nullptr;
    key.clear();
    // Tells a load still under way, through a null Channel(), to drop its clip.
    channel.reset();
    length = 0;
    complete.Clear();
    disposed = true;
}

} // namespace Zandrel::Orvo
