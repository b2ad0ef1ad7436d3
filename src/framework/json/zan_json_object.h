/// One parsed JSON value, with typed accessors and conversion into described records.
#pragma once

#include "engine/reflect/type.h"
#include "framework/util/ordered_map.h"

#include <variant>

namespace Zandrel::Orvo {

/// Marks a described field or property that JSON neither writes nor reads:
/// `type.Field("cache", &X::cache).Mark(ZanJsonIgnoreAttribute)`.
inline constexpr const char* ZanJsonIgnoreAttribute = "ZanJsonIgnore";

/// The members of a record that are stored: its fields, then its read-write properties.
std::vector<const Engine::FieldInfo*> JsonMembersOf(const Engine::Type& type);

/// JSON without wrappers. `JsonRecord` also serves to write a record made on the spot:
/// `ZanJson::Serialize(JsonRecord{{"key", name}, {"count", 3}})`.
using JsonRecord = OrderedMap<std::string, Engine::Value>;
using JsonList = std::vector<Engine::Value>;

/// Immutable and cheap to copy. A default one is *no value* and tests false: the parser answers
/// that for bad text, and leaves it where a member was spoilt. It is not JSON's null, and
/// converting it throws `NullReferenceError`.
class ZanJsonObject {
public:
    using List = std::vector<ZanJsonObject>;
    using Dictionary = OrderedMap<std::string, ZanJsonObject>;

    ZanJsonObject() = default;
    explicit ZanJsonObject(std::nullptr_t) : _obj(nullptr) {}
    explicit ZanJsonObject(bool raw) : _obj(raw) {}
    explicit ZanJsonObject(int raw) : _obj(std::int64_t{raw}) {}
    explicit ZanJsonObject(std::int64_t raw) : _obj(raw) {}
    explicit ZanJsonObject(double raw) : _obj(raw) {}
    explicit ZanJsonObject(std::string raw) : _obj(std::move(raw)) {}
    explicit ZanJsonObject(const char* raw) : _obj(std::string(raw)) {}
    explicit ZanJsonObject(List raw);
    explicit ZanJsonObject(Dictionary raw);

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(_obj); }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_obj); }
    bool IsString() const { return std::holds_alternative<std::string>(_obj); }
    bool IsList() const { return AsList() != nullptr; }
    bool IsDictionary() const { return AsDictionary() != nullptr; }

    /// Null, bool, `int64_t`, double, string, or a shared pointer to the `List` or `Dictionary`.
    Engine::Value Raw() const;
    /// The same as a tree of plain values, `JsonList`s and `JsonRecord`s.
    Engine::Value Unwrap() const;

    /// Null for a value of another kind; else good for as long as this value lives.
    const List* AsList() const;
    const Dictionary* AsDictionary() const;
    /// Throws unless this is an array.
    List AsArray() const { return RequireList(); }

    /// Lenient look-ups for a peer's reply: whatever is not there reads as JSON's null.
    const ZanJsonObject& operator[](const std::string& name) const;
    const ZanJsonObject& operator[](std::size_t index) const;

    /// These convert between numbers, booleans and text, and throw where that fails. Null reads as
    /// false, 0 or nothing; a fraction is rounded to the nearest integer, halves to the even one.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    std::optional<std::string> AsString() const;
    /// `AsString`, with null as the empty text.
    std::string ToString() const { return AsString().value_or(""); }
    std::size_t GetHashCode() const { return std::hash<std::string>()(ToString()); }

    /// A new value of that type, or null when the JSON has the wrong shape for it. A record takes
    /// each described field from the member of its name, and each property also from the member
    /// that starts in lower case. A list or map with a bad element is logged and gives null; other
    /// errors are thrown.
    Engine::Value To(const Engine::Type& type) const;
    JsonList AsArray(const Engine::Type& elementType) const;

    /// Logs any error and answers `T{}`. Ask for a `std::optional<T>` or `std::shared_ptr<T>` to
    /// tell that from an empty record.
    template <class T>
    T To() const {
        const Engine::Value converted = ToOrLog(Engine::TypeOf<T>());
        return converted.IsNull() ? T() : std::move(converted.Get<T>());
    }

    /// Each element through `To<T>`. These throw unless the value is an array (an object).
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> converted;
        for (const ZanJsonObject& element : RequireList()) converted.push_back(element.To<T>());
        return converted;
    }
    template <class T>
    std::vector<T> AsArray() const {
        return AsList<T>();
    }
    template <class T>
    OrderedMap<std::string, T> AsDictionary() const {
        OrderedMap<std::string, T> converted;
        for (const auto& [name, value] : RequireDictionary()) {
            converted.emplace(name, value.template To<T>());
        }
        return converted;
    }

private:
    friend class ZanJsonSerializer;

    void RequireValue() const;
    const List& RequireList() const;
    const Dictionary& RequireDictionary() const;
    Engine::Value ToOrLog(const Engine::Type& type) const;

    std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string,
                 std::shared_ptr<const List>, std::shared_ptr<const Dictionary>>
        _obj;
};

} // namespace Zandrel::Orvo
