/// Reaches the described members of an object, or the static ones of a class, by name:
///
///     ReflectionExtensions::Reflection(loader).Invoke("Complete");
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel {

class ReflectionExtensions {
public:
    using Value = Engine::Value;
    using Arguments = std::vector<Value>;
    /// A null entry is a type that is not known.
    using Types = std::vector<const Engine::Type*>;

    enum class BindingAttr { Instance, Static };

    /// A missing member gives null, or a `NullReferenceError` where the flag asks for one. The
    /// typed forms throw `InvalidCastError` for a result of another type, and treat a null result
    /// as a missing member.
    class ReflectionExtensionsObject {
    public:
        /// An object, a holder of one, or a `const Engine::Type*` for a class.
        Value Target;

        template <class T = Value>
        T Invoke(std::string_view methodName, const Arguments& args = {}) const {
            return InvokeEx<T>(methodName, false, args);
        }
        template <class T = Value>
        T Invoke(std::string_view methodName, const Types& types, const Arguments& args) const {
            return InvokeEx<T>(methodName, types, false, args);
        }
        template <class T = Value>
        T InvokeEx(std::string_view methodName, bool throwExceptionIfNull,
                   const Arguments& args = {}) const {
            return InvokeEx<T>(methodName, TypesOf(args), throwExceptionIfNull, args);
        }
        template <class T = Value>
        T InvokeEx(std::string_view methodName, const Types& types, bool throwExceptionIfNull,
                   const Arguments& args) const {
            return Cast<T>(Call(methodName, types, throwExceptionIfNull, args), methodName,
                           throwExceptionIfNull);
        }

        /// Untyped, it answers a view of the field, which must not outlive the object.
        template <class T = Value>
        T GetFieldValue(std::string_view name, bool throwExceptionIfNull = false) const {
            return Cast<T>(Read(name, false, throwExceptionIfNull), name, throwExceptionIfNull);
        }
        template <class T = Value>
        T GetPropertyValue(std::string_view name, bool throwExceptionIfNull = false) const {
            return Cast<T>(Read(name, true, throwExceptionIfNull), name, throwExceptionIfNull);
        }
        void SetFieldValue(std::string_view name, const Value& value,
                           bool throwExceptionIfNull = false) const;
        void SetPropertyValue(std::string_view name, const Value& value,
                              bool throwExceptionIfNull = false) const;

    private:
        static Types TypesOf(const Arguments& args);
        std::pair<const Engine::Type&, BindingAttr> Scope() const;
        const Engine::FieldInfo* Find(std::string_view name, bool isProperty, bool required) const;
        Value Read(std::string_view name, bool isProperty, bool required) const;
        Value Call(std::string_view name, const Types& types, bool required,
                   const Arguments& args) const;
    };

    /// Takes a `Ref`, a shared pointer, or `Value::View(record)`; a bare record would be copied.
    static ReflectionExtensionsObject Reflection(Value o) { return {std::move(o)}; }
    static ReflectionExtensionsObject Reflection(const Engine::Type& type) { return {&type}; }

    /// A new instance, by the constructor that takes exactly those types. Ask for it as a
    /// `std::shared_ptr`.
    template <class T = Value>
    static T InvokeConstructor(const Engine::Type& type, bool throwExceptionIfNull,
                               const Types& paramTypes = {}, const Arguments& paramValues = {}) {
        return Cast<T>(Construct(type, throwExceptionIfNull, paramTypes, paramValues), type.name,
                       throwExceptionIfNull);
    }
    template <class T = Value>
    static T InvokeConstructor(const Engine::Type& type, const Types& paramTypes = {},
                               const Arguments& paramValues = {}) {
        return InvokeConstructor<T>(type, false, paramTypes, paramValues);
    }

    /// Class by class, nearest first: the method with exactly those types, else the only one of
    /// that name. Several of that name are an `ArgumentError`.
    static const Engine::MethodInfo* GetMethod(const Engine::Type& t, std::string_view methodName,
                                               const Types& types, BindingAttr bindingAttr);
    static const Engine::FieldInfo* GetField(const Engine::Type& t, std::string_view name,
                                             BindingAttr bindingAttr);
    static const Engine::FieldInfo* GetProperty(const Engine::Type& t, std::string_view propName,
                                                BindingAttr bindingAttr);
    static BindingAttr GetBindingAttr(bool isStatic) {
        return isStatic ? BindingAttr::Static : BindingAttr::Instance;
    }

private:
    static Value Construct(const Engine::Type& type, bool required, const Types& paramTypes,
                           const Arguments& paramValues);
    static Value Convert(const Value& result, const Engine::Type& type, std::string_view member,
                         bool required);

    template <class T>
    static T Cast(const Value& result, std::string_view member, bool required) {
        if constexpr (std::is_same_v<T, Value>) {
            return result;
        } else {
            const Value converted = Convert(result, Engine::TypeOf<T>(), member, required);
            return converted.IsNull() ? T() : converted.Get<T>();
        }
    }
};

} // namespace Zandrel
