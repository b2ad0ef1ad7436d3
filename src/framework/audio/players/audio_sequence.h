/// Plays a list of sounds one after another. A key that cannot be loaded is logged and skipped.
#pragma once

#include "framework/audio/players/pre_warmed_player.h"

namespace Zandrel::Orvo {

class AudioSequence : public PreWarmedPlayer {
public:
    enum class StopStrategy {
        Normal, ///< The current sound fades out.
        StopImmeditate,
        PlayLastSound, ///< Skips to the last sound, unless that has started.
    };

    /// Whether it disposes itself after its last sound.
    bool AutoDispose = false;

    AudioSequence& SetData(ChannelHandle newChannel, AudioChannel::OptionsList newPlayOptions);
    /// The sound started last; empty before the first.
    const AudioHandle& CurrentAudio() const { return current; }

    AudioSequence& PauseCurrent(bool immediate = false);
    AudioSequence& UnPauseCurrent();
    AudioSequence& RestartCurrent(float delay = 0);
    AudioSequence& PlayCurrent(float delay = 0);
    /// The next sound follows.
    AudioSequence& StopCurrent(bool force = false);
    AudioSequence& RestartSequence();
    AudioSequence& StopSequence(StopStrategy strategy = StopStrategy::Normal);
    void Dispose();

private:
    void OnLoaded() override { PlayNext(); }
    void PlayNext();

    int nextIndex = 0;
    AudioHandle current = AudioData::Empty();
};

} // namespace Zandrel::Orvo
