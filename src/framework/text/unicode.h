/// Unicode classes and conversions for UTF-8 text. None of them looks at the locale.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zandrel::Text {

/// Decodes the character at `position`, which must lie inside the text, and steps over it. A
/// broken sequence reads as U+FFFD. A lone surrogate, which JSON text can carry, reads as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t c);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
/// Joins surrogate pairs and keeps lone surrogates.
std::string FromUtf16(std::u16string_view text);

bool IsWhiteSpace(char32_t c);
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

/// Bytes as text: UTF-8 unless a byte-order mark, which is dropped, says UTF-16 or UTF-32.
std::string Decode(std::span<const std::uint8_t> bytes);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace Zandrel::Text
