/// Layers sort objects for cameras and rays. A name gets its number when it is first used.
#pragma once

#include "engine/reflect/type.h"

namespace Engine {

namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kNoRays = 2;
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
inline constexpr int kCount = 32;

int Index(std::string_view name);
/// From a name or a number in a content file.
int Read(const Data& data);

} // namespace Layers

/// In content: a list of layers, or {"except": [layers]}.
struct LayerMask {
    static void Describe(TypeBuilder<LayerMask>& type);
    static LayerMask Of(int layer) { return {1u << (layer & (Layers::kCount - 1))}; }
    static LayerMask Of(std::string_view name) { return Of(Layers::Index(name)); }

    bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = ~0u;
};

} // namespace Engine
