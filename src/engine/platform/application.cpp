/*
 * Holds the process-wide state behind the facts, the wish to quit and the screen size. Startup
 * code picks the package and user folders, which fill in the facts that other code reads. A
 * program ends in one of two ways, both seen through `IsQuitting`: a quit, which can be refused,
 * or a failure, which cannot.
 */
#include "engine/platform/application.h"

#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool isQuitting = false;
bool mayQuit = true;
// Any thread may fail, so the failure is seen only once it is whole.
std::mutex failing;
std::optional<UnreadableFile> failure;
std::atomic<bool> hasFailed = false;
int screenWidth = 720;
int screenHeight = 1280;

fs::path XdgFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // A relative or empty variable counts as unset, as the XDG rules ask.
    return (set && *set == '/' ? fs::path(set) : fs::path(home ? home : ".") / belowHome) / "pello";
}

} // namespace

ApplicationFacts& Application::Facts() {
    static ApplicationFacts facts;
    return facts;
}

void Application::UsePackage(const std::string& folder) {
    const fs::path content = fs::path(folder) / "content";
    std::error_code error;
    // The error code keeps a file system error from being thrown, so that a bad folder ends in
    // `ContentError`. The check comes first, so a refused folder changes no facts.
    if (!fs::is_directory(content, error)) {
        throw ContentError("the game's files are missing from " + folder,
                           UnreadableFile{content.lexically_normal(), "missing"});
    }
    Facts().packageFolder = folder;
    Package::Open(folder);
    Assets::AddRoot(content);
}

// The game's files are kept apart from the player's own folder under XDG_DATA_HOME, which is
// ~/.local/share/pello: an install into ~/.local would otherwise mix the two.
std::string Application::DefaultPackageFolder() {
    // A program at /usr/bin/x gives /usr, wherever it was started from.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return prefix / "share" / "games" / "pello";
}

void Application::UseUserFolder(const std::string& folder) {
    const auto choose = [&](const char* below, const char* variable, const char* belowHome) {
        const fs::path path =
            folder.empty() ? XdgFolder(variable, belowHome) : fs::absolute(folder) / below;
        std::error_code error; // A folder that cannot be made only means that nothing is saved.
        fs::create_directories(path, error);
        return path.string();
    };
    Facts().dataFolder = choose("data", "XDG_DATA_HOME", ".local/share");
    Facts().cacheFolder = choose("cache", "XDG_CACHE_HOME", ".cache");
    Facts().configFolder = choose("config", "XDG_CONFIG_HOME", ".config");
}

void Application::OpenAddress(const std::string& address) { Log::Info("not opened: " + address); }

// Permission counts at the moment of asking: a refused quit is not remembered, and an accepted one
// stands even if quitting is forbidden later.
void Application::Quit() { isQuitting = isQuitting || mayQuit; }
void Application::AllowQuitting(bool isAllowed) { mayQuit = isAllowed; }
bool Application::IsQuitting() { return isQuitting || hasFailed; }

void Application::Fail(const UnreadableFile& file) {
    const std::lock_guard lock(failing);
    if (hasFailed) return;
    failure = file;
    // Set last, and never cleared: whoever sees it true finds `failure` complete and no longer
    // changing, so `Failure` can hand out a reference without the lock.
    hasFailed = true;
}

const std::optional<UnreadableFile>& Application::Failure() {
    static const std::optional<UnreadableFile> none;
    return hasFailed ? failure : none;
}

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

float Screen::Dpi() {
    constexpr float kDiagonalInches = 5.5f;
    // At 720 by 1280 the diagonal is about 1469 pixels, which gives 267 dots per inch.
    return glm::length(Size()) / kDiagonalInches;
}

void Screen::SetSize(int width, int height) {
    // At least 1, so that a size can be divided by.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

} // namespace Engine
