/// The samples behind a clip. An Ogg file stays compressed until somebody listens: a short one is
/// decoded once, as far as it has been heard, and a long one is decoded anew by each reader.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class OggDecoder;

/// A frame is one sample of every channel; channels are interleaved.
class Waveform {
public:
    /// From the content of an Ogg Vorbis or WAV file. Throws when it is neither, or damaged.
    static std::shared_ptr<Waveform> FromFile(std::string_view bytes);

    Waveform(std::vector<float> samples, int channels, int rate);
    explicit Waveform(std::string oggFile);
    ~Waveform();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int Frames() const { return frames; }
    bool IsStreamed() const;

    /// Every sample, decoded now if need be. Writes are heard by later plays.
    std::span<float> Samples();

    /// Written to while it plays, as by a microphone, so it must not be read far ahead.
    bool live = false;

    /// One listener's way through the samples.
    class Reader {
    public:
        explicit Reader(std::shared_ptr<Waveform> waveform);
        ~Reader();

        /// Valid until the next read. The range must lie inside the waveform.
        std::span<const float> Read(int firstFrame, int frameCount);

    private:
        std::shared_ptr<Waveform> waveform;
        std::unique_ptr<OggDecoder> decoder;
        std::vector<float> block;
    };

private:
    void DecodeUpTo(int frame);

    int channels = 0;
    int rate = 0;
    int frames = 0;
    std::string oggFile;
    std::vector<float> decoded;
    std::unique_ptr<OggDecoder> decoder;
};

/// The content of a 16-bit WAV file.
std::string EncodeWav(std::span<const float> samples, int channels, int rate);

/// The average of the channels of each frame.
std::vector<float> MixToMono(std::span<const float> samples, int channels);

} // namespace Engine
