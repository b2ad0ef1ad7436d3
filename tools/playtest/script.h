/// A playtest script: one command a line, '#' comments, double quotes around words with blanks.
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// A day of game time: more than any playtest needs, and few enough frames that the float time of
/// a line counts every one of them.
inline constexpr double kLongestSeconds = 24 * 3600;

struct Command {
    int line = 0;
    std::string text;
    /// The command's name, then its arguments.
    std::vector<std::string> words;
};

/// Throws at an unclosed quote.
std::vector<Command> ParseScript(std::string_view script);

/// Throws unless the whole word is a finite number.
float ParseNumber(std::string_view word);

/// Throws unless the whole word is a number of seconds from 0 to `kLongestSeconds`.
float ParseSeconds(std::string_view word);

/// A target that starts as a number does and holds a comma is "X,Y", fractions of the screen from
/// the lower left; any other target is a name, and gives nothing. Throws at an "X,Y" that is
/// malformed or off the screen.
std::optional<Engine::Vec2> ParseScreenFractions(std::string_view target);

} // namespace Playtest
