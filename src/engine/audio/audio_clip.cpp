/*
 * Builds clips around a shared `Waveform` and copies samples in and out of it. Length, channels
 * and rate are read from that waveform on each call, so they follow it when `Release` swaps it.
 * `GetData` and `SetData` turn a frame offset into a sample index and let `Wrap` split the range
 * where the clip ends.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/waveform.h"
#include "engine/core/error.h"

#include <algorithm>

namespace Engine {
namespace {

/// Calls `visit(stretch, done)` for the stretches of `ring` that `count` samples take up.
template <class Visit>
void Wrap(std::span<float> ring, std::ptrdiff_t start, std::size_t count, Visit visit) {
    // The index below is computed unsigned, so a negative start would become a huge number and
    // land at an arbitrary sample.
    if (start < 0) throw RangeError("a clip has no samples before its start");
    for (std::size_t done = 0; done < count && !ring.empty();) {
        // With a ring of 10, a start of 8 and a count of 5, the stretches are samples 8 and 9 with
        // `done` 0, then 0 to 2 with `done` 2. An empty ring gets no visit, so `GetData` leaves
        // its target as it was.
        const std::span<float> rest = ring.subspan((start + done) % ring.size());
        const std::span<float> stretch = rest.first(std::min(rest.size(), count - done));
        visit(stretch, done);
        done += stretch.size();
    }
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    return std::make_shared<AudioClip>(Waveform::FromFile(file.Read()));
}

std::shared_ptr<AudioClip> AudioClip::StandIn() {
    constexpr int kFrequency = 44100;
    return Create("", kFrequency / 10, 1, kFrequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int sampleCount, int channels,
                                             int frequency) {
    if (sampleCount < 0 || channels < 1) throw ArgumentError("impossible size of clip " + name);
    return FromSamples(std::move(name),
                       std::vector<float>(static_cast<std::size_t>(sampleCount) * channels),
                       channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>(
        std::make_shared<Waveform>(std::move(samples), channels, frequency));
    clip->name = std::move(name);
    return clip;
}

float AudioClip::Length() const {
    return static_cast<float>(SampleCount()) / static_cast<float>(Frequency());
}

int AudioClip::SampleCount() const { return waveform->Frames(); }

int AudioClip::Channels() const { return waveform->Channels(); }

int AudioClip::Frequency() const { return waveform->Rate(); }

void AudioClip::GetData(std::span<float> samples, int offset) const {
    Wrap(waveform->Samples(), std::ptrdiff_t{offset} * Channels(), samples.size(),
         [&](std::span<float> stretch, std::size_t done) {
             std::ranges::copy(stretch, samples.subspan(done).begin());
         });
}

void AudioClip::SetData(std::span<const float> samples, int offset) {
    Wrap(waveform->Samples(), std::ptrdiff_t{offset} * Channels(), samples.size(),
         [&](std::span<float> stretch, std::size_t done) {
             std::ranges::copy(samples.subspan(done, stretch.size()), stretch.begin());
         });
}

void AudioClip::Release() {
    // A new waveform replaces the old one, which stays whole for a voice that still holds it.
    // Channels and rate are read before the old one is let go.
    waveform = std::make_shared<Waveform>(std::vector<float>(), Channels(), Frequency());
}

} // namespace Engine
