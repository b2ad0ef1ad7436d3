/// Carries out the commands of a script.
#pragma once

#include "engine/core/random.h"
#include "script.h"
#include "session.h"

namespace Playtest {

/// Every run starts on the same ordinary Monday, 2024-03-11.
inline constexpr double kStartDate = 1710151200;

struct Player {
    Session session;
    Engine::RandomStream random;
};

/// Answers, before the game starts, what is wrong with the first line that could not be played as
/// written (no such command, a number or a time that cannot be counted, a point off the screen), or
/// nothing. What depends on the game, such as a target's name, is only known when its line is run.
std::string CheckScript(const std::vector<Command>& script);

/// Answers what went wrong, or nothing.
std::string RunScript(Player& player, const std::vector<Command>& script);

std::string ReadOrThrow(const std::string& path);

} // namespace Playtest
