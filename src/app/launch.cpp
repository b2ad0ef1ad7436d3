/*
 * Starts the engine for the game's programs and holds small helpers for minimising, a throwaway
 * user folder and command-line values. Launch acts on state that the whole process shares, so its
 * order matters: the folders are settled first, then language and seed, then the modules, the host
 * and last the first scene. The helpers stand apart from it and from each other.
 */
#include "app/launch.h"

#include "app/modules.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "host/host.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

namespace App {

using namespace Engine;

namespace {

/// The log may lie in a folder that cannot be written, so this goes to the terminal, once.
void SayWhatCannotBeKept() {
    // These folders mean something only once UseUserFolder has run, so Launch calls this after it.
    const ApplicationFacts& facts = Application::Facts();
    const std::pair<const std::string&, const char*> folders[] = {{facts.configFolder, "progress"},
                                                                  {facts.dataFolder, "settings"},
                                                                  {facts.cacheFolder, "log"}};
    std::vector<std::string> unwritable;
    for (const auto& [folder, what] : folders) {
        if (!CanWriteIn(folder)) unwritable.push_back(fmt::format("{} ({})", folder, what));
    }
    if (unwritable.empty()) return;
    fmt::print(stderr, "pello: cannot write in {}; the game plays on, but keeps nothing there\n",
               fmt::join(unwritable, ", "));
}

} // namespace

void Launch(const LaunchOptions& options) {
    Application::UsePackage(Application::DefaultPackageFolder());
    Application::UseUserFolder(options.userFolder);
    SayWhatCannotBeKept();
    Application::Facts().systemLanguage = options.language;
    Random::Seed(options.seed);
    RegisterModules();
    Host::Install();
    World::Start();
}

void SetMinimised(bool isMinimised) {
    Host::SetInBackground(isMinimised);
    // A step of no seconds lets the game react to the new state without moving time on.
    World::Step(0);
    Mixer::SetSuspended(isMinimised);
    Microphone::SetSuspended(isMinimised);
}

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "pello-XXXXXX") {
    // mkdtemp writes the folder's real name over the six X's, so path is final from here on.
    if (!mkdtemp(path.data())) throw Error("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The overload with an error code does not throw for a failed removal, which would end the
    // process in a destructor.
    std::filesystem::remove_all(path, error);
}

std::string CheckUserFolder(const std::string& folder) {
    // As an unset variable in "--data $FOLDER" gives: no other folder is what was meant.
    return folder.empty() ? "needs a folder, and was given an empty name" : "";
}

Size ParseSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    Size size;
    char rest = 0;
    // Exactly two conversions must succeed: "720x1280" gives 2, while "720x1280px" also fills
    // `rest` and gives 3. Five digits at most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        std::min(size.width, size.height) < kSmallest ||
        std::max(size.width, size.height) > kLargest) {
        throw ArgumentError("\"" + text + "\" is not a size like 720x1280");
    }
    return size;
}

} // namespace App
