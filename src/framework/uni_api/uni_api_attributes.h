/// Marks for the service facade's own classes and methods. Their constructors' arguments are there
/// for the reader of a declaration, and none is kept.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo::UniApi {

enum class UniApiPlatform { iOS = 1, Android = 2, All = 3 };

struct UniApiModuleAttribute {
    constexpr UniApiModuleAttribute(std::string_view /*moduleName*/, std::string_view /*comment*/) {
    }

    std::optional<std::string> ModuleName() const { return {}; }
    std::optional<std::string> Comment() const { return {}; }
};

struct UniApiAttribute {
    /// A default value that says "null" in so many words.
    struct Null {
        static Null Value() { return {}; }
    };

    UniApiAttribute(const Engine::Type* /*moduleType*/, UniApiPlatform,
                    std::string_view /*comment*/) {}

    const Engine::Type* ModuleType() const { return nullptr; }
    UniApiPlatform Platform() const { return {}; }
    std::optional<std::string> Comment() const { return {}; }

    Engine::Value DefaultValue;
    bool EditorOnly = false;
};

struct UniApiObsoleteAttribute {
    UniApiObsoleteAttribute(std::int16_t /*year*/, std::int16_t /*month*/, std::int16_t /*day*/,
                            std::string_view /*reason*/) {}

    std::int16_t Year() const { return 0; }
    std::int16_t Month() const { return 0; }
    std::int16_t Day() const { return 0; }
    std::optional<std::string> Reason() const { return {}; }
};

} // namespace Zandrel::Orvo::UniApi
