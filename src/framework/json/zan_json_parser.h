/// The lenient one-pass parser behind `ZanJson::Deserialize`.
#pragma once

#include "framework/json/zan_json_object.h"

namespace Zandrel::Orvo {

class ZanJsonParser {
public:
    /// The characters that end a word, besides white space.
    static constexpr std::string_view WORD_BREAK = "{}[],:\"";

    static ZanJsonObject Parse(std::string_view jsonString);

private:
    /// The three literals carry a suffix because their plain names are macros.
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE_WORD,
        FALSE_WORD,
        NULL_WORD,
    };

    explicit ZanJsonParser(std::string_view json) : json(json) {}

    ZanJsonObject ParseValue() { return ParseByToken(NextToken()); }
    ZanJsonObject ParseByToken(TOKEN token);
    ZanJsonObject ParseNested(TOKEN opening);
    ZanJsonObject ParseObject();
    ZanJsonObject ParseArray();
    ZanJsonObject ParseNumber();
    ZanJsonObject ParseStringObj() { return ZanJsonObject(ParseString()); }
    std::string ParseString();
    void ParseEscape(std::string& text);
    char16_t ParseCodeUnit();

    TOKEN NextToken();
    std::string_view NextWord();
    bool AtEnd() const { return position == json.size(); }
    /// How many bytes of white space make up the next character; 0 when it is none.
    std::size_t WhiteSpaceAhead() const;

    std::string_view json;
    std::size_t position = 0;
    int depth = 0;
};

} // namespace Zandrel::Orvo
