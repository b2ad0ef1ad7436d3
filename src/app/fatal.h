/// How the game's programs end when they cannot go on: one line on standard error and, where
/// there is a display, the same words in a message box, for whoever started the game from a menu.
#pragma once

#include "engine/core/error.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace App {

/// In words for a parent: "cannot read FILE (missing); install the game again".
std::string Describe(const Engine::UnreadableFile& file);
/// As above for an error that names a file of the game's own that cannot be read; else its text.
std::string Describe(const std::exception& error);

/// "PROGRAM: TEXT" on standard error. With `withBox`, and where a display is there, TEXT is also
/// shown in a message box, and this returns once the box is closed; SIGTERM or SIGINT meanwhile
/// ends the process at once, with status 1.
void SayFatal(std::string_view program, const std::string& text, bool withBox);

/// Where a display is there and `files` is not empty, one message box that names the first few of
/// these files of the game's own and asks for the game to be installed again; it returns once the
/// box is closed, and the game goes on.
void ShowDamagedInstall(const std::vector<Engine::UnreadableFile>& files);

} // namespace App
