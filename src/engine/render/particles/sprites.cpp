/*
 * Computes the built-in sprites, each on first request, and keeps them for later ones.
 * `BuiltInSprite` looks a name up in `kSprites`, and `Render` asks the drawing found there for
 * brightness and alpha at the centre of every pixel. The solid shapes work out a signed distance
 * to their edge, negative within, which `Inside` turns into alpha with a narrow soft border.
 */
#include "engine/render/particles/sprites.h"

#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kSide = 128;

/// Brightness and alpha at a point; both axes run from -1 to 1.
using Drawing = Vec2 (*)(Vec2);

/// Coverage of a point that lies `distance` outside a shape's edge.
float Inside(float distance) { return 1 - glm::smoothstep(-0.02f, 0.02f, distance); }

// Full at the centre and zero from `radius` outwards. The power of 1.5 steepens the fall: halfway
// out it is about 0.35 instead of 0.5.
float Glow(Vec2 point, float radius) {
    const float fall = 1 - glm::smoothstep(0.0f, radius, glm::length(point));
    return fall * std::sqrt(fall);
}

/// A solid shape, a little darker away from the light so that it looks plump.
Vec2 Plump(Vec2 point, float distance) {
    const float shade = glm::smoothstep(0.3f, 1.3f, glm::distance(point, Vec2(0.2f, 0.3f)));
    return {1 - 0.14f * shade, Inside(distance)};
}

// The ends must differ, since the squared length of the segment is a divisor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, from + along * glm::clamp(share, 0.0f, 1.0f));
}

Vec2 Star(Vec2 point) {
    constexpr float kHalfArm = kPi / 5;
    const float turn = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * kHalfArm));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(turn), std::cos(turn));
    const Vec2 tip(0, 0.8f), notch = 0.38f * Vec2(std::sin(kHalfArm), std::cos(kHalfArm));
    const Vec2 outward(tip.y - notch.y, notch.x);
    const float side = glm::sign(glm::dot(folded - tip, outward));
    return Plump(point, side * DistanceToSegment(folded, tip, notch) - 0.13f);
}

// Mirrored in x, then the union of 33 circles that grow from the tip to the lobe. A step of 1/32
// is exact in floating point, so the last and largest circle is not missed.
Vec2 Heart(Vec2 point) {
    const Vec2 half(std::abs(point.x), point.y);
    const Vec2 tip(0, -0.78f), lobe(0.42f, 0.3f);
    float distance = glm::distance(half, tip);
    for (float share = 0; share <= 1; share += 1 / 32.0f) {
        const float radius = glm::mix(0.07f, 0.5f, share);
        distance = std::min(distance, glm::distance(half, glm::mix(tip, lobe, share)) - radius);
    }
    return Plump(point, distance);
}

Vec2 Drop(Vec2 point) {
    // Just an upper limit: any distance beyond 0.02 is fully clear anyway.
    float distance = 1;
    for (float share = 0; share <= 1; share += 1 / 32.0f) {
        const Vec2 centre(0, glm::mix(0.86f, -0.35f, share));
        distance = std::min(distance, glm::distance(point, centre) - glm::mix(0.06f, 0.58f, share));
    }
    return Plump(point, distance);
}

Vec2 Puff(Vec2 point) {
    float distance = 1;
    // Each lump is a circle: its centre in x and y, its radius in z.
    for (const Vec3& lump :
         {Vec3(0, 0.36f, 0.52f), Vec3(-0.5f, 0.02f, 0.44f), Vec3(0.5f, 0.08f, 0.42f),
          Vec3(-0.2f, -0.36f, 0.44f), Vec3(0.3f, -0.32f, 0.42f)}) {
        distance = std::min(distance, glm::distance(point, Vec2(lump)) - lump.z);
    }
    return Plump(point, distance);
}

Vec2 Bubble(Vec2 point) {
    const float radius = glm::length(point);
    // Alpha rises from 0.16 in the middle to 0.9 near the rim; the small round highlight is
    // opaque.
    const float film =
        (0.16f + 0.74f * glm::smoothstep(0.62f, 0.92f, radius)) * Inside(radius - 0.94f);
    return {1, std::max(film, Inside(glm::distance(point, Vec2(0.32f, 0.38f)) - 0.17f))};
}

Vec2 Sparkle(Vec2 point) {
    // Equals 1 on a four-pointed curve through (1, 0), (0.25, 0.25) and (0, 1), which leaves thin
    // rays along the axes.
    const float rays = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return {1, std::max(1 - glm::smoothstep(0.9f, 1.04f, rays), 0.7f * Glow(point, 0.75f))};
}

Vec2 Square(Vec2 point) {
    return {1, Inside(glm::length(glm::max(glm::abs(point) - 0.7f, 0.0f)) - 0.22f)};
}

constexpr std::array<std::pair<std::string_view, Drawing>, 10> kSprites{{
    {"glow", [](Vec2 point) { return Vec2(1, Glow(point, 1)); }},
    {"disc", [](Vec2 point) { return Plump(point, glm::length(point) - 0.94f); }},
    {"ring",
     [](Vec2 point) { return Vec2(1, Inside(std::abs(glm::length(point) - 0.89f) - 0.05f)); }},
    {"bubble", Bubble},
    {"star", Star},
    {"sparkle", Sparkle},
    {"heart", Heart},
    {"drop", Drop},
    {"puff", Puff},
    {"square", Square},
}};

Image Render(Drawing drawing) {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixel centres, so column 0 lands at about -0.992 and column 127 at 0.992,
            // symmetric about the middle.
            const Vec2 value = drawing((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
            image.At(x, y) = Pixel::From({value.x, value.x, value.x, value.y});
        }
    }
    return image;
}

} // namespace

std::shared_ptr<Texture> BuiltInSprite(std::string_view name) {
    // Holds on to each texture, so later calls share the same one.
    static std::array<std::shared_ptr<Texture>, kSprites.size()> textures;
    for (size_t i = 0; i < kSprites.size(); ++i) {
        if (kSprites[i].first != name) continue;
        if (!textures[i]) textures[i] = std::make_shared<Texture>(Render(kSprites[i].second), true);
        return textures[i];
    }
    throw std::runtime_error(fmt::format("there is no built-in sprite '{}'", name));
}

} // namespace Engine
