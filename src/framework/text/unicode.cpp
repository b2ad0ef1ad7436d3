/*
 * Decodes and encodes UTF-8 by hand and leaves character classes, case and surrogate arithmetic to
 * ICU. NextCodePoint and AppendCodePoint are the two primitives: the conversions to and from
 * UTF-16 and UTF-32 loop over them, and Trim and ToLower build on those. Malformed input does not
 * throw; it turns into U+FFFD.
 */
#include "framework/text/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <bit>

namespace Zandrel::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

template <class Unit>
std::basic_string<Unit> ReadUnits(std::string_view bytes, bool bigEndian) {
    std::basic_string<Unit> units;
    // Bytes left over at the end that do not fill a whole unit are dropped.
    for (; bytes.size() >= sizeof(Unit); bytes.remove_prefix(sizeof(Unit))) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < sizeof(Unit); ++i) {
            // The most significant byte is taken first in either order. Little-endian 41 00 reads
            // byte 1, then byte 0, and gives 0x0041.
            unit =
                unit << 8 | static_cast<std::uint8_t>(bytes[bigEndian ? i : sizeof(Unit) - 1 - i]);
        }
        units += static_cast<Unit>(unit);
    }
    return units;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<std::uint8_t>(text[position++]);
    if (lead < 0x80) return lead;
    // The leading one bits of the first byte give the length: 0xE2 is 11100010, so 3. A stray
    // continuation byte gives 1 and is refused.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return kReplacement;

    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // `position` stays on the byte that broke the sequence, so the next call reads it as a
        // lead byte. The lead itself is already consumed, so callers' loops always advance.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC, six bits at a time.
        c = c << 6 | (text[position++] & 0x3F);
    }
    // Indexed by length; the first two entries only fill places. A value below the minimum was
    // written longer than needed, as C0 80 is for 0, and is refused.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return c < kSmallestOfLength[length] || c > kLastCodePoint ? kReplacement : c;
}

void AppendCodePoint(std::string& text, char32_t c) {
    if (c > kLastCodePoint) c = kReplacement;
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr std::uint8_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead byte holds the length mark and the top bits, and the loop adds six bits per byte:
    // U+00E9 becomes C3 A9. Surrogates are encoded like other three-byte values, so NextCodePoint
    // can read them back.
    text += static_cast<char>(kLeadMark[trailing] | c >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) {
        characters += NextCodePoint(text, position);
    }
    return characters;
}

std::string FromUtf32(std::u32string_view text) {
    std::string encoded;
    for (const char32_t c : text) AppendCodePoint(encoded, c);
    return encoded;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t c = NextCodePoint(text, position);
        // Characters beyond 0xFFFF take two units: U+1F600 becomes D83D DE00.
        if (c > 0xFFFF) units += U16_LEAD(c);
        units += c > 0xFFFF ? U16_TRAIL(c) : static_cast<char16_t>(c);
    }
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string encoded;
    for (std::size_t position = 0; position < text.size();) {
        char32_t c = 0;
        U16_NEXT(text, position, text.size(), c);
        AppendCodePoint(encoded, c);
    }
    return encoded;
}

bool IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }
bool IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool IsDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)); }

std::string_view Trim(std::string_view text) {
    std::size_t first = 0, end = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (IsWhiteSpace(NextCodePoint(text, position))) continue;
        // `end` is 0 only until the first character that is not white space. Text of nothing but
        // white space therefore gives an empty view. The result points into the caller's text and
        // must not outlive it.
        if (end == 0) first = start;
        end = position;
    }
    return text.substr(first, end - first);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& c : characters) c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    return FromUtf32(characters);
}

std::string Decode(std::span<const std::uint8_t> bytes) {
    using namespace std::string_view_literals;
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto takeMark = [&](std::string_view mark) {
        if (!raw.starts_with(mark)) return false;
        raw.remove_prefix(mark.size());
        return true;
    };
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it has to be tried first.
    // The `sv` suffix keeps the zero bytes, at which a plain literal would end.
    if (takeMark("\xFF\xFE\0\0"sv)) return FromUtf32(ReadUnits<char32_t>(raw, false));
    if (takeMark("\0\0\xFE\xFF"sv)) return FromUtf32(ReadUnits<char32_t>(raw, true));
    if (takeMark("\xFF\xFE")) return FromUtf16(ReadUnits<char16_t>(raw, false));
    if (takeMark("\xFE\xFF")) return FromUtf16(ReadUnits<char16_t>(raw, true));
    takeMark("\xEF\xBB\xBF");
    return std::string(raw);
}

} // namespace Zandrel::Text
