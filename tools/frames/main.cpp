/// pello-frames SCRIPT: how smoothly each scene runs at 720 x 1280 while a playtest script is
/// played. It draws and mixes as the game does, on the software rasteriser, into a window that
/// nobody sees. A line `hold SECONDS LABEL` of the script leaves the screen alone for that long,
/// at the display's pace, and measures what the whole program then spends of one processor.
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
#include <sstream>
#include <thread>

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

/// A screen left alone, and the share of one processor that its frames took.
struct Hold {
    int line = 0;
    float seconds = 0;
    std::string label;
    double share = 0;
};

/// Takes the `hold` lines out of the script, leaving it to the playtest parser.
std::vector<Hold> TakeHolds(std::string& script) {
    std::vector<Hold> holds;
    size_t start = 0;
    for (int line = 1; start < script.size(); ++line) {
        const size_t end = std::min(script.find('\n', start), script.size());
        const std::string text = script.substr(start, end - start);
        if (text.starts_with("hold ")) {
            std::istringstream words(text.substr(5));
            Hold hold{.line = line};
            if (!(words >> hold.seconds >> hold.label) || !(hold.seconds > 0))
                throw Error(fmt::format("line {}: expected hold SECONDS LABEL", line));
            holds.push_back(hold);
            script.replace(start, end - start, "#");
        }
        start = script.find('\n', start) + 1;
        if (start == 0) break;
    }
    return holds;
}

/// Steps and draws as the game's own loop does, 60 times a second. The window nobody sees cannot
/// keep its picture from one swap to the next, as a real one does, and would mend each frame in a
/// picture of its own that then goes to it whole; so, as for the scenes, frames are drawn over the
/// last one.
void Leave(Hold& hold) {
    const double start = SteadySeconds(), before = ProcessorSeconds();
    for (double next = start; SteadySeconds() - start < hold.seconds;) {
        World::Step(1.0f / 60);
        DrawFrame(kScreen, kBlack, WindowPicture::LastFrame);
        Mixer::ClearOutput();
        next = std::max(next + 1.0 / 60, SteadySeconds());
        std::this_thread::sleep_for(std::chrono::duration<double>(next - SteadySeconds()));
    }
    hold.share = (ProcessorSeconds() - before) / (SteadySeconds() - start);
}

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
        // Nothing swaps the window's buffers here, so it keeps the last frame, as a real window
        // does that keeps its picture.
        const FrameStatistics drawn = DrawFrame(kScreen, kBlack, WindowPicture::LastFrame);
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

    void Print(const std::vector<Hold>& holds) {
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
        if (!holds.empty()) fmt::print("still screen      processor\n");
        for (const Hold& hold : holds) {
            fmt::print("{:<16}{:>9.1f} %\n", hold.label, hold.share * 100);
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
    std::string text = Playtest::ReadOrThrow(argv[1]);
    std::vector<Hold> holds = TakeHolds(text);
    const auto script = Playtest::ParseScript(text);
    if (const std::string refusal = Playtest::CheckScript(script); !refusal.empty()) {
        throw Error(refusal);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    WallClock::Set([] { return Playtest::kStartDate + Time::Unscaled(); });
    Mixer::SetMode(Mixer::Mode::Loopback);
    Microphone::SetInput(Microphone::Input::Fed);

    Playtest::Player player{Playtest::Session(""), RandomStream()};
    player.session.runFrame = [&](float seconds) { stopwatch.RunFrame(seconds); };
    const App::ScratchFolder userFolder;
    App::Launch({.userFolder = userFolder.path});
    // Only for its context: nothing is shown in it.
    const Window window({.width = kScreen.width, .height = kScreen.height});
    std::string failure;
    auto hold = holds.begin();
    for (const auto& command : script) {
        for (; hold != holds.end() && hold->line < command.line; ++hold) Leave(*hold);
        failure = Playtest::RunScript(player, {command});
        if (!failure.empty()) break;
    }
    for (; failure.empty() && hold != holds.end(); ++hold) Leave(*hold);
    stopwatch.Print(holds);
    World::Shutdown();
    if (!failure.empty()) throw Error(failure);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pello-frames: {}\n", error.what());
    return 1;
}
