#include "app/fatal.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace App {
namespace {

/// SDL opens a display that nobody can see where it finds none, and one of these stands in.
bool IsSeen(std::string_view videoDriver) {
    return videoDriver != "offscreen" && videoDriver != "dummy";
}

/// SDL's box does not wrap its text, which would run off a small screen. A path may break after
/// any of its slashes.
std::string Wrapped(std::string_view text) {
    constexpr std::size_t kColumns = 36;
    std::string wrapped, line;
    // A piece of a path never fits beside the piece before it, so it starts a line of its own.
    const auto add = [&](std::string_view piece) {
        if (!line.empty() && line.size() + 1 + piece.size() > kColumns) {
            wrapped += line + '\n';
            line.clear();
        } else if (!line.empty()) {
            line += ' ';
        }
        line += piece;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        for (std::size_t slash; word.size() > kColumns &&
                                (slash = word.rfind('/', kColumns - 1)) != std::string_view::npos &&
                                slash > 0;) {
            add(word.substr(0, slash + 1));
            word.remove_prefix(slash + 1);
        }
        add(word);
    }
    return wrapped + line;
}

/// The game's process while one of its boxes is up, else 0.
std::atomic<pid_t> boxOwner = 0;

/// In each child forked while a box is up: SDL's box on X11 is shown by a child process, which
/// would outlive a game that ends under it.
void EndWithTheBoxOwner() {
    const pid_t owner = boxOwner.load();
    if (owner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != owner) _exit(1); // The game ended before the line above.
}

void EndAtOnce(int) { _exit(1); }

/// SDL's handlers of SIGTERM and SIGINT only post a quit event, which nobody reads while the box
/// waits; so while it is up, a logout or a Ctrl+C ends the game at once, with status 1.
class EndOnRequest {
public:
    EndOnRequest() {
        static std::once_flag once;
        std::call_once(once, [] { pthread_atfork(nullptr, nullptr, &EndWithTheBoxOwner); });
        boxOwner = getpid();
        struct sigaction end = {};
        end.sa_handler = &EndAtOnce;
        sigemptyset(&end.sa_mask);
        sigaction(SIGTERM, &end, &term);
        sigaction(SIGINT, &end, &interrupt);
    }
    ~EndOnRequest() {
        sigaction(SIGTERM, &term, nullptr);
        sigaction(SIGINT, &interrupt, nullptr);
        boxOwner = 0;
    }
    EndOnRequest(const EndOnRequest&) = delete;
    EndOnRequest& operator=(const EndOnRequest&) = delete;

private:
    struct sigaction term = {}, interrupt = {};
};

void ShowMessageBox(const std::string& text) {
    // Before SDL starts, which then leaves these handlers as they are.
    const EndOnRequest endOnRequest;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && IsSeen(driver)) {
        const std::string message = Wrapped("Pello " + text);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pello", message.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

std::string Describe(const Engine::UnreadableFile& file) {
    return fmt::format("cannot read {} ({}); install the game again", file.path, file.problem);
}

std::string Describe(const std::exception& error) {
    const auto* content = dynamic_cast<const Engine::ContentError*>(&error);
    return content && content->unreadable ? Describe(*content->unreadable) : error.what();
}

void SayFatal(std::string_view program, const std::string& text, bool withBox) {
    fmt::print(stderr, "{}: {}\n", program, text);
    std::fflush(stderr);
    if (withBox) ShowMessageBox(text);
}

void ShowDamagedInstall(const std::vector<Engine::UnreadableFile>& files) {
    // More would not fit on a small screen, the paths being long.
    constexpr std::size_t kNamed = 3;
    if (files.empty()) return;
    std::vector<std::string> named;
    for (std::size_t i = 0; i < std::min(files.size(), kNamed); ++i) {
        named.push_back(fmt::format("{} ({})", files[i].path, files[i].problem));
    }
    const std::string more =
        files.size() > kNamed ? fmt::format(" and {} more", files.size() - kNamed) : "";
    const std::string count = files.size() == 1 ? "a file" : fmt::format("{} files", files.size());
    ShowMessageBox(fmt::format("cannot read {} of its install: {}{}. It plays on without {} "
                               "where it can, but install the game again.",
                               count, fmt::join(named, ", "), more,
                               files.size() == 1 ? "it" : "them"));
}

} // namespace App
