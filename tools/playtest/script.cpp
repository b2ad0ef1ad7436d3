#include "script.h"

#include "engine/core/error.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::vector<std::string> SplitWords(std::string_view line, int number) {
    std::vector<std::string> words;
    for (std::size_t at = 0; (at = line.find_first_not_of(kBlanks, at)) != line.npos;) {
        if (line[at] == '#') break;
        const bool isQuoted = line[at] == '"';
        if (isQuoted) ++at;
        const std::size_t end = line.find_first_of(isQuoted ? "\"" : kBlanks, at);
        if (isQuoted && end == line.npos) {
            throw Engine::Error(fmt::format("line {}: a quote is not closed", number));
        }
        words.emplace_back(line.substr(at, end - at));
        at = isQuoted ? end + 1 : end;
    }
    return words;
}

} // namespace

std::vector<Command> ParseScript(std::string_view script) {
    std::vector<Command> commands;
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        script.remove_prefix(std::min(script.size(), line.size() + 1));
        auto words = SplitWords(line, number);
        if (!words.empty()) commands.push_back({number, std::string(line), std::move(words)});
    }
    return commands;
}

float ParseNumber(std::string_view word) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw Engine::Error(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

} // namespace Playtest
