/*
 * Carries out the work on values whose type is known only at run time, through the function
 * pointers that each `Type` holds. A `Value` pairs a type with a shared address; `Unwrapped` digs
 * out what it holds and `ConvertTo` fits it to another type. Field writes and method calls convert
 * first, because the stored functions behind them expect exact types. The builder functions at the
 * end fill the tables that the lookups walk.
 */
#include "engine/reflect/type.h"

#include "engine/reflect/registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<double>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<Value>();
template const Type& TypeOf<Vec2>();
template const Type& TypeOf<Vec3>();
template const Type& TypeOf<Color>();

namespace {

using Kind = Type::Kind;

// Searches the bases depth first and adjusts the address at each step, since a base may lie at
// another offset than the whole object. Where a base can be reached twice, the first path
// described wins. Null when `to` is not among them.
void* Upcast(const Type& from, void* address, const Type& to) {
    if (&from == &to) return address;
    for (const Type::BaseClass& base : from.bases) {
        if (void* found = Upcast(*base.type, base.upcast(address), to)) return found;
    }
    return nullptr;
}

template <class T>
T LoadAs(const void* address) {
    // Copying the bytes lets an enumeration or boolean be read as a plain integer of its size
    // without breaking the aliasing rules.
    T number;
    std::memcpy(&number, address, sizeof(T));
    return number;
}

template <class T>
void StoreAs(void* address, T number) {
    std::memcpy(address, &number, sizeof(T));
}

bool IsWholeNumber(const Type* type) {
    return type &&
           (type->kind == Kind::Integer || type->kind == Kind::Enum || type->kind == Kind::Bool);
}

bool IsFloat(const Type* type) { return type && type->kind == Kind::Float; }

// Integers widen only where every value fits: unsigned 32 bits go into signed 64 but not signed
// 32, and signed never goes into unsigned. Any integer may become any float, even if digits are
// lost. Booleans and enumerations do not widen.
bool Widens(const Type& from, const Type& to) {
    if (from.kind == Kind::Float) return to.kind == Kind::Float && to.size >= from.size;
    if (from.kind != Kind::Integer) return false;
    if (to.kind != Kind::Integer) return to.kind == Kind::Float;
    return from.isSigned == to.isSigned ? to.size >= from.size : to.isSigned && to.size > from.size;
}

[[noreturn]] void ThrowMismatch(const Type* from, std::string_view to) {
    throw ArgumentError(fmt::format("expected {}, got {}", to, from ? from->fullName : "null"));
}

// The stored getters and calls cast this address straight to the owner's class, so it must be that
// of the owner part, even when `self` is of a derived class. The value itself is tried before what
// it holds, so a pointer or `Ref` to the object also serves.
void* SelfAddress(const Value& self, const Type& owner) {
    void* address = self.AddressAs(owner);
    if (!address) address = self.Unwrapped().AddressAs(owner);
    if (!address) ThrowMismatch(self.GetType(), owner.fullName);
    return address;
}

} // namespace

// A null pointer becomes a null value, as a string cannot be built from one.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const Type& type, void* address, Owning) : type(&type), data(address, type.destroy) {}

Value Value::View(const Type& type, void* address) {
    Value view;
    if (address) view.type = &type;
    // An empty owner with an address: the view can be copied like any value but keeps nothing
    // alive and destroys nothing.
    view.data = std::shared_ptr<void>(std::shared_ptr<void>(), address);
    return view;
}

Value Value::ViewObject(Object& object) {
    const Type* type = Registry::Find(typeid(object));
    // `typeid` names the most derived class, and the cast to `void*` finds where that whole object
    // begins, so type and address belong together even if `object` is a base part at an offset.
    return type ? View(*type, dynamic_cast<void*>(&object)) : Value();
}

void* Value::AddressAs(const Type& target) const {
    return type ? Upcast(*type, Address(), target) : nullptr;
}

void* Value::AddressOrThrow(const Type& target) const {
    void* address = AddressAs(target);
    if (!address) ThrowMismatch(type, target.fullName);
    return address;
}

Value Value::ConvertTo(const Type& target) const {
    if (type && type->kind == Kind::Any) return Get<Value>().ConvertTo(target);
    // Nothing is copied here: the result shares the storage and keeps its own, perhaps derived,
    // type. Callers must still ask for the address as `target`.
    if (target.kind == Kind::Any || AddressAs(target)) return *this;
    const Value inner = Unwrapped();
    if (inner.AddressAs(target)) return inner;

    // Holders may go on with null or with a value that needs more conversion; everything else
    // needs a number that widens.
    const bool isHolder = target.hold || target.kind == Kind::Ref || target.kind == Kind::Asset;
    if (!isHolder && !(inner.type && Widens(*inner.type, target))) {
        ThrowMismatch(type, target.fullName);
    }
    Value result = target.Create();
    if (target.kind == Kind::Ref) {
        Object* object = AsObject();
        // Null gives an empty `Ref`. An object of the wrong class, or a value that is no object at
        // all, throws.
        if (object ? !target.pointAt(result.Address(), object) : !inner.IsNull()) {
            ThrowMismatch(type, target.fullName);
        }
    } else if (inner.IsNull()) {
        return result;
    } else if (target.hold) {
        // Converts to the element type first, so an int can go into an optional double, and nested
        // holders are filled from the inside out.
        target.hold(result.Address(), inner.ConvertTo(target.element()));
    } else if (target.kind == Kind::Integer) {
        result.SetInteger(inner.ToInteger());
    } else if (target.kind == Kind::Float) {
        result.SetDouble(inner.ToDouble());
    } else {
        // Only an asset holder without `hold` gets here, given something that is neither null nor
        // already such an asset.
        ThrowMismatch(type, target.fullName);
    }
    return result;
}

