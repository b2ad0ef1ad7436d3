/*
 * Makes sine tones as samples, a clip or a WAV, and measures one frequency in what the mixer
 * played. Both sides share Phase and `kToneLevel`, so that an unchanged tone measures as 1.
 */
#include "support/sound.h"

#include "engine/audio/mixer.h"
#include "engine/audio/waveform.h"
#include "support/world.h"

#include <complex>
#include <numbers>

namespace Testing {
namespace {

using namespace Engine;

double Phase(std::size_t sample, float hertz, int rate) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / rate;
}

} // namespace

std::vector<float> ToneSamples(float hertz, float seconds, int rate) {
    std::vector<float> samples(std::lround(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = kToneLevel * static_cast<float>(std::sin(Phase(i, hertz, rate)));
    }
    return samples;
}

std::shared_ptr<AudioClip> Tone(float hertz, float seconds, int rate) {
    return AudioClip::FromSamples("tone", ToneSamples(hertz, seconds, rate), 1, rate);
}

std::string ToneFile(float hertz, float seconds) {
    return EncodeWav(ToneSamples(hertz, seconds, Mixer::kOutputRate), 1, Mixer::kOutputRate);
}

std::vector<float> Listen(float seconds) {
    if (Mixer::GetMode() != Mixer::Mode::Loopback) Mixer::SetMode(Mixer::Mode::Loopback);
    // Drops what was played before, so that only the coming `seconds` are heard.
    Mixer::ClearOutput();
    RunSeconds(seconds);
    std::vector<float> heard = MixToMono(Mixer::Output(), Mixer::kOutputChannels);
    for (float& sample : heard) sample /= Mixer::kMasterGain;
    return heard;
}

// Correlates the samples with a rotating unit vector; the sum's magnitude does not depend on where
// in its wave the tone starts. Amplitude 0.25 averages 0.125 a sample, which doubled and divided
// by 0.25 gives 1. The samples must not be empty.
float Loudness(std::span<const float> samples, float hertz, int rate) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, Phase(i, hertz, rate)) * static_cast<double>(samples[i]);
    }
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size())) / kToneLevel;
}

} // namespace Testing
