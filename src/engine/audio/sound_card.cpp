#include "engine/audio/sound_card.h"

#include "engine/audio/mixer.h"

#include <SDL.h>
#include <csignal>
#include <fcntl.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <mutex>
#include <numbers>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace Engine {

namespace {

constexpr int kChunkFrames = 2048;
/// Queued sound carries on through a slow frame for this long.
constexpr double kReadAheadSeconds = 2;
constexpr double kLiveReadAheadSeconds = 0.03;
/// The read-ahead is built up over several frames, so that no one of them decodes much.
constexpr double kCatchUpSeconds = 0.25;
/// What is left of a sound that is no longer than this is read whole at once, so that a frame
/// held up just after it starts, as by a scene that loads on the tap that played it, leaves no
/// gap in it.
constexpr double kWholeSeconds = 0.5;
/// Source frames per output frame, at the most: pitch and doppler together.
constexpr double kFastestStep = 32;
/// The sound card asks for this many frames at a time: about 23 ms.
constexpr int kCardFrames = 1024;
/// Drivers that list the microphones that their sound server has, and follow them as they come and
/// go. The others may list a stand-in default whether or not anything is behind it.
constexpr std::array<std::string_view, 2> kListingDrivers = {"pulseaudio", "pipewire"};

std::atomic<int> openCaptures = 0;

/// While a capture closes, interrupts its thread now and then. The sound server's driver may wait
/// for the server without end on that thread, as it does for a microphone that sends nothing, muted
/// or suspended; and closing waits for the thread, which would hold up the game for good. A signal
/// whose handler does nothing ends the wait, and the thread then sees that it is closing.
class CaptureWaker {
public:
    explicit CaptureWaker(uint32_t device) : threadName("SDLAudioC" + std::to_string(device)) {
        static const bool isHandled = [] {
            struct sigaction action {};
            action.sa_handler = [](int) {};
            sigemptyset(&action.sa_mask);
            return sigaction(Signal(), &action, nullptr) == 0;
        }();
        if (isHandled) waker = std::jthread([this](std::stop_token stop) { Wake(stop); });
    }

private:
    /// Real-time signals have no meaning of their own, and the game uses none.
    static int Signal() { return SIGRTMIN + 7; }

    /// Nothing here may throw: threads come and go while they are listed.
    void Wake(const std::stop_token& stop) const {
        constexpr auto kInterval = std::chrono::milliseconds(5);
        // Closing waits for this thread too, so a pause ends as soon as the close is over.
        std::mutex mutex;
        std::condition_variable_any pause;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            std::error_code error;
            for (std::filesystem::directory_iterator task("/proc/self/task", error), end;
                 !error && task != end; task.increment(error)) {
                std::string name;
                std::getline(std::ifstream(task->path() / "comm"), name);
                const std::string number = task->path().filename().string();
                pid_t id = 0;
                const auto [last, fault] =
                    std::from_chars(number.data(), number.data() + number.size(), id);
                if (name == threadName && fault == std::errc()) {
                    syscall(SYS_tgkill, getpid(), id, Signal());
                }
            }
            pause.wait_for(lock, stop, kInterval, [] { return false; });
        }
    }

    std::string threadName; ///< As SDL names it.
    std::jthread waker;
};

/// The loudest the output gets. The limiter looks this far ahead, so that it is turned down
/// smoothly before a peak rather than at it, and comes back up by a share of its decibels over
/// about this long.
constexpr float kCeiling = 1;
constexpr double kLookAheadSeconds = 0.001;
constexpr double kReleaseSeconds = 0.1;

constexpr float kSpeedOfSound = 343.3f;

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
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    int terminal;
};

