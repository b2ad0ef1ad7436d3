/// Types at run time, and values of any type. `TypeOf<T>()` works for every `T`: numbers, strings,
/// containers and references are understood by themselves, and a class or enumeration adds its
/// members by describing itself (see type_builder.h).
#pragma once

#include "engine/core/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Asset;
class Data;
struct Type;
template <class T>
class TypeBuilder;

template <class T>
const Type& TypeOf();
using TypeGetter = const Type& (*)();

/// A value of any type, or null. Copies share the one value.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text);
    Value(std::string_view text);
    template <class T>
        requires(!std::is_same_v<T, Value>)
    Value(T value) : Value(TypeOf<T>(), new T(std::move(value)), Owning{}) {}

    /// Looks at a value that lives elsewhere, and must not outlive it.
    static Value View(const Type& type, void* address);
    template <class T>
    static Value View(const T& value) {
        return View(TypeOf<T>(), const_cast<T*>(&value));
    }
    /// Looks at an object as its most derived class; null when that class was never described.
    static Value ViewObject(Object& object);

    bool IsNull() const { return !type; }
    /// Null for a null value.
    const Type* GetType() const { return type; }
    void* Address() const { return data.get(); }
    /// The address of the value as `target`, its own type or a base; else null.
    void* AddressAs(const Type& target) const;

    /// Null unless the value is a `T` or derives from it.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(AddressAs(TypeOf<T>()));
    }
    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }
    /// As `TryGet`, but throws.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(AddressOrThrow(TypeOf<T>()));
    }
    /// Shares ownership of the value as a `T`; null when it is none.
    template <class T>
    std::shared_ptr<T> Share() const {
        T* target = TryGet<T>();
        return target ? std::shared_ptr<T>(data, target) : nullptr;
    }
    /// A copy as `T`, by the rules of `ConvertTo`.
    template <class T>
    T As() const {
        return ConvertTo(TypeOf<T>()).template Get<T>();
    }

    /// The value as `target`. Besides its own type and bases: a number widens, an integer becomes a
    /// float, null becomes an empty holder, and holders take what they can hold. Throws otherwise.
    Value ConvertTo(const Type& target) const;
    /// Overwrites the value in place with `source`, converted.
    void Assign(const Value& source) const;

    /// For booleans, integers, enumerations and floats of any width.
    std::int64_t ToInteger() const;
    double ToDouble() const;
    void SetInteger(std::int64_t number) const;
    void SetDouble(double number) const;

    /// What an optional, pointer, `Ref` or boxed value holds, through any depth; else the value
    /// itself.
    Value Unwrapped() const;
    /// The `Object` that the value is or holds, or null.
    Object* AsObject() const;
    /// Numbers, strings and enumeration names as text; "null"; else the type's name.
    std::string ToString() const;

private:
    friend struct Type;
    struct Owning {};

    Value(const Type& type, void* address, Owning);
    void* AddressOrThrow(const Type& target) const;

    const Type* type = nullptr;
    std::shared_ptr<void> data;
};

/// Named marks on a class or member.
struct Attributes {
    std::vector<std::pair<std::string, Value>> list;

    const Value* Find(std::string_view name) const;
};

/// A field, or a property made of a getter and a setter. `self` is ignored by static ones.
struct FieldInfo {
    std::string name;
    const Type* owner = nullptr;
    TypeGetter type = nullptr;
    bool isProperty = false;
    bool isStatic = false;
    Attributes attributes;
    std::function<Value(void* self)> getter;
    std::function<void(void* self, const Value&)> setter;

    bool CanWrite() const { return !isProperty || setter; }
    /// A field answers a view of itself, a property a copy.
    Value Get(const Value& self) const;
    void Set(const Value& self, const Value& value) const;
};

struct MethodInfo {
    std::string name;
    const Type* owner = nullptr;
    std::vector<TypeGetter> parameters;
    bool isStatic = false;
    /// How many leading parameters are type arguments, passed as `const Type*`.
    int genericArity = 0;
    Attributes attributes;
    std::function<Value(void* self, const Value* arguments)> call;

    /// Converts the arguments, and throws when they do not fit. Null for no result.
    Value Invoke(const Value& self, std::span<const Value> arguments = {}) const;
};

struct Type {
    enum class Kind {
        Bool,
        Integer,
        Float,
        String,
        Enum,
        List,     ///< std::vector
        Map,      ///< Any map with std::string keys.
        Optional, ///< std::optional
        Pointer,  ///< std::shared_ptr of anything but an asset
        Asset,    ///< std::shared_ptr of an asset
        Ref,
        Any, ///< A `Value`.
        Record,
    };
    struct BaseClass {
        const Type* type;
        void* (*upcast)(void*);
    };
    struct Enumerator {
        std::string name;
        std::int64_t value;
        std::string description;
    };

    /// The name under which constructors are listed among the static methods.
    static constexpr std::string_view kConstructor = "new";

    std::string name;     ///< "Notifier"
    std::string fullName; ///< "Zandrel.Orvo.Notifier"
    Kind kind = Kind::Record;
    std::size_t size = 0;
    bool isSigned = false;
    bool isAbstract = false;
    bool isInterface = false;
    /// Components with a lower order are called earlier.
    int executionOrder = 0;
    Attributes attributes;
    /// The type's own members, in the order described.
    std::vector<BaseClass> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<Enumerator> enumerators;

    /// A new default value; throws when the type has no such constructor.
    Value Create() const;
    /// Whether this is `base`, or derives from it through described bases.
    bool IsA(const Type& base) const;
    /// The bases' fields, then the type's own.
    std::vector<const FieldInfo*> AllFields() const;
    /// These look at the type's own members first, then at its bases'.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName, std::size_t parameterCount) const;
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;

    // Operations on the address of a value. Each is null where the kind has none.
    void* (*construct)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    /// Reads a value from a content file in a way of the type's own.
    std::function<void(void*, const Data&)> read;
    /// List, Map, Optional, Pointer.
    TypeGetter element = nullptr;
    /// List.
    std::size_t (*count)(void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    /// Map.
    std::vector<std::string> (*keys)(void*) = nullptr;
    void* (*atKey)(void*, const std::string&) = nullptr; ///< Adds the key when it is absent.
    /// Records that are containers of another sort: sets, queues, arrays, maps with other keys.
    /// Only a map has a `key`; the visitor of the others gets a null one.
    TypeGetter key = nullptr;
    void (*forEach)(void*, const std::function<void(const Value& key, const Value&)>&) = nullptr;
    void* (*atBoxedKey)(void*, const Value&) = nullptr; ///< Adds the key when it is absent.
    /// Optional, Pointer: what is held, and how to hold a value of the element type.
    void* (*held)(void*) = nullptr;
    void (*hold)(void*, const Value&) = nullptr;
    /// Ref, and records that are objects.
    Object* (*object)(void*) = nullptr;
    /// Ref: answers whether the target is of the right class.
    bool (*pointAt)(void*, Object*) = nullptr;
    /// Asset: from its file, or written out in place where the kind allows that.
    void (*loadInline)(void*, const Data&) = nullptr;
    void (*load)(void*, const std::string& path) = nullptr;
    /// Polymorphic records: the most derived class and its address.
    std::pair<const std::type_info*, void*> (*mostDerived)(void*) = nullptr;
};

/// An enumeration value's described name, or its number.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    return Value::View(value).ToString();
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const Type::Enumerator* found = TypeOf<Enum>().FindEnumerator(name);
    return found ? std::optional(static_cast<Enum>(found->value)) : std::nullopt;
}

} // namespace Engine

#include "engine/reflect/type_of.h"
