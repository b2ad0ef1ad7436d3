/// INI text as "orvo.cfg" uses it: names are case-sensitive, only a whole line can be a comment
/// (";"), and nothing may be given twice.
#pragma once

#include <string>
#include <string_view>

#include "framework/util/ordered_map.h"

namespace Zandrel::Orvo {

struct IniDocument {
    using Section = OrderedMap<std::string, std::string>;

    Section global; ///< The keys before the first section.
    OrderedMap<std::string, Section> sections;

    /// Throws `FormatError`, naming the first bad line by its number.
    static IniDocument Parse(std::string_view text);
};

} // namespace Zandrel::Orvo
