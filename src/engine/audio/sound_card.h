/// The audio module's mixer and its only contact with the sound card: an output, the sounds
/// streaming into it, and capture.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/audio/waveform.h"

namespace Engine {

/// Mixes its streams into stereo at its own rate, behind a limiter. The sound card's output mixes
/// on the card's thread; the game thread hands over to it only settings and what has been read
/// ahead, and frees what has been played.
class SoundOutput {
public:
    /// Null when the machine has no sound card, or its sound server has no speaker.
    static std::unique_ptr<SoundOutput> OpenDevice();
    /// An output that mixes only when asked to.
    static std::unique_ptr<SoundOutput> OpenLoopback(int rate);

    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    int Rate() const { return rate; }
    bool IsConnected() const;
    void SetPaused(bool isPaused);
    /// For a loopback output: mixes the next stretch of sound.
    void Render(std::span<float> stereo);
    /// Frees what the mixer has finished with. For the game thread, now and then.
    void Tidy();

private:
    friend class SoundStream;
    struct Line;
    class Limiter;

    explicit SoundOutput(int rate);
    static void OnCardThread(void* self, uint8_t* bytes, int size);
    void Mix(std::span<float> stereo);

    int rate;
    uint32_t device = 0;
    bool ownsAudio = false;
    std::unique_ptr<Limiter> limiter;
    /// Guards the lines' hand-over fields and the three lists below. Held only to move a few list
    /// nodes and copy settings, never while mixing, reading or freeing.
    std::mutex handOver;
    std::list<Line> arriving;
    /// The mixer's own.
    std::list<Line> lines;
    /// Closed and mixed for the last time, for the game thread to free.
    std::list<Line> gone;
};

/// One unbroken run of a voice, from the position at which it was made. The output must outlive
/// it.
class SoundStream {
public:
    SoundStream(SoundOutput& output, const Voice& voice);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Whether what has been read ahead still fits the voice.
    bool Suits(const Voice& voice) const;

    /// Takes over the voice's settings and reads ahead for a step of that many seconds.
    void Update(const Voice& voice, double seconds);

    /// Frames played since the last call.
    int TakePlayed();

private:
    int QueueChunk(std::list<std::vector<int16_t>>& chunks);

    SoundOutput& output;
    SoundOutput::Line* line;
    std::shared_ptr<Waveform> waveform;
    Waveform::Reader reader;
    bool loop;
    bool spatial;
    glm::vec3 lastPlace;
    glm::vec3 velocity{0};
    int nextFrame;
    /// Frames handed to the output so far, and frames of them that have been reported played.
    int64_t sentFrames = 0;
    int64_t reportedFrames = 0;
};

/// A mono recording from a real microphone.
class SoundCapture {
public:
    /// The default one first. Where the driver's list is its sound server's own, it is taken as it
    /// stands; elsewhere the default one is opened for a moment to see that something is behind
    /// it, so this is only for when no capture is open.
    static std::vector<std::string> Devices();
    /// Captures open now: each one is a microphone that the system shows as in use.
    static int OpenCount();
    /// Null when it cannot be opened.
    static std::unique_ptr<SoundCapture> Open(const std::string& name, int rate);

    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    /// What has been heard since the last call.
    std::vector<float> Take();
    /// False once the device has gone away, as when it is unplugged or its sound server stops.
    bool IsConnected() const;

private:
    explicit SoundCapture(uint32_t device) : device(device) {}

    uint32_t device;
    bool isStarted = false;
};

} // namespace Engine
