/// The desktop stand-in for the Android host, as the programs and tests see it. Nothing that it is
/// told leaves the machine; every call shows in the trace as a `host` event.
#pragma once

#include "engine/platform/java_bridge.h"

#include <set>

namespace Host {

/// What kind of build and device the host pretends to be.
struct Profile {
    /// The manifest's values.
    std::map<std::string, Engine::JavaValue> metaData = {{"UMENG_CHANNEL", "A005"}};
    /// Feature switches; one that is absent counts as on.
    std::map<std::string, std::string> switches;
    /// The version codes of other installed apps, by their key.
    std::map<std::string, int> installedApps;
    /// Whether the game is told that the device has an app store.
    bool hasMarket = false;
    /// The JSON that another app passed along when it opened this one.
    std::string launchParams;
    std::set<std::string> missingClasses;
    /// The age that the app is meant for.
    int appAge = 3;
    /// False in a build whose game answers the back key with an exit dialog of its own.
    bool showsExitDialog = true;
};

Profile& TheProfile();

/// Makes the host answer the Java bridge. Call it before the first frame.
void Install();

/// Sends the game a host message, which arrives on the main thread in the next frame.
void PostMessage(std::string name, std::string data = {});

/// The window was minimised or restored.
void SetInBackground(bool isInBackground);

/// The user's language as Android would name it: "en", "zh", "zht".
std::string Language();

} // namespace Host
