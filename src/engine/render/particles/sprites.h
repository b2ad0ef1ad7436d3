/// Small white pictures for particles and trails, computed when first asked for.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

/// "glow", "disc", "ring", "bubble", "star", "sparkle", "heart", "drop", "puff" or "square".
/// Throws on any other name.
std::shared_ptr<Texture> BuiltInSprite(std::string_view name);

} // namespace Engine
