/*
 * Builds addresses, digests and edited copies of UTF-8 text. Searching, replacing and splitting by
 * substring work on the raw bytes, while edits that count or part characters go through UTF-32 and
 * back, so that they cannot cut a multi-byte character in two.
 */
#include "framework/text/string_extension.h"

#include "engine/core/error.h"
#include "framework/files/zan_file_util.h"
#include "framework/text/unicode.h"

namespace Zandrel {

constexpr auto npos = std::string_view::npos;

std::string StringExtension::ToWWWUrl(std::string_view path) {
    const std::string_view scheme = Contains(path, "://") ? "" : FileProtocol;
    return std::string(scheme) + ReplaceAll(path, "\\", "/");
}

std::string StringExtension::ToMD5String(std::string_view str) {
    return Orvo::ZanFileUtil::GetMD5Hash(str);
}

bool StringExtension::Contains(std::string_view source, std::string_view value,
                               StringComparison comparisonType) {
    if (comparisonType == StringComparison::Ordinal) return source.find(value) != npos;
    // Lower-casing both sides makes the match blind to case. An empty `value` is found in whatever
    // text there is, at position 0.
    return Text::ToLower(source).find(Text::ToLower(value)) != npos;
}

std::string StringExtension::Replace(std::string_view value, int startIndex, int length,
                                     std::string_view replacement) {
    std::u32string characters = Text::ToUtf32(value);
    // Subtracting `startIndex` from the size, rather than adding it to `length`, cannot overflow.
    // A start at the very end with length 0 passes and appends.
    if (startIndex < 0 || length < 0 || length > std::ssize(characters) - startIndex) {
        throw Engine::ArgumentError("The range to replace lies outside the text");
    }
    return Text::FromUtf32(characters.replace(startIndex, length, Text::ToUtf32(replacement)));
}

std::string StringExtension::ReplaceAll(std::string_view value, std::string_view from,
                                        std::string_view to) {
    std::string replaced;
    // The search resumes behind each match, so inserted text is not searched again: "aaa" with
    // "aa" to "a" gives "aa". An empty `from` would match at 0 for ever, so it skips the loop.
    for (std::size_t found; !from.empty() && (found = value.find(from)) != npos;) {
        replaced.append(value.substr(0, found)).append(to);
        value.remove_prefix(found + from.size());
    }
    return replaced.append(value);
}

std::vector<std::string> StringExtension::Split(std::string_view value, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t found; (found = value.find(separator)) != npos;) {
        pieces.emplace_back(value.substr(0, found));
        value.remove_prefix(found + 1);
    }
    // The rest after the last separator is a piece too, so empty text gives one empty piece.
    pieces.emplace_back(value);
    return pieces;
}

std::string StringExtension::AddSplit(std::string_view value, char32_t separator) {
    const std::u32string characters = Text::ToUtf32(value);
    std::u32string split;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        split += characters[i];
        // "ab cd" becomes "a b cd", since c follows a separator. The tests on `i` come first and
        // keep both neighbours inside the text.
        if (i + 1 < characters.size() && characters[i] != separator &&
            characters[i + 1] != separator && (i == 0 || characters[i - 1] != separator)) {
            split += separator;
        }
    }
    return Text::FromUtf32(split);
}

} // namespace Zandrel
