/// What the description of an enumeration says about one of its values.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel {

class EnumExtension {
public:
    /// The declared description; failing that the name, failing that the number.
    template <class Enum>
    static std::string GetDescription(Enum value) {
        const auto* named = Engine::TypeOf<Enum>().FindEnumerator(static_cast<std::int64_t>(value));
        return named && !named->description.empty() ? named->description : Engine::EnumName(value);
    }

    /// How many names the enumeration has.
    template <class Enum>
    static int GetLength(Enum = {}) {
        return static_cast<int>(Engine::TypeOf<Enum>().enumerators.size());
    }
};

} // namespace Zandrel
