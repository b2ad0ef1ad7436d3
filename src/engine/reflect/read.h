/// Fills described values from content files. Anything unknown or of the wrong kind throws a
/// `ContentError` that names the file and the key.
///
/// A record is an object of its fields, or a list of them in order; an enumeration is a name or a
/// number; an asset is its path; a `Ref` is an object's name or path; a pointer to a base class is
/// an object whose "type" names the class.
#pragma once

#include "engine/reflect/data.h"
#include "engine/reflect/type.h"

namespace Engine {

void ReadInto(const Value& target, const Data& data);
/// As `ReadInto` for a record, without its own reader and without the keys in `skip`.
void ReadFields(const Value& target, const Data& data,
                std::initializer_list<std::string_view> skip = {});
/// The listed class that a node names.
const Type& ReadType(const Data& name);

template <class T>
T Read(const Data& data) {
    T value{};
    ReadInto(Value::View(value), data);
    return value;
}

/// While one lives, it says what the paths in `Ref` fields mean: it answers the candidates, and
/// the first of the field's class is taken.
class ReferenceScope {
public:
    using Resolver = std::function<std::vector<Object*>(const Data& path)>;

    explicit ReferenceScope(Resolver resolver);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

private:
    Resolver outer;
};

} // namespace Engine
