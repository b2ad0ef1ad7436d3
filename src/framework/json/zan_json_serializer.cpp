/*
 * Writes an engine value as JSON text by walking it recursively and appending to one string.
 * SerializeValue picks a method by the kind of the value, and SerializeOther sorts out what the
 * kind alone does not settle, down to records written member by member. Containers go through
 * Open, then BeginElement or BeginMember before each value, then Close, which places the commas
 * and counts the depth.
 */
#include "framework/json/zan_json_serializer.h"

#include "engine/core/log.h"
#include "framework/json/zan_json.h"
#include "framework/text/unicode.h"
#include "framework/time/time_util.h"

#include <algorithm>

namespace Zandrel::Orvo {
namespace {

using Engine::Type;
using Engine::Value;
using Kind = Type::Kind;

// Also used on plain char: a byte of a multi-byte UTF-8 character converts to a unit above 126,
// whether char is signed or not.
bool NeedsNoEscape(char16_t unit) {
    return unit >= 32 && unit <= 126 && unit != '"' && unit != '\\';
}

template <class... Serializers>
std::span<const IZanJsonCustomSerializer* const> OneOfEach() {
    // Both are static because the span handed out points into them: the tuple owns the instances,
    // the list only holds their addresses.
    static const std::tuple<Serializers...> instances;
    static const IZanJsonCustomSerializer* const list[] = {&std::get<Serializers>(instances)...};
    return list;
}

} // namespace

std::string ZanJsonSerializer::Serialize(const Value& obj) {
    ZanJsonSerializer serializer;
    serializer.SerializeValue(obj);
    return std::move(serializer.builder);
}

std::span<const IZanJsonCustomSerializer* const> ZanJsonSerializer::CustomSerializers() {
    using namespace ZanJsonCustomSerializers;
    return OneOfEach<QuaternionSerializer, Vector4Serializer, Vector3Serializer,
                     Vector3IntSerializer, Vector2Serializer, Vector2IntSerializer, RectSerializer,
                     RectIntSerializer, BoundsSerializer, BoundsIntSerializer>();
}

const IZanJsonCustomSerializer* ZanJsonSerializer::GetCustomSerializer(const Type& type) {
    for (const IZanJsonCustomSerializer* serializer : CustomSerializers()) {
        // Types are compared by address, so a match needs the same Type object, not an equal one.
        if (&serializer->TargetType() == &type) return serializer;
    }
    return nullptr;
}

void ZanJsonSerializer::Open(char bracket) {
    // Exactly kMaxDepth open brackets are allowed, as in ParseNested. Without the limit, a value
    // that contains itself would recurse until the stack ran out.
    if (++depth > ZanJson::kMaxDepth) {
        throw Engine::RangeError("The value is nested too deeply for JSON, or contains itself");
    }
    builder += bracket;
}

void ZanJsonSerializer::BeginElement() {
    // The last character tells whether this is the first element: in [1,2] the 1 follows the
    // bracket and the 2 needs a comma. Open must have run before.
    if (builder.back() != '[' && builder.back() != '{') builder += ',';
}

void ZanJsonSerializer::BeginMember(std::string_view name) {
    BeginElement();
    SerializeString(name);
    builder += ':';
}

void ZanJsonSerializer::Close(char bracket) {
    --depth;
    builder += bracket;
}

void ZanJsonSerializer::SerializeValue(const Value& boxed) {
    const Value value = boxed.Unwrapped();
    if (value.IsNull()) {
        builder += "null";
        return;
    }
    switch (value.GetType()->kind) {
    case Kind::Bool: builder += value.Get<bool>() ? "true" : "false"; break;
    case Kind::String: SerializeString(value.Get<std::string>()); break;
    case Kind::Float: SerializeFloat(value.ToString()); break;
    case Kind::Enum: builder += fmt::to_string(value.ToInteger()); break;
    case Kind::List: SerializeArray(value); break;
    case Kind::Map: SerializeObject(value); break;
    default: SerializeOther(value);
    }
}

void ZanJsonSerializer::SerializeOther(const Value& value) {
    const Type& type = *value.GetType();
    // Tested before the integer kind, so that the character A is written as "A" and not as a
    // number.
    if (const auto* character = value.TryGet<char16_t>()) {
        SerializeString(Text::FromUtf16({character, 1}));
    } else if (type.kind == Kind::Integer) {
        builder += value.ToString();
    } else if (const auto* json = value.TryGet<ZanJsonObject>()) {
        SerializeParsed(*json);
    } else if (const auto* date = value.TryGet<DateTime>()) {
        builder += TimeUtil::TimeStampToString(*date);
    } else if (const IZanJsonCustomSerializer* custom = GetCustomSerializer(type)) {
        builder += custom->Serialize(value);
    } else if (type.forEach) {
        // A container with a key type becomes an object, its keys turned to text; one without
        // becomes an array.
        Open(type.key ? '{' : '[');
        type.forEach(value.Address(), [&](const Value& key, const Value& element) {
            type.key ? BeginMember(key.ToString()) : BeginElement();
            SerializeValue(element);
        });
        Close(type.key ? '}' : ']');
    } else {
        TrySerializeObject(value);
    }
}

void ZanJsonSerializer::SerializeParsed(const ZanJsonObject& json) {
    if (const ZanJsonObject::List* elements = json.AsList()) {
        Open('[');
        for (const ZanJsonObject& element : *elements) {
            BeginElement();
            SerializeParsed(element);
        }
        Close(']');
    } else if (const ZanJsonObject::Dictionary* members = json.AsDictionary()) {
        Open('{');
        for (const auto& [name, member] : *members) {
            BeginMember(name);
            SerializeParsed(member);
        }
        Close('}');
    } else if (const auto* text = std::get_if<std::string>(&json._obj)) {
        SerializeString(*text);
    } else {
        SerializeValue(json.Raw());
    }
}

void ZanJsonSerializer::SerializeString(std::string_view text) {
    constexpr std::u16string_view kShortEscapes = u"\"\\\b\t\n\f\r";
    // The two lists run in parallel: a tab is at index 3 of the first, and index 3 of the second
    // is t.
    constexpr std::string_view kEscapeLetters = "\"\\btnfr";

    // Only the text from the first byte that needs care is converted to UTF-16. That byte starts a
    // character, since those before it are ASCII.
    const auto plain = std::ranges::find_if_not(text, NeedsNoEscape);
    builder += '"';
    builder.append(text.begin(), plain);
    for (const char16_t unit : Text::ToUtf16({plain, text.end()})) {
        if (NeedsNoEscape(unit)) {
            builder += static_cast<char>(unit);
        } else if (const auto index = kShortEscapes.find(unit); index != kShortEscapes.npos) {
            builder += {'\\', kEscapeLetters[index]};
        } else {
            fmt::format_to(std::back_inserter(builder), "\\u{:04x}", unsigned{unit});
        }
    }
    builder += '"';
}

void ZanJsonSerializer::SerializeFloat(std::string digits) {
    // Tested first, because inf has neither a point nor an e and would come out as inf.0.
    if (digits.ends_with("inf") || digits.ends_with("nan")) {
        digits = "null"; // JSON cannot spell them.
    } else if (digits.find_first_of(".e") == std::string::npos) {
        digits += ".0"; // Or it would read back as an integer.
    }
    builder += digits;
}

void ZanJsonSerializer::SerializeArray(const Value& list) {
    const Type& type = *list.GetType();
    Open('[');
    for (std::size_t i = 0, count = type.count(list.Address()); i < count; ++i) {
        BeginElement();
        SerializeValue(Value::View(type.element(), type.at(list.Address(), i)));
    }
    Close(']');
}

void ZanJsonSerializer::SerializeObject(const Value& map) {
    const Type& type = *map.GetType();
    Open('{');
    for (const std::string& key : type.keys(map.Address())) {
        BeginMember(key);
        SerializeValue(Value::View(type.element(), type.atKey(map.Address(), key)));
    }
    Close('}');
}

void ZanJsonSerializer::TrySerializeObject(const Value& record) {
    std::vector<std::string_view> written;
    Open('{');
    for (const Engine::FieldInfo* field : JsonMembersOf(*record.GetType())) {
        Value member;
        // The member is read before its name is written, so a failed read leaves no name without a
        // value. Of two members with the same name, the first that could be read is written.
        const bool wasRead = Engine::Guard([&] {
            if (std::ranges::count(written, field->name) > 0) {
                throw Engine::ArgumentError(
                    fmt::format("{} has two members \"{}\"", record.GetType()->name, field->name));
            }
            member = field->Get(record);
        });
        if (!wasRead) continue;
        written.push_back(field->name);
        BeginMember(field->name);
        // Stands outside the guard: an error here would leave half-written text behind, so it ends
        // the whole call.
        SerializeValue(member);
    }
    Close('}');
}

} // namespace Zandrel::Orvo
