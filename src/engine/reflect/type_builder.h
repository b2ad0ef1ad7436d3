/// How a class describes itself, once, beside its code:
///
///     void WateringCan::Describe(TypeBuilder<WateringCan>& type) {
///         type.Base<Tool>().Field("water", &WateringCan::water).Method("Pour",
///         &WateringCan::Pour);
///     }
///
/// An enumeration, or a class that cannot have members added, declares a free `Describe` next to
/// itself instead.
#pragma once

#include "engine/reflect/type.h"

namespace Engine {

namespace Detail {

template <class Parameter>
decltype(auto) Argument(const Value& value) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_same_v<Plain, Value>) {
        return (value);
    } else if constexpr (std::is_reference_v<Parameter> || std::is_copy_constructible_v<Plain>) {
        return (value.Get<Plain>());
    } else {
        return std::move(value.Get<Plain>());
    }
}

template <class Result, class... Args>
struct Signature {
    template <class Function, class... Self>
    static Value Call(Function function, [[maybe_unused]] const Value* arguments, Self... self) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> Value {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(function, self..., Argument<Args>(arguments[I])...);
                return {};
            } else {
                return Value(std::invoke(function, self..., Argument<Args>(arguments[I])...));
            }
        }(std::index_sequence_for<Args...>());
    }
};

} // namespace Detail

template <class T>
class TypeBuilder : public TypeBuilderBase {
public:
    using TypeBuilderBase::TypeBuilderBase;

    /// A base class whose described members are inherited, or an interface to be found by.
    template <class BaseType>
    TypeBuilder& Base() {
        type.bases.push_back({&TypeOf<BaseType>(), [](void* self) -> void* {
                                  return static_cast<BaseType*>(static_cast<T*>(self));
                              }});
        if (type.executionOrder == 0) type.executionOrder = TypeOf<BaseType>().executionOrder;
        return *this;
    }

    template <class Member, class Class>
    TypeBuilder& Field(const char* name, Member Class::*member) {
        AddField(name, &TypeOf<Member>, false, false).getter = [member](void* self) {
            return Value::View(static_cast<T*>(self)->*member);
        };
        return *this;
    }

    /// A static field.
    template <class Member>
    TypeBuilder& Field(const char* name, Member* variable) {
        AddField(name, &TypeOf<Member>, false, true).getter = [variable](void*) {
            return Value::View(*variable);
        };
        return *this;
    }

    /// `get` and `set` are methods, static functions, or lambdas that take the object first.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(const char* name, Getter get, Setter set = nullptr) {
        constexpr bool kIsStatic = std::is_invocable_v<Getter>;
        const auto apply = []<class... Args>(auto function, [[maybe_unused]] void* self,
                                             Args&&... args) {
            if constexpr (kIsStatic) {
                return std::invoke(function, std::forward<Args>(args)...);
            } else {
                return std::invoke(function, *static_cast<T*>(self), std::forward<Args>(args)...);
            }
        };
        using Member = decltype(apply(get, nullptr));
        FieldInfo& field = AddField(name, &TypeOf<Member>, true, kIsStatic);
        field.getter = [apply, get](void* self) { return Value(apply(get, self)); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            field.setter = [apply, set](void* self, const Value& value) {
                apply(set, self, Detail::Argument<const Member&>(value));
            };
        }
        return *this;
    }

    /// A method to be reached by name: messages, animation events, the facade.
    template <class Result, class Class, class... Args>
    TypeBuilder& Method(const char* name, Result (Class::*method)(Args...)) {
        return AddInstanceMethod<Result, Args...>(name, method);
    }
    template <class Result, class Class, class... Args>
    TypeBuilder& Method(const char* name, Result (Class::*method)(Args...) const) {
        return AddInstanceMethod<Result, Args...>(name, method);
    }
    /// A static method. Its first `genericArity` parameters are type arguments.
    template <class Result, class... Args>
    TypeBuilder& Method(std::string_view name, Result (*function)(Args...), int genericArity = 0) {
        MethodInfo& method = AddMethod(name, {&TypeOf<std::remove_cvref_t<Args>>...}, true);
        method.genericArity = genericArity;
        method.call = [function](void*, const Value* arguments) {
            return Detail::Signature<Result, Args...>::Call(function, arguments);
        };
        return *this;
    }

    /// A constructor with arguments; calling it answers a `std::shared_ptr<T>`.
    template <class... Args>
    TypeBuilder& Constructor() {
        return Method(
            Type::kConstructor,
            +[](Args... args) { return std::make_shared<T>(std::move(args)...); });
    }

    /// One value of an enumeration.
    template <std::same_as<T> Enum>
    TypeBuilder& Enumerator(const char* name, Enum value, const char* description = "") {
        type.enumerators.push_back({name, static_cast<std::int64_t>(value), description});
        return *this;
    }

    /// Marks the member described last, or the class when there is none yet.
    TypeBuilder& Mark(const char* name, Value value = true) {
        AddMark(name, std::move(value));
        return *this;
    }

    /// Components with a lower order are called earlier; the default is 0.
    TypeBuilder& ExecutionOrder(int order) {
        type.executionOrder = order;
        return *this;
    }

    TypeBuilder& Interface() {
        type.isInterface = true;
        return *this;
    }

    /// Replaces the dotted C++ name.
    TypeBuilder& Named(const std::string& fullName) {
        type.fullName = fullName;
        type.name = fullName.substr(fullName.rfind('.') + 1);
        return *this;
    }

    /// Reads the value from content in its own way; `ReadFields` gives the usual one.
    template <class Function>
    TypeBuilder& Reader(Function read) {
        type.read = [read](void* self, const Data& data) { read(*static_cast<T*>(self), data); };
        return *this;
    }

private:
    template <class Result, class... Args, class Pointer>
    TypeBuilder& AddInstanceMethod(const char* name, Pointer pointer) {
        AddMethod(name, {&TypeOf<std::remove_cvref_t<Args>>...}, false).call =
            [pointer](void* self, const Value* arguments) {
                return Detail::Signature<Result, Args...>::Call(pointer, arguments,
                                                                static_cast<T*>(self));
            };
        return *this;
    }
};

} // namespace Engine
