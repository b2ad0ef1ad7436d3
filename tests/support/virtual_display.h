/// An X display of a test's own, for the window as a player's desktop shows it.
#pragma once

#include "engine/render/image.h"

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

private:
    VirtualDisplay(int process, std::string name, int width, int height);

    int process;
    std::string name;
    int width, height;
    /// What SDL would have used before; this display is its own while it lives.
    std::optional<std::string> oldDisplay, oldDriver;
};

} // namespace Testing
