/// Seedable random numbers: the same seed gives the same run on every machine.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Engine {

/// A stream of its own, for what must not disturb the game's draws (particles, test input).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// In 0..1, without 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but without `max`; `min` when they are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The game's one generator. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Stream();
inline float Value() { return Stream().Value(); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline int Range(int min, int max) { return Stream().Range(min, max); }

} // namespace Random

} // namespace Engine
