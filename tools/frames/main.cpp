/// pello-frames SCRIPT: how smoothly each scene runs at 720 x 1280 while a playtest script is
/// played. It draws and mixes as the game does, on the software rasteriser, into a window that
/// nobody sees.
#include "app/launch.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "playtest/player.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace Engine;

constexpr PixelRect kScreen{0, 0, 720, 1280};

constexpr std::pair<const char*, const char*> kScenes[] = {
    {"hub", "主场景"},     {"feed", "喂食场景"},  {"dress", "换装场景"},
    {"plant", "种花场景"}, {"lab", "魔法实验室"},
};

/// Times are in milliseconds.
struct Frame {
    double total, outsideDrawing;
    double processor; ///< Of all threads together. Other programs hardly disturb it.
    std::size_t triangles;
};

struct Visits {
    std::vector<Frame> frames;
    double longestLoad = 0; ///< A visit's first frame, which is not among `frames`.
    long mostMemory = 0;    ///< Resident MiB, at the end of a frame.
};

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

long MebibytesInUse() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

template <class T>
T Percentile(std::vector<Frame> frames, T Frame::*measure, std::size_t percent) {
    std::ranges::sort(frames, {}, measure);
    return frames[(frames.size() - 1) * percent / 100].*measure;
}

class Stopwatch {
public:
    void RunFrame(float seconds) {
        // A copy: the step may load another scene.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::string sceneBefore = SceneManager::ActiveScene();
        const double processorStart = ProcessorSeconds(), start = SteadySeconds();
        World::Step(seconds);
        const double stepped = SteadySeconds();
        const FrameStatistics drawn = DrawFrame(kScreen);
        glFinish();
        const Frame frame{(SteadySeconds() - start) * 1000, (stepped - start) * 1000,
                          (ProcessorSeconds() - processorStart) * 1000, drawn.triangles};
        Mixer::ClearOutput();

        if (!firstPicture) firstPicture = SteadySeconds() - launch;
        Visits& visits = scenes[SceneManager::ActiveScene()];
        visits.mostMemory = std::max(visits.mostMemory, MebibytesInUse());
        if (SceneManager::ActiveScene() == sceneBefore) {
            visits.frames.push_back(frame);
        } else {
            visits.longestLoad = std::max(visits.longestLoad, frame.total);
            if (SceneManager::ActiveScene() == kScenes[0].second)
                memoryInHub.push_back(MebibytesInUse());
        }
    }

    void Print() {
        fmt::print("scene   frames   median     99th  longest  outside drawing  all threads"
                   "  triangles     load   memory\n");
        for (const auto& [label, scene] : kScenes) {
            const auto& [frames, load, memory] = scenes[scene];
            if (frames.empty()) continue;
            fmt::print("{:<8}{:>6}{:>6.1f} ms{:>6.1f} ms{:>6.0f} ms{:>14.2f} ms{:>10.1f} "
                       "ms{:>11}{:>6.0f} ms{:>5} MiB\n",
                       label, frames.size(), Percentile(frames, &Frame::total, 50),
                       Percentile(frames, &Frame::total, 99),
                       Percentile(frames, &Frame::total, 100),
                       Percentile(frames, &Frame::outsideDrawing, 50),
                       Percentile(frames, &Frame::processor, 50),
                       Percentile(frames, &Frame::triangles, 100), load, memory);
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("first picture after {:.0f} ms\n", firstPicture.value_or(0) * 1000);
        fmt::print("peak memory {} MiB; at each arrival in the hub {}\n", usage.ru_maxrss / 1024,
                   fmt::join(memoryInHub, ", "));
    }

private:
    /// The time already spent is that of loading the program's libraries.
    const double launch = SteadySeconds() - ProcessorSeconds();
    std::optional<double> firstPicture;
    std::map<std::string, Visits> scenes;
    std::vector<long> memoryInHub;
};

} // namespace

int main(int argc, char** argv) try {
    Stopwatch stopwatch;
    if (argc != 2) throw Error("which script?");
    const auto script = Playtest::ParseScript(Playtest::ReadOrThrow(argv[1]));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    WallClock::Set([] { return Playtest::kStartDate + Time::Unscaled(); });
    Mixer::SetMode(Mixer::Mode::Loopback);
    Microphone::SetInput(Microphone::Input::Fed);

    Playtest::Player player{Playtest::Session(""), RandomStream()};
    player.session.runFrame = [&](float seconds) { stopwatch.RunFrame(seconds); };
    const App::ScratchFolder userFolder;
    App::Launch({.userFolder = userFolder.path});
    const Window window({.width = kScreen.width, .height = kScreen.height});
    const std::string failure = Playtest::RunScript(player, script);
    stopwatch.Print();
    World::Shutdown();
    if (!failure.empty()) throw Error(failure);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pello-frames: {}\n", error.what());
    return 1;
}