void Value::Assign(const Value& source) const {
    if (!type || !type->assign) ThrowMismatch(type, "a value that can be assigned to");
    const Value converted = source.ConvertTo(*type);
    // A boxed value takes the whole `Value`, null included. Otherwise the address is adjusted,
    // because the converted value may still be of a derived class.
    type->assign(Address(), type->kind == Kind::Any ? &converted : converted.AddressAs(*type));
}

std::int64_t Value::ToInteger() const {
    if (IsFloat(type)) {
        const double number = ToDouble();
        // Casting a number out of range is undefined. The negated test also catches NaN, for which
        // every comparison is false. What passes is cut towards zero: -2.7 gives -2.
        if (!(std::abs(number) < 0x1p63)) throw RangeError("the number is too large");
        return static_cast<std::int64_t>(number);
    }
    if (!IsWholeNumber(type)) ThrowMismatch(type, "a number");
    const void* at = Address();
    switch (type->size) {
    case 1: return type->isSigned ? LoadAs<std::int8_t>(at) : LoadAs<std::uint8_t>(at);
    case 2: return type->isSigned ? LoadAs<std::int16_t>(at) : LoadAs<std::uint16_t>(at);
    case 4:
        // Without the explicit 64-bit type both branches would meet as unsigned 32 bits, and -1
        // would come out as 4294967295.
        return type->isSigned ? std::int64_t{LoadAs<std::int32_t>(at)} : LoadAs<std::uint32_t>(at);
    default: return LoadAs<std::int64_t>(at);
    }
}

double Value::ToDouble() const {
    if (!IsFloat(type)) {
        const std::int64_t number = ToInteger();
        return type->isSigned ? static_cast<double>(number)
                              : static_cast<double>(static_cast<std::uint64_t>(number));
    }
    if (type->size == sizeof(float)) return Get<float>();
    return type->size == sizeof(double) ? Get<double>() : static_cast<double>(Get<long double>());
}

void Value::SetInteger(std::int64_t number) const {
    if (IsFloat(type)) return SetDouble(static_cast<double>(number));
    if (!IsWholeNumber(type)) ThrowMismatch(type, "a number");
    // Makes any nonzero number 1 before it is cut to size; otherwise 256 would be stored in one
    // byte as 0.
    if (type->kind == Kind::Bool) number = number != 0;
    switch (type->size) {
    // Signed stores serve unsigned types too, as the low bits are the same: 200 is stored as -56
    // and reads back as 200 from an unsigned byte. Higher bits are dropped, so 300 leaves 44.
    case 1: return StoreAs(Address(), static_cast<std::int8_t>(number));
    case 2: return StoreAs(Address(), static_cast<std::int16_t>(number));
    case 4: return StoreAs(Address(), static_cast<std::int32_t>(number));
    default: return StoreAs(Address(), number);
    }
}

void Value::SetDouble(double number) const {
    // Goes through `ToInteger` for its range check and its cut towards zero.
    if (!IsFloat(type)) return SetInteger(View(number).ToInteger());
    if (type->size == sizeof(float)) return StoreAs(Address(), static_cast<float>(number));
    if (type->size == sizeof(double)) return StoreAs(Address(), number);
    Get<long double>() = number;
}

Value Value::Unwrapped() const {
    if (!type) return {};
    if (type->kind == Kind::Any) return Get<Value>().Unwrapped();
    if (type->kind == Kind::Ref) {
        Object* target = type->object(Address());
        if (!target) return {};
        const Value view = ViewObject(*target);
        // If the target's class was never described, the `Ref` itself is answered, so `AsObject`
        // can still reach the object through it.
        return view.IsNull() ? *this : view;
    }
    Value inner;
    if (type->held) {
        void* address = type->held(Address());
        if (!address) return {};
        inner.type = &type->element();
        // Shares the outer value's ownership, so the storage around the inner address lives as
        // long as the result. The inner part of a view is again only a view.
        inner.data = std::shared_ptr<void>(data, address);
        return inner.Unwrapped();
    }
    if (type->mostDerived) {
        const auto [info, address] = type->mostDerived(Address());
        inner.type = Registry::Find(*info);
        inner.data = std::shared_ptr<void>(data, address);
        // The derived class is used only if its description leads back to this type. Otherwise the
        // members described here could no longer be reached through the result.
        if (inner.type && inner.type->IsA(*type)) return inner;
    }
    return *this;
}

