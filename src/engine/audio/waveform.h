/// The samples behind a clip. An Ogg file stays compressed until somebody listens: a short one is
/// decoded once, as far as it has been heard, to the 16 bits that a sound card plays, and a long
/// one is decoded anew by each reader.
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
    static std::shared_ptr<Waveform> FromFile(std::string bytes);

    Waveform(std::vector<float> samples, int channels, int rate);
    explicit Waveform(std::string oggFile);
    ~Waveform();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int Frames() const { return frames; }
    bool IsStreamed() const;

    /// Every sample, decoded now if need be. Writes are heard by later plays. An Ogg clip whose
    /// samples are asked for keeps them from then on in place of its file.
    std::span<float> Samples();
    /// Lets go of what has been decoded of an Ogg file, to be decoded again when next heard.
    void ForgetDecoded();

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
    /// What has been decoded of a short Ogg file.
    std::vector<int16_t> decoded;
    /// Samples as the game made or wrote them.
    std::vector<float> samples;
    std::unique_ptr<OggDecoder> decoder;
};

/// A sample as a sound card's 16 bits, and back. Out of range is the loudest there is.
int16_t ToPcm16(float sample);
inline float FromPcm16(int16_t sample) { return static_cast<float>(sample) / 32768.0f; }

/// The content of a 16-bit WAV file.
std::string EncodeWav(std::span<const float> samples, int channels, int rate);

/// The average of the channels of each frame.
std::vector<float> MixToMono(std::span<const float> samples, int channels);

} // namespace Engine
