/*
 * Finds described methods, fields, properties and constructors by name, and applies them to a
 * wrapped target. Each operation of the wrapper first asks Scope for the class and for instance or
 * static binding, then searches that class before its bases. Require turns a failed search into an
 * exception only when the caller asked for one; otherwise an empty value comes back, or a write
 * does nothing.
 */
#include "framework/extensions/reflection_extensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zandrel {
namespace {

using Engine::FieldInfo;
using Engine::MethodInfo;
using Engine::Type;
using Engine::Value;
using BindingAttr = ReflectionExtensions::BindingAttr;
using Types = ReflectionExtensions::Types;
using Wrapper = ReflectionExtensions::ReflectionExtensionsObject;

void Require(bool isThere, bool required, std::string_view member) {
    if (!isThere && required) throw Engine::NullReferenceError(fmt::format("{} is null", member));
}

// Compares count, order and the addresses of the type descriptions, so no conversion is
// considered: an int argument does not match a float parameter. A null entry matches no parameter.
bool TakesExactly(const MethodInfo& method, const Types& types) {
    return std::ranges::equal(method.parameters, types, {},
                              [](Engine::TypeGetter parameter) { return &parameter(); });
}

// Name, kind and binding must all agree. A member that differs in kind or binding is passed over
// and does not hide one of the same name in a base. Bases are searched depth first, in the order
// they are listed.
const FieldInfo* FindMember(const Type& type, std::string_view name, bool isProperty,
                            BindingAttr bindingAttr) {
    for (const FieldInfo& field : type.fields) {
        if (field.name == name && field.isProperty == isProperty &&
            ReflectionExtensions::GetBindingAttr(field.isStatic) == bindingAttr) {
            return &field;
        }
    }
    for (const Type::BaseClass& base : type.bases) {
        if (const auto* field = FindMember(*base.type, name, isProperty, bindingAttr)) return field;
    }
    return nullptr;
}

} // namespace

const MethodInfo* ReflectionExtensions::GetMethod(const Type& t, std::string_view methodName,
                                                  const Types& types, BindingAttr bindingAttr) {
    std::vector<const MethodInfo*> named;
    for (const MethodInfo& method : t.methods) {
        if (method.name != methodName || GetBindingAttr(method.isStatic) != bindingAttr) continue;
        // An exact match wins at once, even when other overloads of that name were collected
        // before it.
        if (TakesExactly(method, types)) return &method;
        named.push_back(&method);
    }
    // Decided before the bases are looked at: two overloads here, neither exact, throw even if a
    // base has the exact one.
    if (named.size() > 1) {
        throw Engine::ArgumentError(fmt::format("{}.{} is ambiguous", t.name, methodName));
    }
    // A lone namesake is taken although its parameters differ, and it too hides an exact match in
    // a base. Invoke may therefore receive arguments of other types than the method declares.
    if (!named.empty()) return named.front();
    for (const Type::BaseClass& base : t.bases) {
        if (const auto* method = GetMethod(*base.type, methodName, types, bindingAttr))
            return method;
    }
    return nullptr;
}

const FieldInfo* ReflectionExtensions::GetField(const Type& t, std::string_view name,
                                                BindingAttr bindingAttr) {
    return FindMember(t, name, false, bindingAttr);
}

const FieldInfo* ReflectionExtensions::GetProperty(const Type& t, std::string_view propName,
                                                   BindingAttr bindingAttr) {
    return FindMember(t, propName, true, bindingAttr);
}

Value ReflectionExtensions::Construct(const Type& type, bool required, const Types& paramTypes,
                                      const Arguments& paramValues) {
    // Either list being empty selects the default construction, so types passed without values are
    // ignored. If the class has no default construction, the loop below matches nothing and the
    // call ends in Require.
    const bool isPlain = paramTypes.empty() || paramValues.empty();
    if (isPlain && type.construct) return type.Create();
    for (const MethodInfo& method : type.methods) {
        if (!isPlain && method.name == Type::kConstructor && TakesExactly(method, paramTypes)) {
            return method.Invoke({}, paramValues);
        }
    }
    Require(false, required, "The constructor of " + type.name);
    return {};
}

// A null result becomes an empty Value, which Cast turns into T(), unless the caller required a
// result. A failed conversion is rethrown with the member's name in front, as the cast error the
// wrapper promises.
Value ReflectionExtensions::Convert(const Value& result, const Type& type, std::string_view member,
                                    bool required) {
    const bool isNull = result.Unwrapped().IsNull();
    Require(!isNull, required, member);
    try {
        return isNull ? Value() : result.ConvertTo(type);
    } catch (const Engine::ArgumentError& error) {
        throw Engine::InvalidCastError(fmt::format("{}: {}", member, error.what()));
    }
}

// Overloads are matched on the types the values hold now, so an exact match needs each argument to
// have the parameter's type already.
Types Wrapper::TypesOf(const Arguments& args) {
    Types types;
    for (const Value& argument : args) types.push_back(argument.GetType());
    return types;
}

// A target holding a type pointer stands for the class and selects static members; anything else
// is unwrapped and selects instance members of its type. A target with no type throws here
// whatever flag the caller passed.
std::pair<const Type&, BindingAttr> Wrapper::Scope() const {
    const Type* const* wrappedClass = Target.TryGet<const Type*>();
    const Type* type = wrappedClass ? *wrappedClass : Target.Unwrapped().GetType();
    Require(type != nullptr, true, "Target");
    return {*type, GetBindingAttr(wrappedClass != nullptr)};
}

Value Wrapper::Call(std::string_view name, const Types& types, bool required,
                    const Arguments& args) const {
    const auto [type, bindingAttr] = Scope();
    const MethodInfo* method = GetMethod(type, name, types, bindingAttr);
    Require(method != nullptr, required, name);
    return method ? method->Invoke(Target, args) : Value();
}

const FieldInfo* Wrapper::Find(std::string_view name, bool isProperty, bool required) const {
    const auto [type, bindingAttr] = Scope();
    const FieldInfo* member =
        isProperty ? GetProperty(type, name, bindingAttr) : GetField(type, name, bindingAttr);
    // An object's static properties can be reached through the object as well. Fields and methods
    // have no such second search.
    if (!member && isProperty) member = GetProperty(type, name, BindingAttr::Static);
    Require(member != nullptr, required, name);
    return member;
}

Value Wrapper::Read(std::string_view name, bool isProperty, bool required) const {
    const FieldInfo* member = Find(name, isProperty, required);
    return member ? member->Get(Target) : Value();
}

void Wrapper::SetFieldValue(std::string_view name, const Value& value,
                            bool throwExceptionIfNull) const {
    // Without the flag, writing to a field that is not found is silently skipped.
    if (const FieldInfo* field = Find(name, false, throwExceptionIfNull)) field->Set(Target, value);
}

void Wrapper::SetPropertyValue(std::string_view name, const Value& value,
                               bool throwExceptionIfNull) const {
    if (const auto* property = Find(name, true, throwExceptionIfNull)) property->Set(Target, value);
}

} // namespace Zandrel
