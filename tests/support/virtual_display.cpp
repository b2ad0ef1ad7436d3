#include "support/virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Testing {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void RestoreVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

/// The window of that title at or below `window`, if it is viewable or need not be; or 0.
Window FindTitled(Display* display, Window window, const std::string& title, bool isViewable) {
    char* name = nullptr;
    const bool isNamed = XFetchName(display, window, &name) && name && title == name;
    if (name) XFree(name);
    XWindowAttributes attributes;
    if (isNamed && XGetWindowAttributes(display, window, &attributes) &&
        (attributes.map_state == IsViewable || !isViewable))
        return window;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = FindTitled(display, children[i], title, isViewable);
    if (children) XFree(children);
    return found;
}

/// Does `work` with a connection of its own and the window of that title, if there is one, once
/// the server has seen all that it asked.
void WithWindow(const std::string& display, const std::string& title,
                const std::function<void(Display*, Window)>& work, bool isViewable = true) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return;
    if (const Window window =
            FindTitled(connection, DefaultRootWindow(connection), title, isViewable))
        work(connection, window);
    XSync(connection, False);
    XCloseDisplay(connection);
}

/// The first `most` items of a property of 32-bit items on `window`, as the server holds it now;
/// none where it has no such property.
std::vector<long> Items(Display* display, Window window, const char* name, long most) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False,
                           AnyPropertyType, &type, &format, &count, &left, &value) == Success &&
        value && format == 32) {
        const auto* first = reinterpret_cast<const long*>(value); // Xlib's, not 32 bits.
        items.assign(first, first + count);
    }
    if (value) XFree(value);
    return items;
}

void End(int process) {
    // A request to end that comes just before a server starts to wait is heard only when it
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

} // namespace

