#include "support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

} // namespace

std::optional<VirtualDisplay> VirtualDisplay::Start(int width, int height) {
    // The server writes its display's number to the pipe once it takes connections.
    int ends[2];
    if (pipe(ends) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string screen = fmt::format("{}x{}x24", width, height);
    const std::string fd = std::to_string(ends[1]);
    // Without -noreset the server starts afresh whenever its last client leaves, and a window
    // that opens the display again at that moment finds none.
    const char* arguments[] = {"Xvfb", "-displayfd",   fd.c_str(),  "-noreset", "-screen",
                               "0",    screen.c_str(), "-nolisten", "tcp",      nullptr};
    pid_t process = 0;
    const int failed = posix_spawnp(&process, "Xvfb", &actions, nullptr,
                                    const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string number;
    for (char c = 0; !failed && read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ends[0]);
    if (failed) return {};
    if (number.empty()) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        return {};
    }
    return VirtualDisplay(process, ":" + number, width, height);
}

VirtualDisplay::VirtualDisplay(int process, std::string name, int width, int height)
    : process(process), name(std::move(name)), width(width), height(height),
      oldDisplay(Variable("DISPLAY")), oldDriver(Variable("SDL_VIDEODRIVER")) {
    setenv("DISPLAY", this->name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::VirtualDisplay(VirtualDisplay&& other) noexcept
    : process(std::exchange(other.process, 0)), name(std::move(other.name)), width(other.width),
      height(other.height), oldDisplay(std::move(other.oldDisplay)),
      oldDriver(std::move(other.oldDriver)) {}

VirtualDisplay::~VirtualDisplay() {
    if (process == 0) return;
    Restore("DISPLAY", oldDisplay);
    Restore("SDL_VIDEODRIVER", oldDriver);
    // A request to end that comes just before the server starts to wait is heard only when it
    // next wakes, which may be minutes later; so it is asked again until it ends, and at last
    // ended.
    for (int request = 0; request < 50; ++request) {
        kill(process, SIGTERM);
        for (int look = 0; look < 10; ++look) {
            if (waitpid(process, nullptr, WNOHANG) == process) return;
            usleep(10'000);
        }
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

Engine::Image VirtualDisplay::Shot() const {
    Engine::Image shot(width, height);
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return shot;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
    for (int y = 0; image && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long value = XGetPixel(image, x, height - 1 - y);
            shot.At(x, y) = {static_cast<uint8_t>((value >> 16) & 0xff),
                             static_cast<uint8_t>((value >> 8) & 0xff),
                             static_cast<uint8_t>(value & 0xff), 255};
        }
    }
    if (image) XDestroyImage(image);
    XCloseDisplay(display);
    return shot;
}

} // namespace Testing
