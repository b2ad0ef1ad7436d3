/// pello-frames [SCENE...]: how smoothly each scene runs at 720 x 1280, while a finger pokes at it.
/// It draws as the game does, into a window that nobody sees, on the software rasteriser.
#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

namespace {

using namespace Engine;

constexpr PixelRect kScreen{0, 0, 720, 1280};
constexpr float kStep = 1.0f / 60;
constexpr int kFramesPerScene = 1200;
constexpr int kFramesPerTap = 90;

constexpr std::pair<const char*, const char*> kScenes[] = {
    {"hub", "主场景"},     {"feed", "喂食场景"},  {"dress", "换装场景"},
    {"plant", "种花场景"}, {"lab", "魔法实验室"},
};

struct Frame {
    double total, outsideDrawing; ///< Milliseconds.
    std::size_t triangles;
};

Frame RunFrame() {
    const double start = SteadySeconds();
    World::Step(kStep);
    const double stepped = SteadySeconds();
    const FrameStatistics drawn = DrawFrame(kScreen);
    glFinish();
    return {(SteadySeconds() - start) * 1000, (stepped - start) * 1000, drawn.triangles};
}

template <class T>
T Percentile(std::vector<Frame> frames, T Frame::*measure, std::size_t percent) {
    std::ranges::sort(frames, {}, measure);
    return frames[(frames.size() - 1) * percent / 100].*measure;
}

void Measure(const char* label, const char* scene) {
    SceneManager::Load(scene);
    const double load = RunFrame().total;
    RandomStream random;
    std::vector<Frame> frames;
    while (frames.size() < kFramesPerScene && SceneManager::ActiveScene() == scene) {
        if (frames.size() % kFramesPerTap == 0) {
            // Clear of the buttons that leave the scene.
            const Vec2 share{random.Range(0.2f, 0.8f), random.Range(0.2f, 0.7f)};
            Input::FeedPointerDown(share * Vec2(kScreen.width, kScreen.height));
            Input::FeedPointerUp(share * Vec2(kScreen.width, kScreen.height));
        }
        frames.push_back(RunFrame());
    }
    if (frames.empty()) return;
    fmt::print("{:<8}{:>7.1f} ms{:>7.1f} ms{:>13.2f} ms{:>11}{:>7.0f} ms\n", label,
               Percentile(frames, &Frame::total, 50), Percentile(frames, &Frame::total, 99),
               Percentile(frames, &Frame::outsideDrawing, 50),
               Percentile(frames, &Frame::triangles, 100), load);
}

} // namespace

int main(int argc, char** argv) try {
    const double start = SteadySeconds();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const App::ScratchFolder userFolder;
    App::Launch({.userFolder = userFolder.path});
    const Window window({.width = kScreen.width, .height = kScreen.height});
    RunFrame();
    fmt::print("first picture after {:.0f} ms\n", (SteadySeconds() - start) * 1000);
    for (int frame = 0; frame < 120; ++frame) RunFrame(); // The splash and the start-up.

    fmt::print("scene       median      99th outside drawing  triangles      load\n");
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    for (const auto& [label, scene] : kScenes) {
        if (wanted.empty() || std::ranges::count(wanted, label) > 0) Measure(label, scene);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak memory {} MiB\n", usage.ru_maxrss / 1024);
    World::Shutdown();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pello-frames: {}\n", error.what());
    return 1;
}
