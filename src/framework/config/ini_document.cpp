/*
 * Reads INI text line by line into a global section and named ones. `section` points at the
 * section that receives keys, and each header line moves it on; the first line that breaks a rule
 * ends the parse with an exception, so no partial document is returned.
 */
#include "framework/config/ini_document.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/error.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {

// Not inih: as packaged it cuts values at " ;" and lines at 200 bytes, splits at ':' and joins
// indented lines.
IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    Section* section = &document.global;
    for (int number = 1; !text.empty(); ++number) {
        // Without a final newline `find` gives npos, and the minimum makes `end` the whole rest: 3
        // for "a=1". The text is not empty here, so `size() - 1` cannot wrap.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = Text::Trim(text.substr(0, end));
        text.remove_prefix(end);
        if (line.empty() || line.front() == ';') continue;

        const auto require = [&](bool condition, std::string_view problem) {
            if (condition) return;
            throw Engine::FormatError(fmt::format("INI line {}: {}", number, problem));
        };
        if (line.front() == '[' && line.back() == ']') {
            const std::string name(Text::Trim(line.substr(1, line.size() - 2)));
            require(!name.empty(), "the section has no name");
            require(!document.sections.contains(name), "the section is given twice");
            section = &document.sections[name];
        } else {
            // Only the first '=' splits: "a=b=c" gives the key "a" and the value "b=c".
            const std::size_t equals = line.find('=');
            require(equals != std::string_view::npos, "neither a section nor a key");
            const std::string key(Text::Trim(line.substr(0, equals)));
            require(!section->contains(key), "the key is given twice");
            (*section)[key] = Text::Trim(line.substr(equals + 1));
        }
    }
    return document;
}

} // namespace Zandrel::Orvo
