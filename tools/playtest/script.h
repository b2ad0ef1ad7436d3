/// A playtest script: one command a line, '#' comments, double quotes around words with blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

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

} // namespace Playtest
