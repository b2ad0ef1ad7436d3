#include "framework/text/parse.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/error.h"
#include "framework/text/unicode.h"

namespace Zandrel::Text {
namespace {

template <class T>
std::errc ReadNumber(std::string_view text, T& value) {
    text = Trim(text);
    const std::size_t first = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // Keeps out a second sign, "inf" and "nan".
    if (text.find_first_of("0123456789.") != first) return std::errc::invalid_argument;
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return stop == end ? error : std::errc::invalid_argument;
}

template <class T>
T ParseNumber(std::string_view text) {
    T value{};
    const std::errc error = ReadNumber(text, value);
    if (error == std::errc::result_out_of_range) ThrowOverflow();
    if (error != std::errc()) throw Engine::FormatError(fmt::format("\"{}\" is no number", text));
    return value;
}

} // namespace

bool ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "false") return word == "true";
    throw Engine::FormatError(fmt::format("\"{}\" is neither true nor false", text));
}

double ParseDouble(std::string_view text) { return ParseNumber<double>(text); }
float ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::int64_t ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    std::int64_t value = 0;
    if (ReadNumber(text, value) != std::errc()) return std::nullopt;
    return value;
}

void ThrowOverflow() { throw Engine::OverflowError("The number is out of range"); }

} // namespace Zandrel::Text