Object* Value::AsObject() const {
    const Value inner = Unwrapped();
    return inner.type && inner.type->object ? inner.type->object(inner.Address()) : nullptr;
}

std::string Value::ToString() const {
    const Value value = Unwrapped();
    if (value.IsNull()) return "null";
    switch (value.type->kind) {
    case Kind::Bool: return value.Get<bool>() ? "True" : "False";
    case Kind::String: return value.Get<std::string>();
    case Kind::Float:
        // A float is printed at its own precision: 0.1f gives "0.1", where the widened double
        // would give "0.10000000149011612".
        return value.Is<float>() ? fmt::to_string(value.Get<float>())
                                 : fmt::to_string(value.ToDouble());
    case Kind::Enum:
        if (const auto* named = value.type->FindEnumerator(value.ToInteger())) return named->name;
        [[fallthrough]];
    case Kind::Integer:
        return value.type->isSigned ? fmt::to_string(value.ToInteger())
                                    : fmt::to_string(static_cast<std::uint64_t>(value.ToInteger()));
    default: return value.type->fullName;
    }
}

const Value* Attributes::Find(std::string_view name) const {
    for (const auto& [key, value] : list) {
        if (key == name) return &value;
    }
    return nullptr;
}

Value FieldInfo::Get(const Value& self) const {
    return getter(isStatic ? nullptr : SelfAddress(self, *owner));
}

void FieldInfo::Set(const Value& self, const Value& value) const {
    // `Get` answers a view of the field, so assigning to it writes into the object itself.
    if (!isProperty) return Get(self).Assign(value);
    if (!setter) throw ArgumentError(fmt::format("{}.{} is read-only", owner->name, name));
    setter(isStatic ? nullptr : SelfAddress(self, *owner), value.ConvertTo(type()));
}

Value MethodInfo::Invoke(const Value& self, std::span<const Value> arguments) const {
    // `call` reads its arguments by position without counting them, so the number must be right
    // before it runs.
    if (arguments.size() != parameters.size()) {
        throw ArgumentError(fmt::format("{}.{} takes {} arguments, not {}", owner->name, name,
                                        parameters.size(), arguments.size()));
    }
    std::vector<Value> converted;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An argument that already fits still shares the caller's storage. A method that takes a
        // non-const reference can therefore change the caller's value, and a move-only parameter
        // is moved out of it.
        converted.push_back(arguments[i].ConvertTo(parameters[i]()));
    }
    return call(isStatic ? nullptr : SelfAddress(self, *owner), converted.data());
}

Value Type::Create() const {
    if (!construct) throw ArgumentError(fullName + " has no constructor without arguments");
    return {*this, construct(), Value::Owning{}};
}

bool Type::IsA(const Type& base) const {
    return this == &base ||
           std::ranges::any_of(bases, [&](const BaseClass& own) { return own.type->IsA(base); });
}

// A base reached by two paths gives its fields twice, and a field that hides a base's is listed
// beside it. The pointers lead into the types' own vectors, so they hold only once describing is
// finished.
std::vector<const FieldInfo*> Type::AllFields() const {
    std::vector<const FieldInfo*> all;
    for (const BaseClass& base : bases) {
        for (const FieldInfo* field : base.type->AllFields()) all.push_back(field);
    }
    for (const FieldInfo& field : fields) all.push_back(&field);
    return all;
}

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    for (const BaseClass& base : bases) {
        if (const FieldInfo* field = base.type->FindField(fieldName)) return field;
    }
    return nullptr;
}

// Overloads are told apart by parameter count alone, and the first described wins. A method of the
// same name with another count does not hide the base's.
const MethodInfo* Type::FindMethod(std::string_view methodName, std::size_t parameterCount) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName && method.parameters.size() == parameterCount) return &method;
    }
    for (const BaseClass& base : bases) {
        if (const auto* method = base.type->FindMethod(methodName, parameterCount)) return method;
    }
    return nullptr;
}

const Type::Enumerator* Type::FindEnumerator(std::string_view enumeratorName) const {
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

// When several names share a number, the first described is answered.
const Type::Enumerator* Type::FindEnumerator(std::int64_t value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

FieldInfo& TypeBuilderBase::AddField(const char* name, TypeGetter fieldType, bool isProperty,
                                     bool isStatic) {
    type.fields.push_back({name, &type, fieldType, isProperty, isStatic, {}, {}, {}});
    // Adding a member may move the earlier ones, so this pointer is set anew each time. The
    // returned reference, through which the caller adds the getter and setter, is good only until
    // the next field is added.
    lastMember = &type.fields.back().attributes;
    return type.fields.back();
}

MethodInfo& TypeBuilderBase::AddMethod(std::string_view name,
                                       std::initializer_list<TypeGetter> parameters,
                                       bool isStatic) {
    type.methods.push_back({std::string(name), &type, parameters, isStatic, 0, {}, {}});
    lastMember = &type.methods.back().attributes;
    return type.methods.back();
}

// Marks meant for the class itself must come before its first field or method.
void TypeBuilderBase::AddMark(const char* name, Value value) {
    (lastMember ? *lastMember : type.attributes).list.emplace_back(name, std::move(value));
}

} // namespace Engine
