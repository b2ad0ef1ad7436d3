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

/// Answers what went wrong, or nothing.
std::string RunScript(Player& player, const std::vector<Command>& script);

std::string ReadOrThrow(const std::string& path);

} // namespace Playtest
