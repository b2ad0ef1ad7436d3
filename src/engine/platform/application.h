/// What the game knows of the device and of itself. The program sets the facts before the first
/// frame; tests may change them.
#pragma once

#include "engine/core/error.h"
#include "engine/core/math.h"

#include <optional>
#include <string>

namespace Engine {

enum class Platform { Android, IOS, Editor };
enum class Reachability { None, Carrier, LocalNetwork };

struct ApplicationFacts {
    Platform platform = Platform::Android;
    bool isDebugBuild = false;
    /// False in a tool that only looks at content.
    bool isPlaying = true;
    std::string identifier = "com.zandrel.pello";
    std::string productName = "Pello";
    std::string version = "1.0.0";
    /// The user's language as a locale name: "en", "zh_TW", "pt_BR".
    std::string systemLanguage = "en";
    Reachability reachability = Reachability::None;
    bool keepsScreenAwake = false;
    /// Read-only files that ship with the game.
    std::string packageFolder;
    /// The game's own writable files.
    std::string dataFolder;
    std::string cacheFolder;
    /// The preference store and what else outlives the data folder.
    std::string configFolder;
};

namespace Application {

ApplicationFacts& Facts();

/// Points the facts and the asset roots at a package; throws `ContentError` when the folder holds
/// none.
void UsePackage(const std::string& folder);
/// The package that lies beside the running program, whether built or installed.
std::string DefaultPackageFolder();
/// Keeps all the user's files below one folder; with an empty name, in the XDG folders.
void UseUserFolder(const std::string& folder);

/// Only notes the address in the log: a child must not be led out of the game.
void OpenAddress(const std::string& address);

/// Asks the program to end after this frame.
void Quit();
/// Ends the program after this frame, since it cannot go on without a file of its own that
/// cannot be read; the program tells the player so. Unlike `Quit`, never ignored. The first such
/// file is the one told of. Any thread may call it.
void Fail(const UnreadableFile& file);
/// The file that ended the program, if one did.
const std::optional<UnreadableFile>& Failure();
bool IsQuitting();
/// While false, `Quit` is ignored: random play must not end its own run.
void AllowQuitting(bool isAllowed);

} // namespace Application

/// The game's picture in pixels, without any side bars. The origin is the lower left corner.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
/// As on a phone of the usual size, whatever the window's.
float Dpi();
void SetSize(int width, int height);

} // namespace Screen

} // namespace Engine
