/// A sound that an `AudioSource` can play: from an Ogg or WAV file, or made from samples.
#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/releasable.h"

#include <array>
#include <span>

namespace Engine {

class Waveform;

/// Counts and offsets are in frames: one sample of every channel. Channels are interleaved.
class AudioClip : public Asset, public Releasable {
public:
    static constexpr std::array kExtensions = {".ogg", ".wav"};

    /// Reads only the file's headers; the sound is decoded as it is played.
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);
    /// A moment of silence, in place of a damaged file.
    static std::shared_ptr<AudioClip> StandIn();
    /// A silent clip, to be filled with `SetData`.
    static std::shared_ptr<AudioClip> Create(std::string name, int sampleCount, int channels,
                                             int frequency);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency);

    explicit AudioClip(std::shared_ptr<Waveform> waveform) : waveform(std::move(waveform)) {}

    /// Seconds.
    float Length() const;
    int SampleCount() const;
    int Channels() const;
    int Frequency() const;

    /// Both carry on at the clip's start when they pass its end.
    void GetData(std::span<float> samples, int offset = 0) const;
    void SetData(std::span<const float> samples, int offset = 0);

    const std::shared_ptr<Waveform>& GetWaveform() const { return waveform; }

    void Release() override;

private:
    std::shared_ptr<Waveform> waveform;
};

} // namespace Engine
