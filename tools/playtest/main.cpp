/// Plays the real game from a script, with no display and no sound card. docs/playtests.md has the
/// commands and the trace.
#include "app/fatal.h"
#include "app/launch.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "player.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Engine;
using namespace Playtest;

// The handler belongs to the whole function, so it also catches what is thrown while options are
// read or the game starts. By the time it runs, the locals of the body, such as the player and the
// scratch folder, are already destroyed.
int main(int argc, char** argv) try {
    App::LaunchOptions launch;
    std::string size = "720x1280", tracePath, audioPath, scriptPath;
    CLI::App arguments("Plays Pello from a script.", "pello-playtest");
    arguments.add_option("--data", launch.userFolder, "User folder (default: a fresh install)")
        ->check(App::CheckUserFolder);
    arguments.add_option("--seed", launch.seed, "Seed of the game and the monkey");
    arguments.add_option("--size", size, "Screen size")->type_name("WxH");
    arguments.add_option("--language", launch.language, "The system's language");
    arguments.add_option("--trace", tracePath, "Write every event to this file");
    arguments.add_option("--audio-out", audioPath, "Write the mixer's output to this WAV file");
    arguments.add_option("SCRIPT", scriptPath, "A file, or - for standard input")->required();
    // The macro returns from main by itself for a bad option or a request for help.
    CLI11_PARSE(arguments, argc, argv);

    const auto script =
        ParseScript(scriptPath == "-" ? std::string(std::istreambuf_iterator(std::cin), {})
                                      : ReadOrThrow(scriptPath));
    // A malformed line is refused here, before any of the game is started.
    if (const std::string refusal = CheckScript(script); !refusal.empty()) {
        fmt::print(stderr, "{}: {}\n", scriptPath, refusal);
        return 1;
    }
    // Declared outside the condition so that the folder object lives until main ends, as the game
    // uses its path throughout.
    std::optional<App::ScratchFolder> scratch;
    if (launch.userFolder.empty()) launch.userFolder = scratch.emplace().path;
    const App::Size screen = App::ParseSize(size);
    Screen::SetSize(screen.width, screen.height);
    // The clock follows game time: after 90 unscaled seconds it shows the start date plus 90
    // seconds, however long the run really took.
    WallClock::Set([] { return kStartDate + Time::Unscaled(); });
    Mixer::SetMode(audioPath.empty() ? Mixer::Mode::Silent : Mixer::Mode::Loopback);
    Microphone::SetInput(Microphone::Input::Fed);

    // The monkey's stream gets the seed with its bits flipped, so one --seed option fixes both
    // streams without starting them from the same number. The session is created before the launch
    // and so exists while the game starts.
    Player player{Session(tracePath), RandomStream(~launch.seed)};
    App::Launch(launch);
    const std::string failure = RunScript(player, script);
    if (!failure.empty()) {
        player.session.PrintLastEvents(25);
        fmt::print(stderr, "{}: {}\n", scriptPath, failure);
    }
    // The sound is saved while the world still stands, but a failure to save it is thrown after
    // the shutdown, so that the shutdown is not skipped.
    const bool isSoundSaved = audioPath.empty() || Mixer::SaveOutput(audioPath);
    World::Shutdown();
    if (!isSoundSaved) throw Error("cannot write " + audioPath);
    if (const auto& unreadable = Application::Failure()) {
        App::SayFatal("pello-playtest", App::Describe(*unreadable), false);
        return 1;
    }
    // Looks for faults once more, now including those from the shutdown. After a failed script
    // this is left out, since that failure is already printed and decides the exit code.
    if (failure.empty()) player.session.ThrowOnFault();
    return failure.empty() ? 0 : 1;
} catch (const std::exception& error) {
    App::SayFatal("pello-playtest", App::Describe(error), false);
    return 1;
}
