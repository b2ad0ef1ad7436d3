/*
 * Plays the loaded list by letting the end of one sound start the next. PlayNext takes nextIndex,
 * advances it, and hooks itself to the Complete event of current. The controls act on current,
 * while RestartSequence and StopSequence also steer what follows by changing nextIndex.
 */
#include "framework/audio/players/audio_sequence.h"

#include "framework/log/ulog.h"

namespace Zandrel::Orvo {

AudioSequence& AudioSequence::SetData(ChannelHandle newChannel,
                                      AudioChannel::OptionsList newPlayOptions) {
    if (Disposed()) return *this;
    channel = std::move(newChannel);
    playOptions = std::move(newPlayOptions);
    return *this;
}

void AudioSequence::PlayNext() {
    while (!Disposed() && nextIndex < std::ssize(playOptions)) {
        const int index = nextIndex++;
        if (!HasClip(index)) {
            ULog::Error("无法加载及播放:", playOptions[index].Key);
            continue;
        }
        current = PlayElement(index);
        // A very short clip is over inside its play.
        if (!current->Disposed()) return current->Complete().Add(this, &AudioSequence::PlayNext);
    }
    if (AutoDispose) Dispose();
}

AudioSequence& AudioSequence::PauseCurrent(bool immediate) {
    current->Pause(immediate);
    return *this;
}

AudioSequence& AudioSequence::UnPauseCurrent() {
    current->UnPause();
    return *this;
}

AudioSequence& AudioSequence::RestartCurrent(float delay) {
    current->ReStart(delay);
    return *this;
}

AudioSequence& AudioSequence::PlayCurrent(float delay) {
    current->Play(delay);
    return *this;
}

AudioSequence& AudioSequence::StopCurrent(bool force) {
    current->Stop(force, true);
    return *this;
}

AudioSequence& AudioSequence::RestartSequence() {
    // Until loading is done there is nothing to restart, as OnLoaded will start the sequence.
    if (!IsLoaded()) return *this;
    current->DisposeAudio();
    nextIndex = 0;
    PlayNext();
    return *this;
}

AudioSequence& AudioSequence::StopSequence(StopStrategy strategy) {
    const int count = static_cast<int>(playOptions.size());
    const bool playsLast = strategy == StopStrategy::PlayLastSound && nextIndex < count;
    // Set before the stop, since ending the sound leads to PlayNext, which reads it. With 4 sounds
    // and the second playing, PlayLastSound sets 3 and forces the stop, so the last sound need not
    // wait for a fade-out; the other strategies set 4, which leaves nothing to play.
    nextIndex = playsLast ? count - 1 : count;
    return StopCurrent(playsLast || strategy == StopStrategy::StopImmeditate);
}

void AudioSequence::Dispose() {
    current->DisposeAudio();
    DisposePlayer();
}

} // namespace Zandrel::Orvo
