/// The desktop stand-in for the Android host, as the programs see it.
#pragma once

#include <string>

namespace Host {

/// Makes the host answer the Java bridge. Call it once, before the first frame.
void Install();

/// Sends the game a host message, which arrives on the main thread in the next frame.
void PostMessage(std::string name, std::string data = {});

/// The window was minimised or restored.
void SetInBackground(bool isInBackground);

} // namespace Host
