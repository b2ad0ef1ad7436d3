/// Described records to and from XML. Nothing here throws: an error is logged and answered with
/// nothing.
///
/// The root element is named after the type ("ArrayOfLyric" for a list) and holds one element for
/// each member; a list holds one for each item, named after the item's type. Reading ignores the
/// names of items, and takes a member from an attribute too.
#pragma once

#include "engine/reflect/type.h"
#include "engine/xml/xml.h"
#include "framework/files/zan_file_util.h"

namespace Zandrel::Orvo {

/// Collects a document in memory, and has it declare the encoding that it really has.
class Utf8StringWriter {
public:
    static constexpr const char* Encoding = "utf-8";

    void Write(const Engine::XmlElement& root) { text += root.ToDocument(Encoding); }
    const std::string& ToString() const { return text; }

private:
    std::string text;
};

class XmlUtility {
public:
    static std::optional<std::string> SerializeXml(const Engine::Value& o);
    static void SerializeXmlToFile(const std::string& path, const Engine::Value& o);

    template <class T>
    static std::optional<T> DeserializeXml(const Engine::XmlElement& node) {
        return Read<T>([&] { return node; });
    }
    template <class T>
    static std::optional<T> DeserializeXml(std::string_view text) {
        return Read<T>([&] { return Engine::XmlElement::Parse(text); });
    }
    /// UTF-8, unless a byte-order mark or the declaration says otherwise.
    template <class T>
    static std::optional<T> DeserializeXml(ByteSpan bytes) {
        return Read<T>([&] { return Engine::XmlElement::ParseBytes(bytes); });
    }
    /// A missing file is not logged.
    template <class T>
    static std::optional<T> DeserializeXmlFromFile(const std::string& path) {
        if (!ZanFileUtil::IsFileExists(path)) return std::nullopt;
        return Read<T>([&] { return Engine::XmlElement::Parse(ZanFileUtil::ReadAllText(path)); });
    }

private:
    static void ReadRoot(const Engine::XmlElement& root, const Engine::Value& target);

    template <class T, class Parse>
    static std::optional<T> Read(Parse parse) {
        T record{};
        if (!Engine::Guard([&] { ReadRoot(parse(), Engine::Value::View(record)); })) return {};
        return record;
    }
};

} // namespace Zandrel::Orvo