/// Whether a PulseAudio server lacks a default speaker or microphone; nothing when it cannot be
/// reached or does not answer within `patience`.
std::optional<bool> AskWhetherServerLacksDefaults(std::chrono::steady_clock::duration patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::unique_ptr<pa_mainloop, void (*)(pa_mainloop*)> loop(pa_mainloop_new(),
                                                                    pa_mainloop_free);
    if (!loop) return std::nullopt;
    const std::unique_ptr<pa_context, void (*)(pa_context*)> server(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Pello"), [](pa_context* context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        });
    if (!server || pa_context_connect(server.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return std::nullopt;
    const auto turn = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        return left.count() > 0 &&
               pa_mainloop_prepare(loop.get(), static_cast<int>(left.count())) >= 0 &&
               pa_mainloop_poll(loop.get()) >= 0 && pa_mainloop_dispatch(loop.get()) >= 0;
    };
    for (pa_context_state_t state;
         (state = pa_context_get_state(server.get())) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(state) || !turn()) return std::nullopt;
    }

    std::optional<bool> isWithout;
    pa_operation* asking = pa_context_get_server_info(
        server.get(),
        [](pa_context*, const pa_server_info* info, void* answer) {
            if (info) {
                *static_cast<std::optional<bool>*>(answer) =
                    !info->default_sink_name || !info->default_source_name;
            }
        },
        &isWithout);
    if (!asking) return std::nullopt;
    while (!isWithout && pa_operation_get_state(asking) == PA_OPERATION_RUNNING && turn()) {
    }
    pa_operation_unref(asking);
    return isWithout;
}

/// Whether SDL would start its driver for a PulseAudio server and be brought down by it. That
/// driver starts by copying the names of the server's default speaker and microphone, and there
/// are none on a server without any speaker: on a machine with no sound card whose server makes no
/// stand-in for one, or whose only output has been unplugged. So the server is asked first. One
/// that cannot be reached is left to SDL, which passes over it; one that does not answer in time,
/// whether to the connection or to the question, to SDL's driver, which waits for it longer.
bool IsSoundServerWithoutDefaults() {
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (driver && *driver && SDL_strcasecmp(driver, "pulseaudio") != 0) return false;
    constexpr auto kPatience = std::chrono::seconds(2);
    return AskWhetherServerLacksDefaults(kPatience).value_or(false);
}

/// Takes up SDL's audio, which counts its users; answers whether there is any.
bool TakeUpAudio() {
    const QuietProbe quiet;
    // Only the first user starts SDL's driver.
    if (!SDL_WasInit(SDL_INIT_AUDIO) && IsSoundServerWithoutDefaults()) return false;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void LetGoOfAudio() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

/// Loudness over distance, as the roll-off asks: 1 up to the least distance, and at most 1.
float DistanceGain(const SpatialSettings& settings, float distance) {
    const float least = settings.minDistance;
    const float most = settings.maxDistance;
    const float rollOff = settings.spatialBlend;
    if (settings.rollOff == RollOff::Custom || !(most >= least)) return 1;
    const float clamped = std::clamp(distance, least, most);
    if (settings.rollOff == RollOff::Linear) {
        if (most == least) return 1;
        return std::max(1 - rollOff * (clamped - least) / (most - least), 0.0f);
    }
    const float reach = least + rollOff * (clamped - least);
    return least > 0 && reach > 0 ? least / reach : 1;
}

/// How loud a mono sound from `place` is on each side, for a listener who looks along +Z with +X
/// to the right. Sounds ahead are spread wider than they are, since a pair of speakers in front
/// spans only a third of the half circle; those behind are a little quieter. A sound `spread`
/// radians wide counts its direction for less, as an arc of that width averages out, and is a
/// little louder for filling more of the space.
std::array<float, 2> PanGains(glm::vec3 place, float spread) {
    constexpr float kWidening = 1.5f;
    constexpr float kAheadOverBehind = 0.0957f;
    const float distance = glm::length(place);
    const glm::vec3 direction = distance > 0 ? place / distance : glm::vec3(0, 0, 1);
    float azimuth = std::atan2(direction.x, direction.z);
    constexpr float kSide = std::numbers::pi_v<float> / 2;
    if (std::abs(azimuth) < kSide)
        azimuth = std::copysign(std::min(std::abs(azimuth) * kWidening, kSide), azimuth);
    const float level = std::sqrt(std::max(1 - direction.y * direction.y, 0.0f));
    const float across = std::sin(azimuth) * level;
    const float ahead = std::cos(azimuth) * level;

    const float focus = (1 + std::cos(spread / 2)) / 2;
    const float scale = std::sqrt(1 + spread / (2 * std::numbers::pi_v<float>));
    const float middle = 0.5f + kAheadOverBehind * focus * ahead;
    const float side = 0.5f * focus * across;
    return {std::clamp(scale * (middle - side), 0.0f, 1.0f),
            std::clamp(scale * (middle + side), 0.0f, 1.0f)};
}

/// How much higher a sound is heard for coming nearer, in a world where sound travels at
/// `kSpeedOfSound`; `level` scales the effect, which at most doubles the pitch.
float DopplerShift(glm::vec3 place, glm::vec3 velocity, float level) {
    const float distance = glm::length(place);
    if (level <= 0 || !(distance > 0)) return 1;
    const float toward = -glm::dot(place, velocity) / distance * level;
    return kSpeedOfSound / (kSpeedOfSound - std::min(toward, kSpeedOfSound / 2));
}

template <class T>
T Finite(T value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

/// One stream as the mixer sees it: chunks of 16-bit frames of one or two channels, read at a step
/// that the stream sets, with a gain for each side.
struct SoundOutput::Line {
    using Chunk = std::vector<int16_t>;
    struct Settings {
        std::array<float, 2> gains{};
        double step = 1; ///< Source frames per output frame.
    };

    explicit Line(int channels) : channels(channels) {}

    /// Reads the next frame into `frame`; false, with silence, when nothing more has come.
    bool Pull(std::array<float, 2>& frame) {
        if (playing.empty()) {
            frame = {};
            return false;
        }
        const Chunk& chunk = playing.front();
        frame[0] = FromPcm16(chunk[next * channels]);
        frame[1] = FromPcm16(chunk[next * channels + channels - 1]);
        if (++next * channels == chunk.size()) {
            used.splice(used.end(), playing, playing.begin());
            next = 0;
        }
        return true;
    }

    /// Adds this line's sound, resampled linearly, and glides from the gains of the last stretch to
    /// the new ones so that a change does not click.
    void MixInto(std::span<float> stereo) {
        if (!isPrimed) {
            if (playing.empty()) return;
            isAReal = Pull(a);
            isBReal = Pull(b);
            isPrimed = true;
        }
        const std::size_t frames = stereo.size() / 2;
        const std::array<float, 2> from = gains;
        const std::array<float, 2> to = settings.gains;
        for (std::size_t i = 0; i < frames; ++i) {
            const auto along = static_cast<float>(i) / static_cast<float>(frames);
            const auto fraction = static_cast<float>(phase);
            for (int side = 0; side < 2; ++side) {
                const float gain = from[side] + (to[side] - from[side]) * along;
                stereo[i * 2 + side] += (a[side] + (b[side] - a[side]) * fraction) * gain;
            }
            for (phase += settings.step; phase >= 1; --phase) {
                passed += isAReal;
                a = b;
                isAReal = isBReal;
                isBReal = Pull(b);
            }
        }
        gains = to;
        played.store(passed, std::memory_order_release);
    }

    const int channels;

    // Handed over under the output's lock.
    Settings wanted;
    bool isClosed = false;
    std::list<Chunk> queued;
    std::list<Chunk> spent;

    /// Frames that the mixer has passed: written by the mixer, read by the game without the lock.
    std::atomic<int64_t> played = 0;

    // The mixer's own.
    bool hasArrived = false;
    Settings settings;
    std::array<float, 2> gains{};
    std::list<Chunk> playing;
    std::list<Chunk> used;
    std::size_t next = 0; ///< Frame of the first chunk that is read next.
    bool isPrimed = false;
    /// The frames on either side of the position, which lies `phase` of the way from `a` to `b`.
    std::array<float, 2> a{};
    std::array<float, 2> b{};
    /// Whether they came from the stream, rather than being silence while it waits for more.
    bool isAReal = false;
    bool isBReal = false;
    double phase = 0;
    int64_t passed = 0;
};

/// Holds the mix under the ceiling: each frame is heard a moment late, by which time the gain has
/// come down to what the loudest frame of that moment needs.
class SoundOutput::Limiter {
public:
    explicit Limiter(int rate)
        : delayed(std::max(1L, std::lround(kLookAheadSeconds * rate))),
          attack(1 - std::exp(-5.0f / static_cast<float>(delayed.size()))),
          release(1 - std::exp(-1.0f / static_cast<float>(kReleaseSeconds * rate))) {}

    void Apply(std::span<float> stereo) {
        constexpr float kAlmost = 0.9999f;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            Frame& slot = delayed[at];
            const Frame out = slot;
            slot = {{stereo[i] * Mixer::kMasterGain, stereo[i + 1] * Mixer::kMasterGain}, 1};
            const float peak = std::max(std::abs(slot.sound[0]), std::abs(slot.sound[1]));
            if (peak > kCeiling) slot.gain = kCeiling / peak;
            at = (at + 1) % delayed.size();

            float lowest = 1;
            for (const Frame& frame : delayed) lowest = std::min(lowest, frame.gain);
            if (lowest < gain) {
                gain += (lowest - gain) * attack;
            } else if (gain < lowest) {
                gain = gain > lowest * kAlmost ? lowest : gain * std::pow(lowest / gain, release);
            }
            const float applied = std::min(gain, out.gain);
            stereo[i] = std::clamp(out.sound[0] * applied, -kCeiling, kCeiling);
            stereo[i + 1] = std::clamp(out.sound[1] * applied, -kCeiling, kCeiling);
        }
    }

private:
    struct Frame {
        std::array<float, 2> sound{};
        float gain = 1; ///< What it needs to stay under the ceiling.
    };

    std::vector<Frame> delayed;
    std::size_t at = 0;
    float attack;
    float release;
    float gain = 1;
};

SoundOutput::SoundOutput(int rate) : rate(rate), limiter(std::make_unique<Limiter>(rate)) {}

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    if (!TakeUpAudio()) return nullptr;
    const SDL_AudioSpec wanted{.freq = Mixer::kOutputRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kCardFrames,
                               .callback = OnCardThread};
    SDL_AudioSpec obtained{};
    auto output = std::unique_ptr<SoundOutput>(new SoundOutput(Mixer::kOutputRate));
    output->ownsAudio = true;
    SDL_AudioSpec asked = wanted;
    asked.userdata = output.get();
    {
        const QuietProbe quiet;
        output->device =
            SDL_OpenAudioDevice(nullptr, 0, &asked, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (output->device == 0) return nullptr;
    if (obtained.freq != output->rate) {
        // Nothing mixes yet: the device starts paused.
        output->rate = obtained.freq;
        output->limiter = std::make_unique<Limiter>(obtained.freq);
    }
    SDL_PauseAudioDevice(output->device, 0);
    return output;
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(int rate) {
    return std::unique_ptr<SoundOutput>(new SoundOutput(rate));
}

SoundOutput::~SoundOutput() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (ownsAudio) LetGoOfAudio();
}

bool SoundOutput::IsConnected() const {
    return device == 0 || SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

void SoundOutput::SetPaused(bool isPaused) {
    if (device != 0) SDL_PauseAudioDevice(device, isPaused ? 1 : 0);
}

void SoundOutput::Render(std::span<float> stereo) { Mix(stereo); }

void SoundOutput::Tidy() {
    std::list<Line> freed;
    const std::scoped_lock lock(handOver);
    freed.splice(freed.end(), gone);
}

void SoundOutput::OnCardThread(void* self, uint8_t* bytes, int size) {
    static_cast<SoundOutput*>(self)->Mix(
        {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

void SoundOutput::Mix(std::span<float> stereo) {
    {
        const std::scoped_lock lock(handOver);
        lines.splice(lines.end(), arriving);
        for (auto each = lines.begin(); each != lines.end();) {
            Line& line = *each++;
            line.spent.splice(line.spent.end(), line.used);
            line.playing.splice(line.playing.end(), line.queued);
            line.settings = line.wanted;
            if (!std::exchange(line.hasArrived, true)) line.gains = line.settings.gains;
            if (line.isClosed) gone.splice(gone.end(), lines, std::prev(each));
        }
    }
    std::ranges::fill(stereo, 0.0f);
    for (Line& line : lines) line.MixInto(stereo);
    limiter->Apply(stereo);
}

SoundStream::SoundStream(SoundOutput& output, const Voice& voice)
    : output(output), waveform(voice.waveform), reader(waveform), loop(voice.loop),
      spatial(voice.spatial.spatialBlend > 0), lastPlace(voice.place),
      nextFrame(static_cast<int>(voice.position)) {
    // Placed sound is mono, and so is a mono clip, which a line plays on both sides; the rest
    // keeps two channels.
    std::list<SoundOutput::Line> made;
    line = &made.emplace_back(spatial || waveform->Channels() == 1 ? 1 : 2);
    const std::scoped_lock lock(output.handOver);
    output.arriving.splice(output.arriving.end(), made);
}

SoundStream::~SoundStream() {
    const std::scoped_lock lock(output.handOver);
    line->isClosed = true;
}

bool SoundStream::Suits(const Voice& voice) const {
    return !voice.moved && voice.loop == loop && (voice.spatial.spatialBlend > 0) == spatial;
}

void SoundStream::Update(const Voice& voice, double seconds) {
    SoundOutput::Line::Settings settings;
    const float gain = voice.mute ? 0 : voice.volume;
    float shift = 1;
    settings.gains = {gain, gain};
    if (spatial) {
        const SpatialSettings& placing = voice.spatial;
        const glm::vec3 step = voice.place - std::exchange(lastPlace, voice.place);
        if (seconds > 0) velocity = step / static_cast<float>(seconds);
        const float spread = glm::radians(std::clamp(placing.spread, 0.0f, 180.0f));
        const float distanceGain = DistanceGain(placing, glm::length(voice.place));
        const auto pan = PanGains(voice.place, spread);
        for (int side = 0; side < 2; ++side) {
            settings.gains[side] = Finite(gain * distanceGain * pan[side]);
        }
        shift = DopplerShift(voice.place, velocity, std::clamp(placing.dopplerLevel, 0.0f, 1.0f));
    }
    const double framesPerSecond = waveform->Rate() * static_cast<double>(voice.pitch);
    settings.step = std::clamp(Finite(framesPerSecond * shift / output.Rate()), 0.0, kFastestStep);

    // Read ahead with no lock held: decoding takes its time.
    const int64_t ahead = sentFrames - line->played.load(std::memory_order_acquire);
    const double readAhead = waveform->live ? kLiveReadAheadSeconds : kReadAheadSeconds;
    double wanted = std::min((seconds + readAhead) * framesPerSecond + kChunkFrames,
                             ahead + (seconds + kCatchUpSeconds) * framesPerSecond);
    const int left = waveform->Frames() - nextFrame;
    if (!loop && !waveform->live && left <= kWholeSeconds * framesPerSecond)
        wanted = std::max(wanted, static_cast<double>(ahead + left));
    std::list<std::vector<int16_t>> chunks;
    for (int64_t queued = ahead; queued < wanted;) {
        const int frames = QueueChunk(chunks);
        if (frames == 0) break;
        queued += frames;
    }

    std::list<std::vector<int16_t>> spent;
    const std::scoped_lock lock(output.handOver);
    line->wanted = settings;
    line->queued.splice(line->queued.end(), chunks);
    spent.splice(spent.end(), line->spent);
}

int SoundStream::TakePlayed() {
    const int64_t played = line->played.load(std::memory_order_acquire);
    return static_cast<int>(played - std::exchange(reportedFrames, played));
}

int SoundStream::QueueChunk(std::list<std::vector<int16_t>>& chunks) {
    if (loop && nextFrame >= waveform->Frames()) nextFrame = 0;
    const int frames = std::min(kChunkFrames, waveform->Frames() - nextFrame);
    if (frames <= 0) return 0;

    const std::span<const float> samples = reader.Read(nextFrame, frames);
    const int channels = waveform->Channels();
    std::vector<int16_t>& chunk = chunks.emplace_back();
    if (channels == 1) {
        std::ranges::transform(samples, std::back_inserter(chunk), ToPcm16);
    } else if (spatial) {
        std::ranges::transform(MixToMono(samples, channels), std::back_inserter(chunk), ToPcm16);
    } else {
        chunk.resize(static_cast<std::size_t>(frames) * 2);
        for (std::size_t i = 0; i < chunk.size(); ++i) {
            chunk[i] = ToPcm16(samples[i * channels / 2]);
        }
    }
    nextFrame += frames;
    sentFrames += frames;
    return frames;
}

std::vector<std::string> SoundCapture::Devices() {
    if (!TakeUpAudio()) return {};
    std::vector<std::string> names;
    {
        const QuietProbe quiet;
        const int count = SDL_GetNumAudioDevices(1);
        for (int i = 0; i < count; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
        }
        char* preferred = nullptr;
        SDL_AudioSpec spec;
        if (SDL_GetDefaultAudioInfo(&preferred, &spec, 1) == 0 && preferred) {
            std::ranges::stable_partition(names,
                                          [&](const auto& each) { return each == preferred; });
            SDL_free(preferred);
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool isListTrue =
        driver && std::ranges::find(kListingDrivers, driver) != kListingDrivers.end();
    if (!isListTrue && !names.empty() && !Open(names.front(), Mixer::kOutputRate)) names.clear();
    LetGoOfAudio();
    return names;
}

int SoundCapture::OpenCount() { return openCaptures; }

std::unique_ptr<SoundCapture> SoundCapture::Open(const std::string& name, int rate) {
    if (!TakeUpAudio()) return nullptr;
    const SDL_AudioSpec wanted{
        .freq = rate, .format = AUDIO_F32SYS, .channels = 1, .samples = kCardFrames};
    SDL_AudioDeviceID device = 0;
    {
        const QuietProbe quiet;
        device = SDL_OpenAudioDevice(name.c_str(), 1, &wanted, nullptr, 0);
    }
    if (device == 0) {
        LetGoOfAudio();
        return nullptr;
    }
    ++openCaptures;
    return std::unique_ptr<SoundCapture>(new SoundCapture(device));
}

SoundCapture::~SoundCapture() {
    {
        const CaptureWaker waker(device);
        SDL_CloseAudioDevice(device);
    }
    --openCaptures;
    LetGoOfAudio();
}

std::vector<float> SoundCapture::Take() {
    if (!std::exchange(isStarted, true)) SDL_PauseAudioDevice(device, 0);
    std::vector<float> heard(SDL_GetQueuedAudioSize(device) / sizeof(float));
    const auto bytes = SDL_DequeueAudio(device, heard.data(), heard.size() * sizeof(float));
    heard.resize(bytes / sizeof(float));
    return heard;
}

bool SoundCapture::IsConnected() const {
    return SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

} // namespace Engine
