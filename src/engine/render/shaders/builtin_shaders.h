/// The engine's own shaders, written just as a shader file in the content is.
#pragma once

#include <span>
#include <string_view>

namespace Engine {

struct BuiltInShader {
    std::string_view name;
    std::string_view source;
};

std::span<const BuiltInShader> BuiltInShaders();

/// The properties that every shader has.
std::string_view StandardProperties();

} // namespace Engine
