/// The six kinds of flower.
#pragma once

#include "engine/reflect/type.h"

#include <array>

enum class FlowerKind { ManEater, PeaShooter, Cactus, Clover, Nicotiana, Corn };
void Describe(Engine::TypeBuilder<FlowerKind>& type);

struct FlowerData {
    static constexpr int kKindCount = 6;

    static void Describe(Engine::TypeBuilder<FlowerData>& type);
    /// As the sound keys spell it; empty for a value that is no kind.
    static std::string GetName(FlowerKind kind);
    /// The flower's track and Pello's, for reaction 1 or 2.
    static std::array<std::string, 2> ReactionSounds(FlowerKind kind, int reaction);

    FlowerKind flowerKind = FlowerKind::ManEater;
};
