/*
 * Moves sound into a clip, once a frame, from either the real microphone or a simulated room.
 * `Start` makes the recording, `SetSuspended` opens and closes its capture, and `Advance` passes
 * what was heard to `Record`, which writes it at the recording's position. The input, the device
 * list, the recording and the room are shared by all these functions. Ending a recording drops
 * only this module's hold on the clip, so the caller's pointer stays good.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/sound_card.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

#include <cmath>
#include <random>

namespace Engine::Microphone {
namespace {

struct Recording {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Null for the fed microphone, and while suspended.
    std::unique_ptr<SoundCapture> capture;
    int position = 0;
};

/// What the fed microphone hears.
class Room {
public:
    float noiseLevel = kQuietRoom;

    void Say(std::vector<float> samples, int rate) {
        speeches.push_back({std::move(samples), rate, now});
    }

    /// The next `seconds` of the room; with a rate of 0 they pass unheard.
    std::vector<float> Pass(double seconds, int rate) {
        // Rounding the running clock, not each step, keeps errors from adding up: at a rate of
        // 100, steps of 0.016 seconds give 2, 1 and 2 samples.
        const auto first = std::llround(now * rate);
        now += seconds;
        std::vector<float> heard(std::llround(now * rate) - first);
        for (int i = 0; i < std::ssize(heard); ++i) {
            const double time = static_cast<double>(first + i) / rate;
            heard[i] = Noise();
            for (const Speech& speech : speeches) heard[i] += speech.At(time);
        }
        // Speeches run out by the clock, so they also go when nobody is recording.
        std::erase_if(speeches, [this](const Speech& speech) {
            return (now - speech.start) * speech.rate >= static_cast<double>(speech.samples.size());
        });
        return heard;
    }

private:
    struct Speech {
        std::vector<float> samples;
        int rate;
        double start;

        float At(double time) const {
            // The first sample's time is rounded and can fall just before `start`, hence the floor
            // of 0. At a speech rate of 100, 0.025 seconds in is position 2.5, halfway between
            // samples 2 and 3.
            const double position = std::max(time - start, 0.0) * rate;
            const auto index = static_cast<std::size_t>(position);
            if (index + 1 >= samples.size()) return 0;
            return std::lerp(samples[index], samples[index + 1],
                             static_cast<float>(position - std::floor(position)));
        }
    };

    float Noise() {
        // The generator gives 1 to 2^31 - 2, which this maps to between -1 and 1. Such even noise
        // has an RMS of 1/√3, so the factor √3 below brings it to `noiseLevel`.
        const float evenUpToOne = static_cast<float>(random()) / (1U << 30) - 1;
        return evenUpToOne * std::sqrt(3.0f) * noiseLevel;
    }

    double now = 0;
    std::vector<Speech> speeches;
    /// Not the game's generator: listening must not change what the game draws next.
    std::minstd_rand random;
};

Input input = Input::Absent;
std::vector<std::string> devices;
std::optional<Recording> recording;
Room room;

/// The real microphone has gone, or cannot be opened: what the list says is no longer true.
void LoseDevice() {
    // With the list emptied, the next `Start` looks for devices again.
    Log::Warning("The microphone has gone away.");
    End();
    devices.clear();
}

void Record(std::span<const float> heard) {
    const int size = recording->clip->SampleCount();
    const int space = size - recording->position;
    // With 100 samples, position 90 and 15 heard, a loop writes 10 at the end and 5 at the start
    // and moves to 5. Otherwise the first 10 are written and the recording ends.
    const bool isFull = !recording->loop && std::ssize(heard) >= space;
    recording->clip->SetData(isFull ? heard.first(space) : heard, recording->position);
    recording->position = static_cast<int>((recording->position + heard.size()) % size);
    if (isFull) End();
}

} // namespace

void SetInput(Input newInput) {
    End();
    input = newInput;
    devices.clear();
    if (input == Input::Device) devices = SoundCapture::Devices();
    if (input == Input::Fed) devices = {"Quiet room"};
}

const std::vector<std::string>& Devices() { return devices; }

void FindDevices() {
    // Probing opens the device, and a capture that is open already answers for it.
    if (input != Input::Device || (recording && recording->capture)) return;
    devices = SoundCapture::Devices();
    Log::Info(devices.empty() ? "No microphone was found." : "Found the microphone " + devices[0]);
}

std::shared_ptr<AudioClip> Start(bool loop, int seconds, int frequency) {
    if (seconds < 1 || frequency < 1) throw ArgumentError("a recording needs a length and a rate");
    End();
    if (devices.empty()) FindDevices();
    if (devices.empty()) return nullptr;
    recording = {AudioClip::Create("Microphone", seconds * frequency, 1, frequency), loop};
    // Playback reads only a little ahead in a live waveform, since its samples are still being
    // written.
    recording->clip->GetWaveform()->live = true;
    SetSuspended(false);
    // Opening the real microphone may have failed, and `LoseDevice` has then ended the recording.
    return recording ? recording->clip : nullptr;
}

void End() { recording.reset(); }

void SetSuspended(bool isSuspended) {
    if (!recording || input != Input::Device) return;
    recording->capture.reset();
    if (isSuspended) return;
    recording->capture = SoundCapture::Open(devices.front(), recording->clip->Frequency());
    if (!recording->capture) LoseDevice();
}

bool IsRecording() { return recording.has_value(); }

int Position() { return recording ? recording->position : 0; }

void Feed(const AudioClip& speech) {
    if (input != Input::Fed) return;
    Waveform::Reader reader(speech.GetWaveform());
    room.Say(MixToMono(reader.Read(0, speech.SampleCount()), speech.Channels()),
             speech.Frequency());
}

void SetRoomNoise(float level) { room.noiseLevel = level; }

void Advance(double seconds) {
    if (input == Input::Fed) {
        // The room's time passes even without a recording, so a speech fed earlier is joined
        // partway through.
        const auto heard = room.Pass(seconds, recording ? recording->clip->Frequency() : 0);
        if (recording) Record(heard);
    } else if (recording && recording->capture) {
        if (!recording->capture->IsConnected()) return LoseDevice();
        Record(recording->capture->Take());
    }
}

} // namespace Engine::Microphone
