#include "engine/audio/sound_card.h"

#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

constexpr int kChunkFrames = 2048;
/// Of each kind. The game plays a handful of sounds at once: this leaves room for a pile of them.
constexpr int kMostStreams = 32;
/// Queued sound carries on through a slow frame for this long.
constexpr double kReadAheadSeconds = 2;
constexpr double kLiveReadAheadSeconds = 0.03;
/// The read-ahead is built up over several frames, so that no one of them decodes much.
constexpr double kCatchUpSeconds = 0.25;

/// While they look for hardware, the system's sound libraries complain on the terminal.
class QuietProbe {
public:
    QuietProbe() : terminal(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietProbe() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal;
};

ALenum DistanceModel(RollOff rollOff) {
    if (rollOff == RollOff::Custom) return AL_NONE;
    return rollOff == RollOff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED;
}

/// OpenAL's listener looks along -Z, ours along +Z.
void SetVector(ALuint source, ALenum property, glm::vec3 value) {
    alSource3f(source, property, value.x, value.y, -value.z);
}

/// OpenAL places only mono sound, and passes only stereo through untouched.
std::vector<int16_t> BufferData(std::span<const float> samples, int channels, bool isSpatial) {
    std::vector<int16_t> pcm;
    if (isSpatial) {
        std::ranges::transform(MixToMono(samples, channels), std::back_inserter(pcm), ToPcm16);
    } else {
        pcm.resize(samples.size() * 2 / channels);
        for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = ToPcm16(samples[i * channels / 2]);
    }
    return pcm;
}

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    const QuietProbe quiet;
    return Adopt(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(int rate) {
    const QuietProbe quiet;
    auto output = Adopt(alcLoopbackOpenDeviceSOFT(nullptr),
                        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                         ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
    if (!output) throw std::runtime_error("OpenAL has no loopback device");
    return output;
}

std::unique_ptr<SoundOutput> SoundOutput::Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    std::unique_ptr<SoundOutput> output(new SoundOutput);
    output->device = device;
    // A stream takes a mono source when it is placed and a stereo one when not, and the game uses
    // no effects.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, kMostStreams, ALC_STEREO_SOURCES, kMostStreams,
                       ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    output->context = alcCreateContext(device, attributes.data());
    if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    alListenerf(AL_GAIN, Mixer::kMasterGain);
    return output;
}

SoundOutput::~SoundOutput() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

bool SoundOutput::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

void SoundOutput::SetPaused(bool isPaused) {
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

void SoundOutput::Render(std::span<float> stereo) {
    if (stereo.empty()) return;
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

SoundStream::SoundStream(const Voice& voice)
    : waveform(voice.waveform), reader(waveform), loop(voice.loop),
      spatial(voice.spatial.spatialBlend > 0), lastPlace(voice.place),
      nextFrame(static_cast<int>(voice.position)) {
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, !spatial);
}

SoundStream::~SoundStream() {
    alDeleteSources(1, &source);
    for (const Chunk& chunk : queue) alDeleteBuffers(1, &chunk.buffer);
}

bool SoundStream::Suits(const Voice& voice) const {
    return !voice.moved && voice.loop == loop && (voice.spatial.spatialBlend > 0) == spatial;
}

void SoundStream::Update(const Voice& voice, double seconds) {
    alSourcef(source, AL_GAIN, voice.mute ? 0 : voice.volume);
    alSourcef(source, AL_PITCH, voice.pitch);
    if (spatial) Place(voice, seconds);

    // Asked first: a source that runs dry later than this must not have its queue replayed.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    ReleasePlayedChunks();

    const double framesPerSecond = waveform->Rate() * static_cast<double>(voice.pitch);
    const double readAhead = waveform->live ? kLiveReadAheadSeconds : kReadAheadSeconds;
    const double wanted = std::min((seconds + readAhead) * framesPerSecond + kChunkFrames,
                                   queuedFrames + (seconds + kCatchUpSeconds) * framesPerSecond);
    while (queuedFrames < wanted && QueueChunk() > 0) {
    }
    if (state != AL_PLAYING && !queue.empty()) alSourcePlay(source);
}

int SoundStream::TakePlayed() {
    ALint offset = 0;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    const int played = state == AL_PLAYING ? offset : queuedFrames;
    return played - std::exchange(reportedFrames, played);
}

void SoundStream::Place(const Voice& voice, double seconds) {
    const SpatialSettings& settings = voice.spatial;
    const glm::vec3 step = voice.place - std::exchange(lastPlace, voice.place);
    SetVector(source, AL_POSITION, voice.place);
    if (seconds > 0) SetVector(source, AL_VELOCITY, step / static_cast<float>(seconds));
    alSourcei(source, AL_DISTANCE_MODEL, DistanceModel(settings.rollOff));
    alSourcef(source, AL_ROLLOFF_FACTOR, settings.spatialBlend);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    alSourcef(source, AL_DOPPLER_FACTOR, std::clamp(settings.dopplerLevel, 0.0f, 1.0f));
    const float halfSpread = glm::radians(std::clamp(settings.spread, 0.0f, 180.0f)) / 2;
    alSourcef(source, AL_SOURCE_RADIUS, glm::length(voice.place) * glm::sin(halfSpread));
}

void SoundStream::ReleasePlayedChunks() {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        Chunk chunk = queue.front();
        queue.pop_front();
        alSourceUnqueueBuffers(source, 1, &chunk.buffer);
        alDeleteBuffers(1, &chunk.buffer);
        queuedFrames -= chunk.frames;
        reportedFrames -= chunk.frames;
    }
}

int SoundStream::QueueChunk() {
    if (loop && nextFrame >= waveform->Frames()) nextFrame = 0;
    Chunk chunk{0, std::min(kChunkFrames, waveform->Frames() - nextFrame)};
    if (chunk.frames <= 0) return 0;

    const auto data =
        BufferData(reader.Read(nextFrame, chunk.frames), waveform->Channels(), spatial);
    alGenBuffers(1, &chunk.buffer);
    alBufferData(chunk.buffer, spatial ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(int16_t)), waveform->Rate());
    alSourceQueueBuffers(source, 1, &chunk.buffer);
    queue.push_back(chunk);
    nextFrame += chunk.frames;
    queuedFrames += chunk.frames;
    return chunk.frames;
}

std::vector<std::string> SoundCapture::Devices() {
    const QuietProbe quiet;
    std::vector<std::string> names;
    const char* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    for (; name && *name; name += std::strlen(name) + 1) names.emplace_back(name);
    if (const char* preferred = alcGetString(nullptr, ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER)) {
        std::ranges::stable_partition(names, [&](const auto& each) { return each == preferred; });
    }
    // Some drivers list a default device whether or not anything is behind it.
    if (!names.empty() && !Open(names.front(), 44100)) names.clear();
    return names;
}

std::unique_ptr<SoundCapture> SoundCapture::Open(const std::string& name, int rate) {
    const QuietProbe quiet;
    ALCdevice* device = alcCaptureOpenDevice(name.c_str(), rate, AL_FORMAT_MONO16, rate);
    return std::unique_ptr<SoundCapture>(device ? new SoundCapture(device) : nullptr);
}

SoundCapture::~SoundCapture() { alcCaptureCloseDevice(device); }

std::vector<float> SoundCapture::Take() {
    alcCaptureStart(device); // Does nothing once it runs.
    ALCint count = 0;
    alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &count);
    std::vector<int16_t> heard(count);
    if (count > 0) alcCaptureSamples(device, heard.data(), count);
    std::vector<float> samples(count);
    std::ranges::transform(heard, samples.begin(), FromPcm16);
    return samples;
}

} // namespace Engine
