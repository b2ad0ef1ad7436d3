#include "framework/json/zan_json_object.h"

#include "engine/core/log.h"
#include "framework/log/attempt.h"
#include "framework/text/parse.h"
#include "framework/text/unicode.h"
#include "framework/time/time_util.h"

#include <algorithm>
#include <cmath>

namespace Zandrel::Orvo {
namespace {

using Engine::Type;
using Engine::TypeOf;
using Engine::Value;
using Kind = Type::Kind;

const ZanJsonObject& JsonNull() {
    static const ZanJsonObject null(nullptr);
    return null;
}

std::string FirstLetterToLower(std::string_view name) {
    std::size_t rest = 0;
    if (!name.empty()) Text::NextCodePoint(name, rest);
    return Text::ToLower(name.substr(0, rest)).append(name.substr(rest));
}

/// For places that cannot be null: there "nothing" becomes the type's empty value.
Value ToOrEmpty(const ZanJsonObject& json, const Type& type) {
    Value converted = json.To(type);
    return converted.IsNull() ? type.Create() : converted;
}

Value WholeNumber(const Type& type, std::int64_t number) {
    Value value = type.Create();
    value.SetInteger(number);
    if (value.ToInteger() != number || (number < 0 && !type.isSigned)) Text::ThrowOverflow();
    return value;
}

Value ToInteger(const ZanJsonObject& json, const Type& type) {
    if (&type != &TypeOf<char16_t>() || !json.IsString()) return WholeNumber(type, json.AsLong());
    const std::u16string text = Text::ToUtf16(json.ToString());
    if (text.size() != 1) throw Engine::FormatError("A character needs a text of length one");
    return text.front();
}

Value ToEnum(const ZanJsonObject& json, const Type& type) {
    const std::string text = json.ToString();
    if (const auto number = Text::TryParseInt64(text)) return WholeNumber(type, *number);
    const Type::Enumerator* named = type.FindEnumerator(Text::Trim(text));
    if (!named) throw Engine::ArgumentError(fmt::format("{} has no value \"{}\"", type.name, text));
    return WholeNumber(type, named->value);
}

Value ToHolder(const ZanJsonObject& json, const Type& type) {
    const Value content = json.IsNull() ? Value() : json.To(type.element());
    if (content.IsNull()) return {};
    Value holder = type.Create();
    type.hold(holder.Address(), content);
    return holder;
}

Value ToList(const ZanJsonObject::List& elements, const Type& type) {
    Value list = type.Create();
    const bool isWhole = Attempt([&] {
        type.resize(list.Address(), elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            Value::View(type.element(), type.at(list.Address(), i))
                .Assign(ToOrEmpty(elements[i], type.element()));
        }
    });
    return isWhole ? list : Value();
}

Value ToMap(const ZanJsonObject::Dictionary& members, const Type& type) {
    Value map = type.Create();
    const bool isWhole = Attempt([&] {
        for (const auto& [name, member] : members) {
            void* slot = type.atKey
                             ? type.atKey(map.Address(), name)
                             : type.atBoxedKey(map.Address(), ZanJsonObject(name).To(type.key()));
            Value::View(type.element(), slot).Assign(ToOrEmpty(member, type.element()));
        }
    });
    return isWhole ? map : Value();
}

Value ToRecord(const ZanJsonObject::Dictionary& members, const Type& type) {
    Value record = type.Create();
    for (const Engine::FieldInfo* field : JsonMembersOf(type)) {
        const ZanJsonObject* member = members.Find(field->name);
        if (!member && field->isProperty) member = members.Find(FirstLetterToLower(field->name));
        if (member) field->Set(record, ToOrEmpty(*member, field->type()));
    }
    return record;
}

[[noreturn]] void ThrowNoScalar() {
    throw Engine::InvalidCastError("A JSON object or array is neither a number nor a boolean");
}

} // namespace

std::vector<const Engine::FieldInfo*> JsonMembersOf(const Type& type) {
    std::vector<const Engine::FieldInfo*> members = type.AllFields();
    std::erase_if(members, [](const Engine::FieldInfo* field) {
        return !field->CanWrite() || field->attributes.Find(ZanJsonIgnoreAttribute);
    });
    std::stable_partition(members.begin(), members.end(),
                          [](const Engine::FieldInfo* field) { return !field->isProperty; });
    return members;
}

ZanJsonObject::ZanJsonObject(List raw) : _obj(std::make_shared<const List>(std::move(raw))) {}

ZanJsonObject::ZanJsonObject(Dictionary raw)
    : _obj(std::make_shared<const Dictionary>(std::move(raw))) {}

Value ZanJsonObject::Raw() const {
    return std::visit(
        []<class T>(const T& raw) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return Value();
            } else {
                return Value(raw);
            }
        },
        _obj);
}

