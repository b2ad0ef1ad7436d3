/// The game in a desktop window.
#include "app/fatal.h"
#include "app/launch.h"
#include "app/log_file.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <random>

namespace {

using namespace Engine;

constexpr auto kIcon = "host/icon.png";

void RunFrames(Window& window) {
    double lastFrame = SteadySeconds();
    // The clock that is handed out counts from 0 at this moment, not from the steady clock's own
    // start.
    Time::SetRealClock([start = lastFrame] { return SteadySeconds() - start; });
    window.onClosed.Add(&Application::Quit);
    window.onMinimised.Add(Unowned([&](bool isMinimised) {
        App::SetMinimised(isMinimised);
        // Otherwise the first step after a restore would count the time spent minimised.
        lastFrame = SteadySeconds();
    }));
    while (!Application::IsQuitting()) {
        window.PollEvents();
        if (window.IsMinimised()) continue;
        const double now = SteadySeconds();
        // After a long stall the game moves on by kMaxDelta only. As lastFrame still becomes
        // `now`, the rest of the stall is dropped and not caught up in later frames.
        World::Step(std::min(static_cast<float>(now - lastFrame), Time::kMaxDelta));
        lastFrame = now;
        Guard([&] { window.Present(); });
    }
}

/// Nothing, or what kept the game from going on.
std::optional<std::string> Play(const App::LaunchOptions& launch,
                                const Window::Options& windowOptions, bool isVerbose) try {
    // Launch does this again with the same folder, but the log's path on the next line needs the
    // cache folder already.
    Application::UseUserFolder(launch.userFolder);
    App::LogFile logFile(Application::Facts().cacheFolder + "/pello.log");
    // Holds a reference to logFile, so it is declared after it and is destroyed before it.
    const Trace::Listener logger([&](TraceKind kind, std::string_view text) {
        const std::string line = fmt::format("{}\t{}\n", NameOf(kind), text);
        logFile.Write(line);
        if (isVerbose) std::fputs(line.c_str(), stderr);
    });
    Application::Facts().isDebugBuild = PELLO_IS_DEBUG_BUILD;
    App::Launch(launch);
    // Before the child plays: what a look at the install found missing or cut.
    App::ShowDamagedInstall(Package::FoundAtOpen());
    Window window(windowOptions);
    Guard([&] { window.SetIcon(Image::Decode(AssetFile{kIcon}.Read())); });
    Mixer::SetMode(Mixer::Mode::Device);
    Microphone::SetInput(Microphone::Input::Device);
    RunFrames(window);
    // The window is a local that lives until the return, so the world shuts down while it still
    // exists.
    World::Shutdown();
    // The loop ends in the same way for a closed window and for a failure; only this tells them
    // apart.
    const auto& failure = Application::Failure();
    if (!failure) return std::nullopt;
    std::string text = App::Describe(*failure);
    Log::Error(text);
    return text;
} catch (const std::exception& error) {
    // In the handler of a function's try block the locals are already destroyed: the window is
    // closed and the log no longer listens, so the text goes only to the caller.
    return App::Describe(error);
}

} // namespace

int main(int argc, char** argv) try {
    // These are the defaults. The options below write straight into `launch` and `window`, and
    // leave alone what the command line does not name.
    App::LaunchOptions launch{.language = SystemLanguage(), .seed = std::random_device()()};
    Window::Options window;
    std::string size;
    bool isVerbose = false;

    CLI::App arguments("Pello the otter: a touch game for small children.", "pello");
    arguments.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    arguments.add_option("--size", size, "The window's size")->type_name("WxH");
    arguments.add_option("--language", launch.language, "en, zh, ar... (default: the system's)")
        ->type_name("CODE");
    arguments.add_option("--data", launch.userFolder, "Keep progress and settings here")
        ->type_name("DIR")
        ->check(App::CheckUserFolder);
    arguments.add_flag("--dev-keys", window.passesAllKeys, "Let the test keys reach the game");
    arguments.add_flag("--verbose", isVerbose, "Print the log");
    arguments.set_version_flag("--version", "Pello " + Application::Facts().version);
    // The macro returns from main for --help, --version and arguments that do not parse, so
    // nothing below runs then.
    CLI11_PARSE(arguments, argc, argv);

    if (!size.empty()) {
        const App::Size parsed = App::ParseSize(size);
        window.width = parsed.width;
        window.height = parsed.height;
    }
    // The window is gone before the box shows: nothing is left that could stay black.
    if (const auto failure = Play(launch, window, isVerbose)) {
        App::SayFatal("pello", *failure, true);
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    // Play turns its own exceptions into text, so this is for what is thrown around it, as while
    // the size is parsed.
    App::SayFatal("pello", error.what(), false);
    return 1;
}
