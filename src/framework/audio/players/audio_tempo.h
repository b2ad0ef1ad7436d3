/// Follows a playing sound and reports its beats or bars. It disposes itself after its sound.
#pragma once

#include "framework/audio/audio_channel.h"

namespace Zandrel::Orvo {

class AudioTempo : public Engine::Component {
public:
    using TriggerMode = TempoTriggerMode;

    /// Gets the beat or bar, counted from 0 at the clip's start; of several in a frame, the last.
    Engine::Event<int> OnTempo;

    /// `meterType` is the beats of a bar. Without a positive tempo, or meter for bars, it is
    /// silent.
    AudioTempo& SetData(AudioHandle ad, float bpm, int meterType, TriggerMode triggerMode);
    const AudioHandle& CurrentData() const { return sound; }
    bool Disposed() const { return disposed; }

    AudioTempo& Pause(bool immediate = false);
    AudioTempo& UnPause();
    AudioTempo& Restart(float delay = 0);
    AudioTempo& Play(float delay = 0);
    AudioTempo& Stop(bool force = false);
    /// Makes the beat or bar that holds that time the next to fire; -1 is the sound's position.
    AudioTempo& SyncTempo(float time = -1);
    /// Moves the sound to that beat or bar, or to its end.
    AudioTempo& GoTo(int num, TriggerMode mode);
    void Dispose();

private:
    void OnFrame() override;
    float SecondsOf(TriggerMode mode) const;

    AudioHandle sound = AudioData::Empty();
    float beatTime = 0;
    int meter = 0;
    float triggerInterval = 0;
    int nextTrigger = 0;
    float lastPosition = 0;
    bool disposed = false;
};

} // namespace Zandrel::Orvo
