#include "framework/xml/xml_utility.h"

#include "framework/json/zan_json_object.h"

#include <fmt/format.h>

namespace Zandrel::Orvo {
namespace {

using Engine::Type;
using Engine::Value;
using Engine::XmlElement;
using Kind = Type::Kind;

constexpr int kMaxDepth = 128;

bool IsScalar(const Type& type) {
    return type.kind == Kind::Bool || type.kind == Kind::Integer || type.kind == Kind::Float ||
           type.kind == Kind::String || type.kind == Kind::Enum;
}

void RequireRecord(const Type& type) {
    if (type.kind == Kind::Record && !type.forEach) return;
    throw Engine::NotSupportedError(type.name + " has no XML form");
}

std::string ElementName(const Type& type) {
    if (type.held) return ElementName(type.element());
    if (type.kind == Kind::List) return "ArrayOf" + ElementName(type.element());
    return type.name.substr(type.name.rfind(' ') + 1); // "unsigned int" is no XML name.
}

XmlElement ToElement(std::string name, const Value& value, int depth) {
    if (depth > kMaxDepth) throw Engine::RangeError("The value is nested too deeply for XML");
    XmlElement element{std::move(name)};
    const auto addChild = [&](std::string childName, const Value& boxed) {
        const Value child = boxed.Unwrapped();
        if (child.IsNull()) return;
        element.children.push_back(ToElement(std::move(childName), child, depth + 1));
    };

    const Type& type = *value.GetType();
    if (type.kind == Kind::Bool) {
        element.text = value.Get<bool>() ? "true" : "false";
    } else if (IsScalar(type)) {
        element.text = value.ToString();
    } else if (type.kind == Kind::List) {
        for (std::size_t i = 0; i < type.count(value.Address()); ++i) {
            addChild(ElementName(type.element()),
                     Value::View(type.element(), type.at(value.Address(), i)));
        }
    } else {
        RequireRecord(type);
        for (const Engine::FieldInfo* field : type.AllFields()) {
            if (field->CanWrite() && !field->isStatic) addChild(field->name, field->Get(value));
        }
    }
    return element;
}

void ReadInto(const XmlElement& element, const Value& target);

Value ReadNew(const XmlElement& element, const Type& type) {
    Value value = type.Create();
    ReadInto(element, value);
    return value;
}

void ReadInto(const XmlElement& element, const Value& target) {
    const Type& type = *target.GetType();
    if (IsScalar(type)) {
        target.Assign(ZanJsonObject(element.text).To(type));
    } else if (type.hold) {
        type.hold(target.Address(), ReadNew(element, type.element()));
    } else if (type.kind == Kind::List) {
        type.resize(target.Address(), element.children.size());
        for (std::size_t i = 0; i < element.children.size(); ++i) {
            ReadInto(element.children[i],
                     Value::View(type.element(), type.at(target.Address(), i)));
        }
    } else {
        RequireRecord(type);
        for (const Engine::FieldInfo* field : type.AllFields()) {
            if (!field->CanWrite() || field->isStatic) continue;
            if (const XmlElement* child = element.Child(field->name)) {
                field->Set(target, ReadNew(*child, field->type()));
            } else if (const auto attribute = element.Attribute(field->name)) {
                field->Set(target, ReadNew({field->name, *attribute}, field->type()));
            }
        }
    }
}

} // namespace

std::optional<std::string> XmlUtility::SerializeXml(const Value& o) {
    Utf8StringWriter writer;
    const bool isWritten = Engine::Guard([&] {
        const Value root = o.Unwrapped();
        if (root.IsNull()) throw Engine::NullReferenceError("There is nothing to write as XML");
        writer.Write(ToElement(ElementName(*root.GetType()), root, 0));
    });
    return isWritten ? std::optional(writer.ToString()) : std::nullopt;
}

void XmlUtility::SerializeXmlToFile(const std::string& path, const Value& o) {
    if (path.empty()) return;
    if (const std::optional<std::string> xml = SerializeXml(o))
        ZanFileUtil::WriteAllText(path, *xml);
}

void XmlUtility::ReadRoot(const XmlElement& root, const Value& target) {
    const std::string expected = ElementName(*target.GetType());
    if (root.name != expected) {
        throw Engine::FormatError(fmt::format("Expected <{}>, found <{}>", expected, root.name));
    }
    ReadInto(root, target);
}

} // namespace Zandrel::Orvo
