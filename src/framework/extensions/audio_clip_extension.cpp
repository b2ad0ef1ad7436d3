/*
 * Copies a clip's samples out as raw floats or as 16-bit PCM, loads raw floats back in, and builds
 * a WAV file in memory. Both exports start from the interleaved float buffer that Samples fills.
 * EncodeToWAV puts a 44-byte header in front of what GetData16 returns.
 */
#include "framework/extensions/audio_clip_extension.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/error.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace Zandrel {
namespace {

using Bytes = AudioClipExtension::Bytes;

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

// The parameter's type cannot be deduced, so the caller has to name the width: Put<std::uint16_t>
// appends two bytes whatever integer type it is handed.
template <class Number>
void Put(Bytes& bytes, std::type_identity_t<Number> number) {
    const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(number);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

void PutTag(Bytes& bytes, std::string_view tag) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

std::vector<float> Samples(const Engine::AudioClip& clip) {
    std::vector<float> samples(static_cast<std::size_t>(clip.SampleCount()) * clip.Channels());
    clip.GetData(samples);
    return samples;
}

} // namespace

Bytes AudioClipExtension::GetData(const Engine::AudioClip& clip) {
    Bytes bytes;
    for (const float sample : Samples(clip)) Put<float>(bytes, sample);
    return bytes;
}

void AudioClipExtension::SetData(Engine::AudioClip& clip, std::span<const std::uint8_t> bytes) {
    if (bytes.size() % sizeof(float) != 0) {
        throw Engine::ArgumentError("sample data must be a multiple of 4 bytes long");
    }
    // Zero bytes pass the length check above, and leave the clip as it was.
    if (bytes.empty()) return;
    std::vector<float> samples(bytes.size() / sizeof(float));
    // Copied rather than cast, since the incoming bytes need not be aligned for float.
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    clip.SetData(samples);
}

Bytes AudioClipExtension::GetData16(const Engine::AudioClip& clip) {
    Bytes bytes;
    for (const float sample : Samples(clip)) {
        // std::clamp lets NaN through, and converting NaN to an integer is undefined, so it
        // becomes silence first.
        const float level = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
        // The cast drops the fraction: 0.5 gives 16383.5 and is stored as 16383. Full scale is
        // symmetric, -32767 to 32767.
        Put<std::int16_t>(bytes, static_cast<std::int16_t>(level * INT16_MAX));
    }
    return bytes;
}

Bytes AudioClipExtension::EncodeToWAV(const Engine::AudioClip& clip) {
    // What follows the RIFF length field, apart from the samples: 4 bytes for "WAVE", 8 + 16 for
    // the format chunk and 8 for the head of the data chunk. With 400 bytes of samples the field
    // holds 436.
    constexpr int kHeaderAfterLength = 36;
    constexpr int kFormatLength = 16;
    constexpr int kPcm = 1;
    constexpr int kBits = 16;
    const Bytes data = GetData16(clip);
    // One sample for every channel: stereo gives 2 * 16 / 8 = 4 bytes, and at 44100 Hz a byte rate
    // of 176400.
    const int frameBytes = clip.Channels() * kBits / 8;

    Bytes file;
    PutTag(file, "RIFF");
    Put<std::uint32_t>(file, kHeaderAfterLength + data.size());
    PutTag(file, "WAVE");
    PutTag(file, "fmt ");
    Put<std::uint32_t>(file, kFormatLength);
    Put<std::uint16_t>(file, kPcm);
    Put<std::uint16_t>(file, clip.Channels());
    Put<std::uint32_t>(file, clip.Frequency());
    Put<std::uint32_t>(file, clip.Frequency() * frameBytes);
    Put<std::uint16_t>(file, frameBytes);
    Put<std::uint16_t>(file, kBits);
    PutTag(file, "data");
    Put<std::uint32_t>(file, data.size());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

} // namespace Zandrel
