/// The description of a particle effect, as `*.particles.json` holds it.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/math.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class Texture;
template <class T>
class TypeBuilder;

/// Each particle draws its own value between the two.
struct Spread {
    static void Describe(TypeBuilder<Spread>& type);

    float low = 0, high = 0;

    float At(float share) const { return low + (high - low) * share; }
};

/// Values spaced evenly over a life, joined by straight lines.
template <class T>
T SampleEvenly(const std::vector<T>& values, float share, T whenEmpty) {
    if (values.empty()) return whenEmpty;
    const float place = glm::clamp(share, 0.0f, 1.0f) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], glm::fract(place));
}

/// Every shape emits about its object's +Y, except `Sphere` (all round) and `Circle` (outwards).
enum class EmitterShape { Cone, Sphere, Hemisphere, Circle, Box };
enum class ParticleFacing { Camera, Velocity, Ground };

void Describe(TypeBuilder<EmitterShape>& type);
void Describe(TypeBuilder<ParticleFacing>& type);

struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0;
    int count = 0;
};

/// Times are seconds, angles degrees; lengths are in the emitter's units and scale with it.
struct ParticleEffect : Asset {
    static constexpr std::array kExtensions = {".particles.json"};

    static void Describe(TypeBuilder<ParticleEffect>& type);
    static std::shared_ptr<ParticleEffect> Load(const AssetFile& file);
    static std::shared_ptr<ParticleEffect> FromData(const Data& data);
    /// Nothing at all, in place of a damaged file.
    static std::shared_ptr<ParticleEffect> StandIn();

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false; ///< A looping effect starts as if it had been running for a while.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    bool worldSpace = false; ///< Particles stay behind when the emitter moves.

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25; ///< The cone's half angle, or how far a circle's particles lift.
    Vec3 box{1};

    Spread lifetime{1, 1}, speed{1, 1}, size{0.2f, 0.2f}, rotation, spin;
    Vec3 velocity{0};
    float gravity = 0; ///< Acceleration down the world's Y.
    float drag = 0;    ///< Speed decays at this rate a second.
    float orbit = 0;   ///< Degrees a second round the emitter's Y.
    float wobble = 0;  ///< How far particles sway sideways.

    Color color;
    std::vector<Color> colors; ///< Each particle takes one, multiplied by `color`.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};

    std::shared_ptr<Texture> texture;
    Vec2 tiles{1};             ///< Columns and rows of the texture; a particle takes one tile.
    bool animateTiles = false; ///< Or goes through all of them in its life.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool additive = false; ///< Counts when there is no material.
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1; ///< Height over width.
};

} // namespace Engine
