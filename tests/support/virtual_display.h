/// An X display of a test's own, for the window as a player's desktop shows it.
#pragma once

#include "engine/render/frame.h"

#include <optional>
#include <string>

namespace Testing {

class VirtualDisplay {
public:
    /// A server with one screen of this size, or nothing when none can be started here.
    static std::optional<VirtualDisplay> Start(int width, int height);
    VirtualDisplay(VirtualDisplay&& other) noexcept;
    VirtualDisplay& operator=(VirtualDisplay&&) = delete;
    ~VirtualDisplay();

    /// What the screen shows, from its lower left, as it stands once every request before this
    /// one has reached the server.
    Engine::Image Shot() const;

    /// Starts a small window manager, which then frames, places and sizes the windows; false when
    /// none starts here. It ends with the display.
    bool StartWindowManager();

    /// Puts a panel of this height along the foot of the screen, as a desktop's task bar, which the
    /// window manager keeps windows off; false when its usable area does not shrink so. It lasts
    /// as long as the display.
    bool AddPanel(int panelHeight);
    /// The part of the screen that the window manager gives windows, frames and all.
    std::optional<Engine::PixelRect> WorkArea() const;

    /// Where a top-level window of that title shows its own pixels on the screen, counted from the
    /// screen's upper left, as the server holds it now.
    std::optional<Engine::PixelRect> Place(const std::string& title) const;
    /// Where it lies with the frame that the window manager gave it, which may be none.
    std::optional<Engine::PixelRect> FramePlace(const std::string& title) const;
    /// Asks for the window of that title to take this size, as a user's drag of its edge would:
    /// the window manager, if there is one, may see to it a little later.
    void Resize(const std::string& title, int width, int height) const;
    /// Asks the window manager to make that window fill the screen, or to give it back its size.
    void SetFullscreen(const std::string& title, bool isFullscreen) const;
    /// Puts that state first in the list of the window's states, before those that the window
    /// manager holds, as a desktop that marks the window with the focus does; the window manager
    /// drops it when it next changes the window's state. Then the window is exposed, so that its
    /// client hears of an event, as when something passes over it.
    void MarkState(const std::string& title, const char* state) const;
    /// Asks the window manager to minimise that window, and waits until the screen no longer
    /// shows it; or asks for it back, and waits until it shows again. False when it did not.
    bool Minimise(const std::string& title) const;
    bool Restore(const std::string& title) const;

private:
    VirtualDisplay(int process, std::string name, int width, int height);
    /// Waits until the screen shows that window, or no longer shows it; false when it has not after
    /// some seconds.
    bool AwaitShown(const std::string& title, bool isShown) const;

    int process;
    /// The window manager's, or 0.
    int manager = 0;
    std::string name;
    int width, height;
    /// The connection that holds the panel, or none.
    void* panel = nullptr;
    /// What SDL would have used before; this display is its own while it lives.
    std::optional<std::string> oldDisplay, oldDriver;
};

} // namespace Testing
