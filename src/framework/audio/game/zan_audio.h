/// The product layer's own two channels, and its way to silence the game while the host is in
/// front.
#pragma once

#include "framework/audio/audio_channel.h"

namespace Zandrel::Product {

class ZanAudio {
public:
    static constexpr std::string_view CHANNEL_PREFIX = "ZanAudio.";

    static void Describe(Engine::TypeBuilder<ZanAudio>& type);

    /// Only the first call counts.
    static void Init(const std::shared_ptr<Orvo::IAudioLoader>& audioLoader);
    /// Null before `Init`.
    static Orvo::ChannelHandle Sfx() { return channels[0]; }
    static Orvo::ChannelHandle Voice() { return channels[1]; }

    /// Sets every audio source's volume to 0, or to 1 whatever it was before.
    static void PauseAll(bool isPause);
    /// That, and the channels' mute, so that new sounds are silent too.
    static void SetMuteAll(bool mute, bool exceptZanAudio);

private:
    static inline std::array<Orvo::ChannelHandle, 2> channels;
};

} // namespace Zandrel::Product
