/*
 * Advances the playing voices by one step at a time and, where there is an output, streams their
 * sound into it. Each `Advance` drops voices that no longer play, waits out delays, feeds the
 * streams and moves the positions, then renders for the loopback. A track pairs a voice, shared
 * with its source, with a stream that is opened only when the voice is first heard. Any mode but
 * `Silent` implies that `output` is set, which the code here relies on.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_card.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Mixer {
namespace {

struct Track {
    std::shared_ptr<Voice> voice;
    std::unique_ptr<SoundStream> stream;
};

Mode mode = Mode::Silent;
double now = 0;
std::unique_ptr<SoundOutput> output;
std::vector<Track> tracks; // After the output, so that at exit the streams go first.
std::vector<float> mixed;
/// What has been streamed, and so may hold decoded samples.
std::vector<std::weak_ptr<Waveform>> heard;

/// Answers whether the voice is heard in this step. A delay ends on the nearest frame.
bool WaitOutDelay(Voice& voice, double seconds) {
    if (voice.delay <= 0) return true;
    // With steps of 0.02 seconds, a delay of 0.045 falls to 0.025 and then 0.005, and the voice is
    // heard in the third step.
    if (voice.delay > seconds / 2) {
        // The delay stays above 0 so that the next step still reaches the trace below; at 0 the
        // first line would return without it.
        voice.delay = std::max(voice.delay - seconds, std::numeric_limits<double>::min());
        return false;
    }
    voice.delay = 0;
    Trace::Emit(TraceKind::Sound, voice.name);
    return true;
}

bool IsPlaying(const std::shared_ptr<Waveform>& waveform) {
    return std::ranges::any_of(tracks, [&](const Track& track) {
        return track.voice->waveform == waveform && track.voice->state == Voice::State::Playing;
    });
}

void Stream(Track& track, double seconds) {
    if (!track.stream) {
        track.stream = std::make_unique<SoundStream>(*output, *track.voice);
        const auto& waveform = track.voice->waveform;
        if (std::ranges::none_of(heard, [&](const auto& each) { return each.lock() == waveform; }))
            heard.push_back(waveform);
    }
    track.stream->Update(*track.voice, seconds);
}

void MoveOn(Track& track, double seconds) {
    Voice& voice = *track.voice;
    // A sound card runs on a clock of its own.
    voice.position += mode == Mode::Device ? track.stream->TakePlayed()
                                           : seconds * voice.waveform->Rate() * voice.pitch;
    const int frames = voice.waveform->Frames();
    if (voice.position < frames) return;
    // The remainder carries the overshoot into the next round: with 100 frames, 250 becomes 50. A
    // looping clip without frames stops, as a remainder by 0 is not a number.
    if (voice.loop && frames > 0) {
        voice.position = std::fmod(voice.position, frames);
    } else {
        voice.state = Voice::State::Stopped;
        voice.position = 0;
    }
}

void Render(double seconds) {
    // Rounds the running clock so that fractions do not add up: steps of 1/128 second, 344.53
    // frames each, give 345, 344 and 345.
    const auto frames =
        std::llround((now + seconds) * kOutputRate) - std::llround(now * kOutputRate);
    const std::size_t start = mixed.size();
    mixed.resize(start + frames * kOutputChannels);
    output->Render(std::span(mixed).subspan(start));
}

} // namespace

void SetMode(Mode newMode) {
    // Streams refer to the output and lock it as they close, so they go first. The tracks stay,
    // and their voices get new streams at their present positions.
    for (Track& track : tracks) track.stream.reset();
    output.reset();
    mode = Mode::Silent;
    if (newMode == Mode::Loopback) output = SoundOutput::OpenLoopback(kOutputRate);
    if (newMode == Mode::Device) output = SoundOutput::OpenDevice();
    if (output) mode = newMode;
    if (mode != newMode) Log::Warning("There is no sound card: the game plays without sound.");
}

Mode GetMode() { return mode; }

void SetSuspended(bool isSuspended) {
    if (mode == Mode::Device) output->SetPaused(isSuspended);
}

double Now() { return now; }

std::span<const float> Output() { return mixed; }

void ClearOutput() { mixed.clear(); }

bool SaveOutput(const std::string& path) {
    return WriteFileAtomically(path, EncodeWav(mixed, kOutputChannels, kOutputRate));
}

void ForgetDecoded() {
    std::erase_if(heard, [](const std::weak_ptr<Waveform>& each) {
        const std::shared_ptr<Waveform> waveform = each.lock();
        // A playing waveform stays listed for a later call. Others leave the list, and `Stream`
        // adds them again when they are next heard.
        if (waveform && IsPlaying(waveform)) return false;
        if (waveform) waveform->ForgetDecoded();
        return true;
    });
}

void Add(const std::shared_ptr<Voice>& voice) {
    // A voice listed twice would move twice in each step.
    if (std::ranges::find(tracks, voice, &Track::voice) == tracks.end()) tracks.push_back({voice});
}

void Advance(double seconds) {
    // Tries to open a sound card again, and falls back to `Silent` if there is none.
    if (mode == Mode::Device && !output->IsConnected()) SetMode(Mode::Device);
    // A voice that ends in `MoveOn` keeps its track until here, so its last stretch can still be
    // rendered.
    std::erase_if(tracks,
                  [](const Track& track) { return track.voice->state != Voice::State::Playing; });
    for (Track& track : tracks) {
        Voice& voice = *track.voice;
        if (track.stream && !track.stream->Suits(voice)) track.stream.reset();
        // Cleared only after `Suits` has looked at it, or a seek would go unnoticed.
        voice.moved = false;
        if (!WaitOutDelay(voice, seconds)) continue;
        // Comes before `MoveOn`, which asks the stream for its played frames in `Device` mode; a
        // new stream also starts at the position not yet moved.
        if (output) Stream(track, seconds);
        MoveOn(track, seconds);
    }
    if (mode == Mode::Loopback) Render(seconds);
    if (output) output->Tidy();
    now += seconds;
}

} // namespace Engine::Mixer
