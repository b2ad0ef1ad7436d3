/// Numbers and booleans from text, the same in every locale. Surrounding white space and a
/// leading sign are allowed. Other text throws `FormatError`, a number out of range
/// `OverflowError`; the `Try` forms answer nothing instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Zandrel::Text {

/// "true" or "false" in any letter case.
bool ParseBool(std::string_view text);

double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

std::int64_t ParseInt64(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

[[noreturn]] void ThrowOverflow();

/// `value` as the narrower integer type `T`.
template <class T>
T Narrow(std::int64_t value) {
    if (!std::in_range<T>(value)) ThrowOverflow();
    return static_cast<T>(value);
}

inline int ParseInt(std::string_view text) { return Narrow<int>(ParseInt64(text)); }

inline std::optional<int> TryParseInt(std::string_view text) {
    const std::optional<std::int64_t> value = TryParseInt64(text);
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace Zandrel::Text
