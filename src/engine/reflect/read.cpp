/*
 * Fills reflected values from `Data` nodes. `ReadInto` picks the way by the target's type and
 * comes back to itself through fields, list items, map entries and held objects, while errors on
 * the way are given the place of the node being read. References need a live `ReferenceScope` on
 * the same thread, which supplies the resolver that `ReadRef` asks. The `Describe` overloads at
 * the end list the fields of the engine's small value types, some with a reader that accepts a
 * shorter form.
 */
#include "engine/reflect/read.h"

#include "engine/reflect/registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

using Kind = Type::Kind;

// Empty unless a `ReferenceScope` lives on this thread; `ReadRef` then refuses.
thread_local ReferenceScope::Resolver currentResolver;

/// Runs `work`, giving whatever it throws the place of `data`.
template <class Work>
void AtPlaceOf(const Data& data, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

/// As `AtPlaceOf`, but an error that already names a place keeps it.
template <class Work>
void WithinPlaceOf(const Data& data, Work work) {
    try {
        // Must stand before the wider handler, or every level of nesting would put its own place
        // in front of the message again.
        work();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

void ReadInteger(const Value& target, const Data& data) {
    const double number = data.Number();
    AtPlaceOf(data, [&] { target.SetDouble(number); });
    // Reading the value back shows what the target could not hold: 2.5 does not return from an
    // integer as 2.5. The target has been written by then, even when this fails.
    if (target.ToDouble() != number) data.Fail("expected a whole number that fits");
}

void ReadEnum(const Value& target, const Data& data) {
    // A number is not looked up among the enumerators; it only has to fit.
    if (data.IsNumber()) return ReadInteger(target, data);
    const Type& type = *target.GetType();
    if (const auto* named = type.FindEnumerator(data.String())) {
        return target.SetInteger(named->value);
    }
    // Each name brings a leading space, so the message has none before its last placeholder.
    std::string names;
    for (const auto& enumerator : type.enumerators) names += " " + enumerator.name;
    data.Fail(fmt::format("\"{}\" is no {}; the names are{}", data.String(), type.name, names));
}

void ReadRef(const Value& target, const Data& data) {
    if (!currentResolver) data.Fail("only scenes and templates can refer to objects");
    // The first candidate that `pointAt` accepts wins, so the resolver's order decides between
    // several that fit.
    for (Object* candidate : currentResolver(data)) {
        if (target.GetType()->pointAt(target.Address(), candidate)) return;
    }
    data.Fail(fmt::format("\"{}\" has nothing for a {}", data.String(), target.GetType()->name));
}

void ReadHeld(const Value& target, const Data& data) {
    const Type& element = target.GetType()->element();
    const Data* named = nullptr;
    // Only a polymorphic element without a reader of its own can name its class: as a bare text,
    // or as the "type" member of an object. Otherwise `named` stays null and the element's own
    // type is created.
    if (element.mostDerived && !element.read) {
        named = data.IsString() ? &data : data.IsObject() ? data.Find("type") : nullptr;
    }
    const Type& type = named ? ReadType(*named) : element;
    if (!type.IsA(element)) named->Fail(fmt::format("its bases do not list {}", element.name));
    Value value;
    AtPlaceOf(data, [&] { value = type.Create(); });
    if (!named) ReadInto(value, data);
    // A bare text leaves the new object as created. In the object form "type" is skipped, because
    // it chose the class and is no field.
    if (named && named != &data) ReadFields(value, data, {"type"});
    // Comes last, so that the target keeps what it held if reading the new value throws.
    target.GetType()->hold(target.Address(), value);
}

Value ReadAny(const Data& data) {
    if (data.IsBool()) return data.Bool();
    if (data.IsNumber()) return data.Number();
    // A list or an object stays a `Data` node, to be read once its type is known.
    return data.IsString() ? Value(data.String()) : Value(data);
}

void ReadField(const Value& self, const FieldInfo& field, const Data& data) {
    if (!field.isProperty) return ReadInto(field.Get(self), data);
    // A property is set as a whole, so a fresh value is read first. Given {"x": 1}, a `Vec3`
    // property gets y and z from the fresh value, whereas a plain field is read in place and keeps
    // its own.
    const Value value = field.type().Create();
    ReadInto(value, data);
    AtPlaceOf(data, [&] { field.Set(self, value); });
}

} // namespace

void ReadInto(const Value& target, const Data& data) {
    const Type& type = *target.GetType();
    void* address = target.Address();
    // A type's own reader comes before everything else, so it also has to deal with null.
    if (type.read) return WithinPlaceOf(data, [&] { type.read(address, data); });
    if (auto* raw = target.TryGet<Data>()) {
        *raw = data;
        return;
    }
    // Null resets the target to a fresh value. A type that cannot be created or assigned goes on
    // to the switch.
    if (data.IsNull() && type.assign && type.construct) return target.Assign(type.Create());
    switch (type.kind) {
    case Kind::Bool: return target.SetInteger(data.Bool());
    case Kind::Integer: return ReadInteger(target, data);
    case Kind::Float: return target.SetDouble(data.Number());
    case Kind::String: return target.Assign(Value::View(data.String()));
    case Kind::Enum: return ReadEnum(target, data);
    case Kind::Optional:
    case Kind::Pointer: return ReadHeld(target, data);
    case Kind::Ref: return ReadRef(target, data);
    case Kind::Any: return target.Assign(ReadAny(data));
    case Kind::Record: return ReadFields(target, data);
    case Kind::Asset: {
        // Inline content belongs to the same file, so its errors keep the more exact place they
        // already name.
        if (type.loadInline && !data.IsString()) {
            return WithinPlaceOf(data, [&] { type.loadInline(address, data); });
        }
        const std::string& path = data.String();
        // The path is fetched outside the wrapper, so a node that is no text is not given its
        // place twice.
        return AtPlaceOf(data, [&] { type.load(address, path); });
    }
    case Kind::List:
        // Emptied first so that no old item survives: items are read in place, and would keep
        // every field that the data leaves out.
        type.resize(address, 0);
        type.resize(address, data.Items().size());
        for (std::size_t i = 0; i < data.Items().size(); ++i) {
            ReadInto(Value::View(type.element(), type.at(address, i)), data.Items()[i]);
        }
        return;
    case Kind::Map:
        // Unlike a list, a map is not emptied: entries that the data does not name stay.
        for (const Data& member : data.Members()) {
            ReadInto(Value::View(type.element(), type.atKey(address, member.Key())), member);
        }
        return;
    }
}

void ReadFields(const Value& target, const Data& data,
                std::initializer_list<std::string_view> skip) {
    const Type& type = *target.GetType();
    // A list fills the fields by position, and may be short: [1, 2] for a `Vec3` sets the first
    // two and leaves the third as it was. `skip` counts only for objects.
    if (data.IsArray()) {
        const auto fields = type.AllFields();
        if (data.Items().size() > fields.size()) data.Fail("too many values for a " + type.name);
        for (std::size_t i = 0; i < data.Items().size(); ++i) {
            ReadField(target, *fields[i], data.Items()[i]);
        }
        return;
    }
    for (const Data& member : data.Members()) {
        if (std::ranges::count(skip, member.Key()) > 0) continue;
        const FieldInfo* field = type.FindField(member.Key());
        if (!field) {
            std::string names;
            for (const FieldInfo* known : type.AllFields()) names += " " + known->name;
            member.Fail(fmt::format("{} has no such field; it has{}", type.name, names));
        }
        ReadField(target, *field, member);
    }
}

const Type& ReadType(const Data& name) {
    const std::string& text = name.String();
    const Type* type = nullptr;
    // `Find` may throw or return null; both end as an error at the name's place.
    AtPlaceOf(name, [&] { type = Registry::Find(text); });
    if (!type) name.Fail(fmt::format("no module lists a class \"{}\"", text));
    return *type;
}

// Keeps the resolver in force until now, so scopes can nest; they must end in reverse order, on
// the thread that began them.
ReferenceScope::ReferenceScope(Resolver resolver)
    : outer(std::exchange(currentResolver, std::move(resolver))) {}

ReferenceScope::~ReferenceScope() { currentResolver = std::move(outer); }

void Describe(TypeBuilder<Vec2>& type) {
    type.Named("Engine.Vec2").Field("x", &Vec2::x).Field("y", &Vec2::y);
}

void Describe(TypeBuilder<Vec3>& type) {
    type.Named("Engine.Vec3").Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
    type.Reader([](Vec3& vector, const Data& data) {
        // Calls `ReadFields`, as `ReadInto` would find this reader again and never end.
        if (!data.IsNumber()) return ReadFields(Value::View(vector), data);
        vector = Vec3(data.Float());
    });
}

void Describe(TypeBuilder<Vec4>& type) {
    type.Named("Engine.Vec4").Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z);
    type.Field("w", &Vec4::w);
}

void Describe(TypeBuilder<Quat>& type) {
    type.Named("Engine.Quat").Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z);
    type.Field("w", &Quat::w);
    // Content gives a rotation as Euler angles, in any form that a `Vec3` takes. The four fields
    // above play no part here, and a list of four values is refused.
    type.Reader([](Quat& rotation, const Data& data) { rotation = FromEuler(Read<Vec3>(data)); });
}

void Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    type.Reader([](Color& color, const Data& data) {
        // Without a text, the fields are read one by one; a list of three leaves the fourth as it
        // was.
        if (!data.IsString()) return ReadFields(Value::View(color), data);
        color = Color::FromHex(data.String());
    });
}

void Describe(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y);
    type.Field("width", &Rect::width).Field("height", &Rect::height);
}

void Describe(TypeBuilder<Bounds>& type) {
    type.Field("center", &Bounds::center).Field("size", &Bounds::size);
}

} // namespace Engine
