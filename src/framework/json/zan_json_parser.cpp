#include "framework/json/zan_json_parser.h"

#include "framework/json/zan_json.h"
#include "framework/text/unicode.h"

#include <algorithm>
#include <charconv>

namespace Zandrel::Orvo {
namespace {

constexpr auto npos = std::string_view::npos;

// from_chars accepts a prefix, so the end is compared too: 12abc yields 12 but stops at the a, and
// is refused.
template <class Number>
bool ReadWhole(std::string_view word, Number& number) {
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && stop == word.data() + word.size();
}

/// Appends a UTF-16 unit; the second half of a surrogate pair joins the first.
void AppendCodeUnit(std::string& text, char16_t unit) {
    constexpr std::size_t kSurrogateBytes = 3;
    if (unit >= 0xDC00 && unit <= 0xDFFF && text.size() >= kSurrogateBytes) {
        const std::size_t start = text.size() - kSurrogateBytes;
        std::size_t position = start;
        if (const char32_t last = Text::NextCodePoint(text, position);
            last >= 0xD800 && last <= 0xDBFF) {
            text.replace(start, npos, Text::FromUtf16(std::u16string{char16_t(last), unit}));
            return;
        }
    }
    Text::AppendCodePoint(text, unit);
}

/// Appends text read between quotes. A broken UTF-8 sequence becomes U+FFFD here, as the writer
/// would write it, so two names that differ only in how they are broken make one member.
void AppendText(std::string& text, std::string_view chunk) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::ranges::all_of(chunk, isAscii)) {
        text.append(chunk);
        return;
    }
    for (std::size_t at = 0; at < chunk.size();) {
        Text::AppendCodePoint(text, Text::NextCodePoint(chunk, at));
    }
}

} // namespace

ZanJsonObject ZanJsonParser::Parse(std::string_view jsonString) {
    return ZanJsonParser(jsonString).ParseValue();
}

std::size_t ZanJsonParser::WhiteSpaceAhead() const {
    const auto byte = static_cast<unsigned char>(json[position]);
    if (byte < 0x80) return byte == ' ' || (byte >= '\t' && byte <= '\r') ? 1 : 0;
    // Decodes from a copy, so that asking does not move the parser.
    std::size_t next = position;
    return Text::IsWhiteSpace(Text::NextCodePoint(json, next)) ? next - position : 0;
}

std::string_view ZanJsonParser::NextWord() {
    const std::size_t start = position;
    while (!AtEnd() && std::ranges::count(WORD_BREAK, json[position]) == 0 && !WhiteSpaceAhead()) {
        ++position;
    }
    return json.substr(start, position - start);
}

// Closing brackets, commas and words are consumed here, while an opening bracket, quote, colon or
// number stays in place for the method that handles it.
ZanJsonParser::TOKEN ZanJsonParser::NextToken() {
    for (std::size_t skip; !AtEnd() && (skip = WhiteSpaceAhead()) > 0;) position += skip;
    if (AtEnd()) return TOKEN::NONE;

    const char next = json[position];
    if (next == '-' || (next >= '0' && next <= '9')) return TOKEN::NUMBER;
    switch (next) {
    case '{': return TOKEN::CURLY_OPEN;
    case '[': return TOKEN::SQUARED_OPEN;
    case '"': return TOKEN::STRING;
    case ':': return TOKEN::COLON;
    case '}': ++position; return TOKEN::CURLY_CLOSE;
    case ']': ++position; return TOKEN::SQUARED_CLOSE;
    case ',': ++position; return TOKEN::COMMA;
    }
    const std::string_view word = NextWord();
    if (word == "true") return TOKEN::TRUE_WORD;
    if (word == "false") return TOKEN::FALSE_WORD;
    return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
}

ZanJsonObject ZanJsonParser::ParseByToken(TOKEN token) {
    switch (token) {
    case TOKEN::CURLY_OPEN:
    case TOKEN::SQUARED_OPEN: return ParseNested(token);
    case TOKEN::STRING: return ParseStringObj();
    case TOKEN::NUMBER: return ParseNumber();
    case TOKEN::TRUE_WORD: return ZanJsonObject(true);
    case TOKEN::FALSE_WORD: return ZanJsonObject(false);
    case TOKEN::NULL_WORD: return ZanJsonObject(nullptr);
    // Reached when a comma, say, stands where a value should: in {"a":,"b":1} the comma is used
    // up, a holds no value and b is still read.
    default: return {};
    }
}

