/// The audio module's only contact with OpenAL: an output, the sounds streaming into it, and
/// capture.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/audio/waveform.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

/// Only one may be open at a time, and it must outlive its streams.
class SoundOutput {
public:
    /// Null when the machine has no sound card.
    static std::unique_ptr<SoundOutput> OpenDevice();
    /// An output that mixes stereo only when asked to.
    static std::unique_ptr<SoundOutput> OpenLoopback(int rate);

    ~SoundOutput();

    bool IsConnected() const;
    void SetPaused(bool isPaused);
    void Render(std::span<float> stereo);

private:
    SoundOutput() = default;
    static std::unique_ptr<SoundOutput> Adopt(ALCdevice_struct* device,
                                              std::vector<int> attributes);

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
};

/// One unbroken run of a voice, from the position at which it was made.
class SoundStream {
public:
    explicit SoundStream(const Voice& voice);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// False when more sounds play at once than OpenAL will mix.
    bool IsHeard() const { return source != 0; }

    /// Whether what has been read ahead still fits the voice.
    bool Suits(const Voice& voice) const;

    /// Takes over the voice's settings and reads ahead for a step of that many seconds.
    void Update(const Voice& voice, double seconds);

    /// Frames played since the last call.
    int TakePlayed();

private:
    struct Chunk {
        unsigned buffer;
        int frames;
    };

    void Place(const Voice& voice, double seconds);
    void ReleasePlayedChunks();
    int QueueChunk();

    std::shared_ptr<Waveform> waveform;
    Waveform::Reader reader;
    bool loop;
    bool spatial;
    glm::vec3 lastPlace;
    unsigned source = 0;
    std::deque<Chunk> queue;
    int nextFrame;
    int queuedFrames = 0;
    /// Frames already reported, counted from the head of the queue.
    int reportedFrames = 0;
};

/// A mono recording from a real microphone.
class SoundCapture {
public:
    /// The default one first.
    static std::vector<std::string> Devices();
    /// Null when it cannot be opened.
    static std::unique_ptr<SoundCapture> Open(const std::string& name, int rate);

    ~SoundCapture();

    /// What has been heard since the last call.
    std::vector<float> Take();

private:
    explicit SoundCapture(ALCdevice_struct* device) : device(device) {}

    ALCdevice_struct* device;
};

} // namespace Engine
