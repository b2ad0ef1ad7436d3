/*
 * Makes every number from a 64-bit counter that Bits steps and scrambles, so one extra draw shifts
 * all later results of that stream.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace Engine {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// 24 bits fit a float exactly, so the largest result is just below 1 and never rounds up to it.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int max) {
    // Widened because the span of two ints can overflow an int. Range(5, 2) has span -3 and gives
    // 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(Bits() % std::abs(span));
    return static_cast<int>(min + (span > 0 ? step : -step));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

} // namespace Engine