std::optional<VirtualDisplay> VirtualDisplay::Start(int width, int height) {
    // The server writes its display's number to the pipe once it takes connections.
    int ends[2];
    if (pipe(ends) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    // A server that outlives a test that was ended must not hold its output open.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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
    : process(std::exchange(other.process, 0)), manager(std::exchange(other.manager, 0)),
      name(std::move(other.name)), width(other.width), height(other.height),
      panel(std::exchange(other.panel, nullptr)), oldDisplay(std::move(other.oldDisplay)),
      oldDriver(std::move(other.oldDriver)) {}

VirtualDisplay::~VirtualDisplay() {
    if (process == 0) return;
    RestoreVariable("DISPLAY", oldDisplay);
    RestoreVariable("SDL_VIDEODRIVER", oldDriver);
    if (panel) XCloseDisplay(static_cast<Display*>(panel));
    if (manager != 0) End(manager);
    End(process);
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

bool VirtualDisplay::StartWindowManager() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* arguments[] = {"openbox", "--sm-disable", nullptr};
    pid_t started = 0;
    const int failed = posix_spawnp(&started, "openbox", &actions, nullptr,
                                    const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    manager = started;
    // It has taken the screen once it names itself on the root window.
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return false;
    bool isManaged = false;
    for (int look = 0; look < 500 && !isManaged; ++look) {
        isManaged =
            Items(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", 1).size() == 1;
        if (!isManaged) usleep(20'000);
    }
    XCloseDisplay(display);
    return isManaged;
}

bool VirtualDisplay::AddPanel(int panelHeight) {
    if (!this->panel) this->panel = XOpenDisplay(name.c_str());
    auto* panel = static_cast<Display*>(this->panel);
    if (!panel) return false;
    const Window bar = XCreateSimpleWindow(panel, DefaultRootWindow(panel), 0, height - panelHeight,
                                           width, panelHeight, 0, 0, 0x405060);
    const auto set = [&](const char* property, Atom type, const std::vector<long>& values) {
        XChangeProperty(panel, bar, XInternAtom(panel, property, False), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
    };
    set("_NET_WM_WINDOW_TYPE", XA_ATOM,
        {static_cast<long>(XInternAtom(panel, "_NET_WM_WINDOW_TYPE_DOCK", False))});
    // Where it is put, rather than where the window manager would place a window.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = 0;
    hints.y = height - panelHeight;
    XSetWMNormalHints(panel, bar, &hints);
    // Left, right, top and bottom, then where along each edge the bottom's part lies.
    set("_NET_WM_STRUT", XA_CARDINAL, {0, 0, 0, panelHeight});
    set("_NET_WM_STRUT_PARTIAL", XA_CARDINAL,
        {0, 0, 0, panelHeight, 0, 0, 0, 0, 0, 0, 0, width - 1});
    // A window manager that has only just started may not yet take windows up, though it has
    // taken the screen: it then leaves the panel alone until it is shown again.
    for (int showing = 0; showing < 10; ++showing) {
        XMapWindow(panel, bar);
        XSync(panel, False);
        for (int look = 0; look < 50; ++look) {
            if (const auto area = WorkArea(); area && area->height == height - panelHeight)
                return true;
            usleep(10'000);
        }
        XUnmapWindow(panel, bar);
    }
    return false;
}

std::optional<Engine::PixelRect> VirtualDisplay::WorkArea() const {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return {};
    std::optional<Engine::PixelRect> area;
    // One for each of the window manager's desktops; the first is the one shown.
    if (const std::vector<long> item =
            Items(display, DefaultRootWindow(display), "_NET_WORKAREA", 4);
        item.size() == 4)
        area = Engine::PixelRect{static_cast<int>(item[0]), static_cast<int>(item[1]),
                                 static_cast<int>(item[2]), static_cast<int>(item[3])};
    XCloseDisplay(display);
    return area;
}

std::optional<Engine::PixelRect> VirtualDisplay::Place(const std::string& title) const {
    std::optional<Engine::PixelRect> place;
    WithWindow(name, title, [&](Display* display, Window window) {
        XWindowAttributes attributes;
        int x = 0, y = 0;
        Window child = 0;
        if (XGetWindowAttributes(display, window, &attributes) &&
            XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y,
                                  &child))
            place = Engine::PixelRect{x, y, attributes.width, attributes.height};
    });
    return place;
}

std::optional<Engine::PixelRect> VirtualDisplay::FramePlace(const std::string& title) const {
    std::optional<Engine::PixelRect> place;
    WithWindow(name, title, [&](Display* display, Window window) {
        // The frame is the window's forebear that is a child of the root.
        for (;;) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
            if (children) XFree(children);
            if (parent == root || parent == 0) break;
            window = parent;
        }
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes))
            place = Engine::PixelRect{attributes.x, attributes.y,
                                      attributes.width + 2 * attributes.border_width,
                                      attributes.height + 2 * attributes.border_width};
    });
    return place;
}

void VirtualDisplay::Resize(const std::string& title, int width, int height) const {
    WithWindow(name, title, [&](Display* display, Window window) {
        XResizeWindow(display, window, width, height);
    });
}

void VirtualDisplay::SetFullscreen(const std::string& title, bool isFullscreen) const {
    WithWindow(name, title, [&](Display* display, Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = isFullscreen ? 1 : 0; // Added, or removed.
        event.xclient.data.l[1] =
            static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
        event.xclient.data.l[3] = 1; // From an application, as a pager would send it.
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    });
}

void VirtualDisplay::MarkState(const std::string& title, const char* state) const {
    WithWindow(name, title, [&](Display* display, Window window) {
        const char* property = "_NET_WM_STATE";
        std::vector<long> states = Items(display, window, property, 64);
        states.insert(states.begin(), static_cast<long>(XInternAtom(display, state, False)));
        XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
        XClearArea(display, window, 0, 0, 0, 0, True);
    });
}

bool VirtualDisplay::Minimise(const std::string& title) const {
    WithWindow(name, title, [](Display* display, Window window) {
        XIconifyWindow(display, window, DefaultScreen(display));
    });
    return AwaitShown(title, false);
}

bool VirtualDisplay::Restore(const std::string& title) const {
    WithWindow(
        name, title, [](Display* display, Window window) { XMapRaised(display, window); }, false);
    return AwaitShown(title, true);
}

bool VirtualDisplay::AwaitShown(const std::string& title, bool isShown) const {
    for (int look = 0; look < 500; ++look) {
        if (Place(title).has_value() == isShown) return true;
        usleep(10'000);
    }
    return false;
}

} // namespace Testing