ZanJsonObject ZanJsonParser::ParseNested(TOKEN opening) {
    if (depth == ZanJson::kMaxDepth) {
        position = json.size(); // Every open level now meets the end, and gives no value.
        return {};
    }
    ++position;
    ++depth;
    ZanJsonObject value = opening == TOKEN::CURLY_OPEN ? ParseObject() : ParseArray();
    --depth;
    return value;
}

ZanJsonObject ZanJsonParser::ParseObject() {
    ZanJsonObject::Dictionary members;
    for (TOKEN token; (token = NextToken()) != TOKEN::NONE;) {
        if (token == TOKEN::CURLY_CLOSE) return ZanJsonObject(std::move(members));
        // Commas are skipped wherever they stand between members, so doubled, trailing and missing
        // ones are accepted.
        if (token == TOKEN::COMMA) continue;
        std::string name = ParseString();
        if (NextToken() != TOKEN::COLON) break;
        ++position;
        // A repeated name keeps its last value.
        members.insert_or_assign(std::move(name), ParseValue());
    }
    return {};
}

ZanJsonObject ZanJsonParser::ParseArray() {
    ZanJsonObject::List elements;
    // A colon has to end the loop: NextToken does not step over it, so it would add elements for
    // ever. An unknown word ends it too, so [1, foo] gives no value, whereas in {"a":foo} only the
    // member has none.
    for (TOKEN token; (token = NextToken()) != TOKEN::NONE && token != TOKEN::COLON;) {
        if (token == TOKEN::SQUARED_CLOSE) return ZanJsonObject(std::move(elements));
        if (token != TOKEN::COMMA) elements.push_back(ParseByToken(token));
    }
    return {};
}

ZanJsonObject ZanJsonParser::ParseNumber() {
    const std::string_view word = NextWord();
    if (std::int64_t integer = 0; ReadWhole(word, integer)) return ZanJsonObject(integer);

    const bool hasPoint = word.find('.') != npos;
    // from_chars also takes spellings such as -nan(e1), whose e would pass for an exponent; the n
    // rules them out.
    const bool looksLikeFloat =
        (hasPoint || word.find_first_of("eE") != npos) && word.find_first_of("nN") == npos;
    if (double number = 0; looksLikeFloat && ReadWhole(word, number)) return ZanJsonObject(number);
    // Unreadable numbers become a zero of the kind they resemble: 1.2.3 gives 0.0 and 12abc gives
    // the integer 0.
    return hasPoint ? ZanJsonObject(0.0) : ZanJsonObject(0);
}

std::string ZanJsonParser::ParseString() {
    if (!AtEnd()) Text::NextCodePoint(json, position); // Whatever it is, it opens the string.
    std::string text;
    // Each round copies the run up to a quote or backslash, then steps over that character. Text
    // that ends early keeps what was read.
    while (!AtEnd()) {
        const std::size_t start = position;
        while (!AtEnd() && json[position] != '"' && json[position] != '\\') ++position;
        AppendText(text, json.substr(start, position - start));
        if (AtEnd() || json[position++] == '"') break;
        if (!AtEnd()) ParseEscape(text);
    }
    return text;
}

void ZanJsonParser::ParseEscape(std::string& text) {
    switch (const char32_t escape = Text::NextCodePoint(json, position)) {
    case '"':
    case '\\':
    case '/': text += static_cast<char>(escape); break;
    case 'b': text += '\b'; break;
    case 'f': text += '\f'; break;
    case 'n': text += '\n'; break;
    case 'r': text += '\r'; break;
    case 't': text += '\t'; break;
    case 'u': AppendCodeUnit(text, ParseCodeUnit()); break;
    // An unknown escape is dropped together with its backslash, so a\qb reads as ab.
    default: break;
    }
}

char16_t ZanJsonParser::ParseCodeUnit() {
    const std::string_view digits = json.substr(position, 4);
    if (digits.size() < 4) throw Engine::OverflowError("The JSON text ends inside a \\u escape");
    std::uint16_t unit = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, unit, 16).ptr != end) {
        throw Engine::FormatError("A \\u escape needs four hexadecimal digits");
    }
    position += digits.size();
    return unit;
}

} // namespace Zandrel::Orvo
