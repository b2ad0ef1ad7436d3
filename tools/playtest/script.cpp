/*
 * Splits a script into numbered commands and converts single words into numbers, times and screen
 * points. ParseScript cuts the text into lines and SplitWords cuts those into words, without
 * knowing which commands exist. The other functions are called later on single words and share
 * ReadNumber, which reports a bad number as an empty result so that its callers can word the error
 * themselves.
 */
#include "script.h"

#include "engine/core/error.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Playtest {
namespace {

// The carriage return counts as a blank, so a script with Windows line ends does not get one stuck
// to the last word of a line.
constexpr std::string_view kBlanks = " \t\r";
/// How a target X,Y starts: a comma too, so that ",0.5" is a malformed point rather than a name.
constexpr std::string_view kNumberStarts = "0123456789.+-,";

/// The whole word as a finite number, or nothing.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view word) {
    Number number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The three tests catch different words: "abc" or a number out of range sets the error code,
    // "1.5x" stops short of the end, and "inf" or "nan" is accepted by `from_chars` but is not
    // finite. A leading plus sign is refused too, as `from_chars` does not take one.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

// Quotes and '#' have their meaning just at the start of a word, so a#b is one plain word. In say
// "my clip.ogg" the quoted part becomes one word without its quotes, and a pair of quotes with
// nothing inside gives an empty word.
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
        // Steps over the closing quote. For an unquoted last word `end` is `npos`, with which the
        // next search finds nothing and the loop ends.
        at = isQuoted ? end + 1 : end;
    }
    return words;
}

} // namespace

std::vector<Command> ParseScript(std::string_view script) {
    std::vector<Command> commands;
    // Blank and comment lines yield no command but still raise the number, so messages match the
    // lines seen in an editor.
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The extra 1 removes the line break. The minimum covers a last line without one, where
        // there is nothing more to remove.
        script.remove_prefix(std::min(script.size(), line.size() + 1));
        auto words = SplitWords(line, number);
        if (!words.empty()) commands.push_back({number, std::string(line), std::move(words)});
    }
    return commands;
}

float ParseNumber(std::string_view word) {
    const auto number = ReadNumber<float>(word);
    if (!number) throw Engine::Error(fmt::format("\"{}\" is not a number", word));
    return *number;
}

float ParseSeconds(std::string_view word) {
    const auto seconds = ReadNumber<double>(word); // Then 1e39 s is only too long.
    if (!seconds) throw Engine::Error(fmt::format("\"{}\" is not a number of seconds", word));
    if (*seconds < 0) throw Engine::Error(fmt::format("{} s is negative", word));
    if (*seconds > kLongestSeconds) {
        throw Engine::Error(
            fmt::format("{} s is longer than a playtest can play ({} s)", word, kLongestSeconds));
    }
    return static_cast<float>(*seconds);
}

std::optional<Engine::Vec2> ParseScreenFractions(std::string_view target) {
    const std::size_t comma = target.find(',');
    // The comma is looked for first, so an empty target returns before its first character is
    // read. "door,left" starts with a letter and stays a name.
    if (comma == target.npos || kNumberStarts.find(target[0]) == target.npos) return {};
    const auto x = ReadNumber<float>(target.substr(0, comma));
    // The rest after the first comma must be one number, so "0.1,0.2,0.3" is refused.
    const auto y = ReadNumber<float>(target.substr(comma + 1));
    if (!x || !y) throw Engine::Error(fmt::format("\"{}\" is not X,Y", target));
    if (*x < 0 || *x > 1 || *y < 0 || *y > 1) {
        throw Engine::Error(
            fmt::format("{} is off the screen, which runs from 0 to 1 each way", target));
    }
    return Engine::Vec2(*x, *y);
}

} // namespace Playtest
