#include "engine/xml/xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/core/error.h"

namespace Engine {
namespace {

// Bounds the recursion of `FromNode`. The root has depth 0, so 257 levels pass and the next one
// throws.
constexpr int kMaxDepth = 256;

XmlElement FromNode(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) throw FormatError("Malformed XML: nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(FromNode(child, depth + 1));
        } else {
            // Text and CDATA are joined without their places: "a" before a child and "c" after it
            // become "ac".
            element.text += child.value();
        }
    }
    return element;
}

XmlElement Read(const void* data, std::size_t size, pugi::xml_encoding encoding) {
    pugi::xml_document document;
    // Blank text is kept where it is an element's sole content, while the indentation between
    // elements is dropped.
    const pugi::xml_parse_result result = document.load_buffer(
        data, size, pugi::parse_default | pugi::parse_ws_pcdata_single, encoding);
    if (!result) {
        throw FormatError(
            fmt::format("Malformed XML at byte {}: {}", result.offset, result.description()));
    }
    // pugixml reports a text without a root element as an error, so there is a root here.
    return FromNode(document.document_element(), 0);
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()) = value.c_str();
    }
    // Text goes before the children, wherever it stood when it was read.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) AppendTo(node, child);
}

struct TextWriter : pugi::xml_writer {
    std::string text;

    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

} // namespace

XmlElement XmlElement::Parse(std::string_view text) {
    return Read(text.data(), text.size(), pugi::encoding_utf8);
}

XmlElement XmlElement::ParseBytes(std::span<const std::uint8_t> bytes) {
    return Read(bytes.data(), bytes.size(), pugi::encoding_auto);
}

// Points into `children`, so the result holds only until that vector changes.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName) return &child;
    }
    return nullptr;
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [candidate, value] : attributes) {
        if (candidate == attributeName) return value;
    }
    return std::nullopt;
}

std::string XmlElement::ToDocument(std::string_view encoding) const {
    pugi::xml_document document;
    // Without a declaration node in the document, pugixml would write a default one that names no
    // encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = std::string(encoding).c_str();
    AppendTo(document, *this);
    TextWriter writer;
    document.save(writer, "  ");
    return std::move(writer.text);
}

} // namespace Engine
