/// How `TypeOf` takes a C++ type apart. Included by type.h.
#pragma once

#include "engine/core/math.h"
#include "engine/reflect/type.h"

namespace Engine {

namespace Assets {
template <class T>
std::shared_ptr<T> Load(const std::string& path);
}

/// What a type's description is written into; type_builder.h has the members to call.
class TypeBuilderBase {
public:
    explicit TypeBuilderBase(Type& type) : type(type) {}

protected:
    FieldInfo& AddField(const char* name, TypeGetter fieldType, bool isProperty, bool isStatic);
    MethodInfo& AddMethod(std::string_view name, std::initializer_list<TypeGetter> parameters,
                          bool isStatic);
    void AddMark(const char* name, Value value);

    Type& type;
    Attributes* lastMember = nullptr;
};

// `FillType` finds these by argument-dependent lookup on the builder, for types without a static
// `Describe` of their own.
void Describe(TypeBuilder<Vec2>& type);
void Describe(TypeBuilder<Vec3>& type);
void Describe(TypeBuilder<Vec4>& type);
void Describe(TypeBuilder<Quat>& type);
void Describe(TypeBuilder<Color>& type);
void Describe(TypeBuilder<Rect>& type);
void Describe(TypeBuilder<Bounds>& type);

namespace Detail {

/// Makes the record of a type, lets `fill` complete it, and files it under its C++ type.
const Type& MakeType(const std::type_info& info, std::size_t size, void (*fill)(Type&));

template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
// Matches templates whose parameters are all types, defaulted ones included: `std::vector<int>`
// matches with its allocator as a second argument.
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

// A `std::set<std::string>` or a multimap fails here for want of `operator[]`.
template <class T>
concept StringMap = std::is_same_v<typename T::key_type, std::string> &&
                    requires(T& map, const std::string& key) { &map[key]; };

// A vector claims to be copy-assignable whatever it holds, and one of `std::unique_ptr` would fail
// only once the assignment is compiled, so the elements are asked instead. Anything derived from
// `Object` is refused.
template <class T>
constexpr bool IsCopyable() {
    if constexpr (kIsInstance<T, std::vector>) {
        return IsCopyable<typename T::value_type>();
    } else {
        return std::is_copy_assignable_v<T> && !std::is_base_of_v<Object, T>;
    }
}

// Unchecked: `address` must point to a live `T`.
template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

// Elements must have addresses to be viewed in place, which rules out the proxies of
// `std::vector<bool>`.
template <class T>
concept Container = requires(T& container) {
    { &*container.begin() } -> std::convertible_to<const typename T::value_type*>;
};

template <class T>
void FillContainer(Type& type) {
    constexpr bool kIsMap = requires { typename T::mapped_type; };
    type.forEach = [](void* self, const std::function<void(const Value&, const Value&)>& visit) {
        for (const auto& entry : At<T>(self)) {
            if constexpr (kIsMap) {
                visit(Value::View(entry.first), Value::View(entry.second));
            } else {
                visit({}, Value::View(entry));
            }
        }
    };
    if constexpr (kIsMap) {
        using Key = typename T::key_type;
        using Element = typename T::mapped_type;
        type.key = &TypeOf<Key>;
        type.element = &TypeOf<Element>;
        // `operator[]` adds a default element under a missing key, so looking one up can change
        // the map. Multimaps have no such operator and are given no `atBoxedKey`.
        if constexpr (std::is_default_constructible_v<Element> &&
                      requires(T& map, const Key& key) { map[key]; }) {
            type.atBoxedKey = [](void* map, const Value& key) -> void* {
                return &At<T>(map)[key.Get<Key>()];
            };
        }
    }
}

// Takes the first branch that fits, so their order matters: `bool` is also arithmetic, and strings
// and string-keyed maps are also containers. The last two branches set no kind, nor does a type
// that fits none.
template <class T>
void FillKind(Type& type) {
    using Kind = Type::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_arithmetic_v<T>) {
        type.kind = std::is_integral_v<T> ? Kind::Integer : Kind::Float;
        type.isSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::String;
        type.name = type.fullName = "string";
    } else if constexpr (std::is_same_v<T, Value>) {
        type.kind = Kind::Any;
    } else if constexpr (kIsInstance<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
        type.kind = Kind::List;
        // Stores the getter, not its result, so a type that holds a list of itself can be
        // described without asking for its own record while that is still being made.
        type.element = &TypeOf<typename T::value_type>;
        type.count = [](void* list) { return At<T>(list).size(); };
        // Compiles only for elements that can be default-constructed. Growing may move the
        // elements, after which addresses taken from `at` no longer hold.
        type.resize = [](void* list, std::size_t count) { At<T>(list).resize(count); };
        type.at = [](void* list, std::size_t index) -> void* { return &At<T>(list).at(index); };
    } else if constexpr (StringMap<T>) {
        type.kind = Kind::Map;
        type.element = &TypeOf<typename T::mapped_type>;
        type.keys = [](void* map) {
            std::vector<std::string> keys;
            for (const auto& entry : At<T>(map)) keys.push_back(entry.first);
            return keys;
        };
        // Adds a default element when the key is missing; `keys` tells what is there without
        // changing the map.
        type.atKey = [](void* map, const std::string& key) -> void* { return &At<T>(map)[key]; };
    } else if constexpr (kIsInstance<T, std::optional>) {
        using Element = typename T::value_type;
        type.kind = Kind::Optional;
        type.element = &TypeOf<Element>;
        type.held = [](void* self) -> void* { return At<T>(self) ? &*At<T>(self) : nullptr; };
        type.hold = [](void* self, const Value& value) { At<T>(self) = value.Get<Element>(); };
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        using Element = std::remove_const_t<typename T::element_type>;
        if constexpr (std::is_base_of_v<Asset, Element>) {
            type.kind = Kind::Asset;
            type.load = [](void* self, const std::string& path) {
                At<T>(self) = Assets::Load<Element>(path);
            };
            if constexpr (requires(const Data& data) { Element::FromData(data); }) {
                type.loadInline = [](void* self, const Data& data) {
                    At<T>(self) = Element::FromData(data);
                };
            }
        } else {
            type.kind = Kind::Pointer;
            type.element = &TypeOf<Element>;
            // Drops the const of a `std::shared_ptr<const T>`, as `element` describes the type
            // without it.
            type.held = [](void* self) -> void* { return const_cast<Element*>(At<T>(self).get()); };
            type.hold = [](void* self, const Value& value) {
                At<T>(self) = value.Share<Element>();
            };
        }
    } else if constexpr (kIsInstance<T, Ref>) {
        type.kind = Kind::Ref;
        type.object = [](void* self) { return dynamic_cast<Object*>(At<T>(self).Get()); };
        type.pointAt = [](void* self, Object* target) {
            // Assigns before testing: when the cast comes back empty, the old target is gone and
            // the result is false.
            return static_cast<bool>(At<T>(self) = T::Cast(target));
        };
    } else if constexpr (std::is_polymorphic_v<T>) {
        type.isAbstract = std::is_abstract_v<T>;
        type.mostDerived = [](void* self) {
            T* record = static_cast<T*>(self);
            // With several bases, `self` may point inside a larger object; the cast to `void*`
            // finds where that object starts, to go with its real type.
            return std::pair(&typeid(*record), dynamic_cast<void*>(record));
        };
        if constexpr (std::is_base_of_v<Object, T>) {
            // Goes through `T*`, since the `Object` part need not lie at the start of a `T`.
            type.object = [](void* self) -> Object* { return static_cast<T*>(self); };
        }
    } else if constexpr (Container<T>) {
        FillContainer<T>(type);
    }
}

template <class T>
void FillType(Type& type) {
    // The kind and the operations go in before `Describe` runs, so a description starts from a
    // filled record.
    FillKind<T>(type);
    if constexpr (std::is_default_constructible_v<T>) {
        // The parentheses make plain numbers start at zero. The result is a raw allocation, to be
        // given back through `destroy` of the same type.
        type.construct = []() -> void* { return new T(); };
    }
    // An abstract class can still count as destructible, hence the second test.
    if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>) {
        type.destroy = [](void* value) { delete static_cast<T*>(value); };
    }
    if constexpr (IsCopyable<T>()) {
        type.assign = [](void* to, const void* from) { At<T>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (requires(TypeBuilder<T>& builder) { T::Describe(builder); }) {
        TypeBuilder<T> builder(type);
        T::Describe(builder);
    } else if constexpr (requires(TypeBuilder<T>& builder) { Describe(builder); }) {
        TypeBuilder<T> builder(type);
        Describe(builder);
    }
}

} // namespace Detail

template <class T>
const Type& TypeOf() {
    // Made on the first call and shared by later ones. Asking for the same `T` while its record is
    // being filled would re-enter this initialisation, which is undefined behaviour, so `FillKind`
    // stores only getters.
    static const Type& type = Detail::MakeType(typeid(T), sizeof(T), &Detail::FillType<T>);
    return type;
}

// The commonest types are compiled once.
extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<double>();
extern template const Type& TypeOf<std::string>();
extern template const Type& TypeOf<Value>();
extern template const Type& TypeOf<Vec2>();
extern template const Type& TypeOf<Vec3>();
extern template const Type& TypeOf<Color>();

} // namespace Engine

#include "engine/reflect/type_builder.h"
