/// XML as a plain tree of elements. A document type declaration is accepted and ignored: no
/// entity is expanded and nothing outside the text is opened.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct XmlElement {
    std::string name;
    std::string text = {}; ///< The element's own text, without that of its children.
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<XmlElement> children = {};

    /// The root element of a UTF-8 document. Throws `FormatError` when it is malformed.
    static XmlElement Parse(std::string_view text);
    /// The same, in the encoding that the byte-order mark or the declaration names.
    static XmlElement ParseBytes(std::span<const std::uint8_t> bytes);

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    std::optional<std::string> Attribute(std::string_view attributeName) const;

    /// An indented document with this element as its root, declaring `encoding`.
    std::string ToDocument(std::string_view encoding = "utf-8") const;
};

} // namespace Engine
