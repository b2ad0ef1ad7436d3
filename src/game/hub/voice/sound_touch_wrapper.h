/// One instance of the SoundTouch pitch shifter. Counts are frames: one sample of every channel.
#pragma once

#include <memory>

namespace Vodevez3::MainScene {

enum class SoundTouchSettings {
    SETTING_USE_AA_FILTER,
    SETTING_AA_FILTER_LENGTH,
    SETTING_USE_QUICKSEEK,
    SETTING_SEQUENCE_MS,
    SETTING_SEEKWINDOW_MS,
    SETTING_OVERLAP_MS
};

/// After `Dispose`, and until the next `Init`, every operation throws.
class SoundTouchWrapper {
public:
    static constexpr auto DLL_NAME = "soundtouch";

    SoundTouchWrapper() { Init(); }
    /// Replaces the instance with a fresh one.
    void Init();
    void Dispose() { soundTouchInstance.reset(); }

    static unsigned GetVersionId();
    void SetRate(float rate);
    void SetTempo(float tempo);
    void SetPitch(float pitch);
    void SetChannels(int channels);
    void SetSampleRate(int samplerate);
    void SetSetting(SoundTouchSettings settingId, int value);
    int GetSetting(SoundTouchSettings settingId) const;

    void PutSamples(const float* samples, int numSamples);
    /// Answers how many it wrote.
    int ReceiveSamples(float* samples, int maxSamples);
    void Flush();
    void Clear();

private:
    struct Deleter {
        void operator()(void* handle) const;
    };

    void* Handle() const;

    std::unique_ptr<void, Deleter> soundTouchInstance;
};

} // namespace Vodevez3::MainScene
