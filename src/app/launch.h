/// What the game's programs do alike before the first frame.
#pragma once

#include <string>

namespace App {

struct LaunchOptions {
    /// Empty for the user's XDG folders.
    std::string userFolder;
    std::string language = "en";
    unsigned seed = 0;
};

/// Finds the package, registers the modules, installs the host and asks for the first scene.
/// Throws when the package is missing. A user folder that cannot be written is said on standard
/// error, and the game plays on.
void Launch(const LaunchOptions& options);

/// The window was minimised or restored. The game hears of it at once, since no frame runs while
/// it is minimised, and the sound card and the microphone rest meanwhile.
void SetMinimised(bool isMinimised);

/// What is wrong with a user folder named on the command line; empty when nothing is.
std::string CheckUserFolder(const std::string& folder);

/// The user folder of a fresh install, for tools. It is removed again with this object.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path;
};

struct Size {
    int width = 0, height = 0;
};

/// From "720x1280"; throws on anything else.
Size ParseSize(const std::string& text);

} // namespace App
