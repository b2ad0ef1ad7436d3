/// Shortcuts for addresses, digests and small edits of UTF-8 text.
#pragma once

#include "engine/reflect/type.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zandrel {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

class StringExtension {
public:
    static constexpr std::string_view FileProtocol = "file://";
    static constexpr std::string_view FileProtol = FileProtocol;

    /// Puts "file://" in front of a path that has no scheme, and turns backslashes into '/'.
    static std::string ToWWWUrl(std::string_view path);
    static std::string ToMD5String(std::string_view str);

    static bool Contains(std::string_view source, std::string_view value,
                         StringComparison comparisonType = StringComparison::Ordinal);

    /// Positions count characters, not bytes. Throws `ArgumentError` outside the text.
    static std::string Replace(std::string_view value, int startIndex, int length,
                               std::string_view replacement);
    static std::string ReplaceAll(std::string_view value, std::string_view from,
                                  std::string_view to);
    /// Keeps empty pieces.
    static std::vector<std::string> Split(std::string_view value, char separator);

    /// "abc" becomes "a b c". A character that follows a separator gets none after it.
    static std::string AddSplit(std::string_view value, char32_t separator = U' ');

    /// The value of the enumeration `T` with exactly that name; numbers are not accepted.
    template <class T>
    static T ToEnum(std::string_view value, T defaultValue = T{}) {
        return Engine::ParseEnum<T>(value).value_or(defaultValue);
    }
};

} // namespace Zandrel
