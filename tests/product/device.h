/// The product layer as it runs in the game, on the desktop host or on a fake one.
#pragma once

#include "support/fake_java_bridge.h"
#include "support/world.h"

namespace Testing {

/// Gives the game a package of its own whose "orvo.cfg" has these lines in section "app".
void Configure(const std::string& lines);

/// Runs the start-up steps and a few frames, on whichever host is installed.
void StartUp();

/// The desktop host's calls that contain `text`, as `method(arguments)`.
std::vector<std::string> HostCalls(std::string_view text);

void PressBack();
/// Taps the middle of the interface element of that name or path.
void TapOn(const std::string& name);

/// A fake host that answers open-protocol requests by their path, and notes them.
struct ProtocolHost : FakeJavaBridge {
    ProtocolHost();

    /// A success whose data is that JSON text.
    void Reply(const std::string& path, const std::string& data);

    std::map<std::string, std::string> replies;
    std::vector<std::string> requests;
    std::string configuration;
};

} // namespace Testing