Value ZanJsonObject::Unwrap() const {
    if (const List* elements = AsList()) {
        JsonList list;
        for (const ZanJsonObject& element : *elements) list.push_back(element.Unwrap());
        return list;
    }
    if (const Dictionary* members = AsDictionary()) {
        JsonRecord record;
        for (const auto& [name, member] : *members) record.emplace(name, member.Unwrap());
        return record;
    }
    return Raw();
}

const ZanJsonObject::List* ZanJsonObject::AsList() const {
    const auto* list = std::get_if<std::shared_ptr<const List>>(&_obj);
    return list ? list->get() : nullptr;
}

const ZanJsonObject::Dictionary* ZanJsonObject::AsDictionary() const {
    const auto* dictionary = std::get_if<std::shared_ptr<const Dictionary>>(&_obj);
    return dictionary ? dictionary->get() : nullptr;
}

void ZanJsonObject::RequireValue() const {
    if (!*this) throw Engine::NullReferenceError("There is no JSON value");
}

const ZanJsonObject::List& ZanJsonObject::RequireList() const {
    if (!IsList()) throw Engine::NullReferenceError("The JSON value is no array");
    return *AsList();
}

const ZanJsonObject::Dictionary& ZanJsonObject::RequireDictionary() const {
    if (!IsDictionary()) throw Engine::NullReferenceError("The JSON value is no object");
    return *AsDictionary();
}

const ZanJsonObject& ZanJsonObject::operator[](const std::string& name) const {
    const ZanJsonObject* member = IsDictionary() ? AsDictionary()->Find(name) : nullptr;
    return member && *member ? *member : JsonNull();
}

const ZanJsonObject& ZanJsonObject::operator[](std::size_t index) const {
    const List* list = AsList();
    return list && index < list->size() && (*list)[index] ? (*list)[index] : JsonNull();
}

bool ZanJsonObject::AsBool() const {
    if (const auto* text = std::get_if<std::string>(&_obj)) return Text::ParseBool(*text);
    return AsDouble() != 0;
}

int ZanJsonObject::AsInt() const { return Text::Narrow<int>(AsLong()); }

std::int64_t ZanJsonObject::AsLong() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_obj)) return *integer;
    if (const auto* text = std::get_if<std::string>(&_obj)) return Text::ParseInt64(*text);
    const double rounded = std::nearbyint(AsDouble());
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) Text::ThrowOverflow();
    return static_cast<std::int64_t>(rounded);
}

double ZanJsonObject::AsDouble() const {
    RequireValue();
    if (const auto* number = std::get_if<double>(&_obj)) return *number;
    if (const auto* whole = std::get_if<std::int64_t>(&_obj)) return static_cast<double>(*whole);
    if (const auto* flag = std::get_if<bool>(&_obj)) return *flag;
    if (const auto* text = std::get_if<std::string>(&_obj)) return Text::ParseDouble(*text);
    if (!IsNull()) ThrowNoScalar();
    return 0;
}

std::optional<std::string> ZanJsonObject::AsString() const {
    RequireValue();
    if (IsNull()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&_obj)) return *text;
    if (const auto* number = std::get_if<double>(&_obj)) return fmt::format("{:.15G}", *number);
    if (IsList()) return "JSON array";
    if (IsDictionary()) return "JSON object";
    return Raw().ToString();
}

Value ZanJsonObject::To(const Type& type) const {
    RequireValue();
    if (&type == &TypeOf<ZanJsonObject>()) return *this;
    if (&type == &TypeOf<DateTime>()) {
        return TimeUtil::FromTimeStamp(Text::Narrow<std::uint32_t>(AsLong()));
    }
    switch (type.kind) {
    case Kind::Bool: return AsBool();
    case Kind::Integer: return ToInteger(*this, type);
    case Kind::Enum: return ToEnum(*this, type);
    case Kind::String: return IsNull() ? Value() : Value(ToString());
    case Kind::Float: {
        Value number = type.Create();
        number.SetDouble(AsDouble());
        return number;
    }
    case Kind::Any: {
        Value box = type.Create();
        box.Get<Value>() = Unwrap();
        return box;
    }
    case Kind::Optional:
    case Kind::Pointer: return ToHolder(*this, type);
    case Kind::List: return IsList() ? ToList(*AsList(), type) : Value();
    case Kind::Map:
    case Kind::Record:
        if (!IsDictionary()) return {};
        return type.atKey || type.atBoxedKey ? ToMap(*AsDictionary(), type)
                                             : ToRecord(*AsDictionary(), type);
    case Kind::Asset:
    case Kind::Ref: break;
    }
    return {};
}

Value ZanJsonObject::ToOrLog(const Type& type) const {
    Value converted;
    Attempt([&] { converted = To(type); });
    return converted;
}

JsonList ZanJsonObject::AsArray(const Type& elementType) const {
    JsonList converted;
    for (const ZanJsonObject& element : RequireList()) converted.push_back(element.To(elementType));
    return converted;
}

} // namespace Zandrel::Orvo
