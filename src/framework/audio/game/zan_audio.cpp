/*
 * Creates two audio channels once, and silences or restores the whole game through the volume of
 * the audio sources and the mute of the channels.
 */
#include "framework/audio/game/zan_audio.h"

#include "framework/audio/audio_master.h"

namespace Zandrel::Product {

using Orvo::AudioMaster;
using Orvo::AudioPlayMode;

void ZanAudio::Describe(Engine::TypeBuilder<ZanAudio>& type) {
    type.Method("PauseAll", &PauseAll).Method("SetMuteAll", &SetMuteAll);
}

void ZanAudio::Init(const std::shared_ptr<Orvo::IAudioLoader>& audioLoader) {
    if (Sfx()) return;
    // The order must match the indices that `Sfx` and `Voice` read, and both ids must start with
    // `CHANNEL_PREFIX`, by which `SetMuteAll` knows which channels to spare.
    channels = {
        AudioMaster::Create("ZanAudio.sfx", audioLoader, AudioPlayMode::Multiple),
        AudioMaster::Create("ZanAudio.voice", audioLoader, AudioPlayMode::IgnoreFromSameKey)};
}

void ZanAudio::PauseAll(bool isPause) {
    for (const auto& source : Engine::AudioSource::All()) source->SetVolume(isPause ? 0 : 1);
}

void ZanAudio::SetMuteAll(bool mute, bool exceptZanAudio) {
    PauseAll(mute);
    for (const Orvo::ChannelHandle& channel : AudioMaster::Channels()) {
        if (!exceptZanAudio || !channel->ID().starts_with(CHANNEL_PREFIX)) channel->SetMute(mute);
    }
}

} // namespace Zandrel::Product
