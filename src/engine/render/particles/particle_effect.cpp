/*
 * Ties the names used in effect data to the members they fill, and builds effects from such data.
 * `FromData` does the work for `Load`: it starts from the defaults, lays a base effect over them
 * if one is named, then the data's own fields, and checks the result last. The order decides which
 * value wins.
 */
#include "engine/render/particles/particle_effect.h"

#include "engine/reflect/read.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/sprites.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Shorter rounds would loop many times in every frame.
constexpr float kShortestDuration = 0.01f;

} // namespace

// A lone number fills both ends, so 3 becomes {3, 3} and `At` gives 3 for every share. Otherwise
// the value is read as a vector whose x is the low end and y the high one.
void Spread::Describe(TypeBuilder<Spread>& type) {
    type.Reader([](Spread& spread, const Data& data) {
        const Vec2 ends = data.IsNumber() ? Vec2(data.Float()) : Read<Vec2>(data);
        spread = {ends.x, ends.y};
    });
}

void Describe(TypeBuilder<EmitterShape>& type) {
    type.Enumerator("Cone", EmitterShape::Cone)
        .Enumerator("Sphere", EmitterShape::Sphere)
        .Enumerator("Hemisphere", EmitterShape::Hemisphere)
        .Enumerator("Circle", EmitterShape::Circle)
        .Enumerator("Box", EmitterShape::Box);
}

void Describe(TypeBuilder<ParticleFacing>& type) {
    type.Enumerator("Camera", ParticleFacing::Camera)
        .Enumerator("Velocity", ParticleFacing::Velocity)
        .Enumerator("Ground", ParticleFacing::Ground);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) {
    // These strings are what effect data is written in, so renaming a member is harmless, but
    // changing its string changes the format.
    type.Field("duration", &ParticleEffect::duration)
        .Field("delay", &ParticleEffect::delay)
        .Field("loop", &ParticleEffect::loop)
        .Field("prewarm", &ParticleEffect::prewarm)
        .Field("rate", &ParticleEffect::rate)
        .Field("rateOverDistance", &ParticleEffect::rateOverDistance)
        .Field("bursts", &ParticleEffect::bursts)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("worldSpace", &ParticleEffect::worldSpace)
        .Field("shape", &ParticleEffect::shape)
        .Field("radius", &ParticleEffect::radius)
        .Field("angle", &ParticleEffect::angle)
        .Field("box", &ParticleEffect::box)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speed", &ParticleEffect::speed)
        .Field("size", &ParticleEffect::size)
        .Field("rotation", &ParticleEffect::rotation)
        .Field("spin", &ParticleEffect::spin)
        .Field("velocity", &ParticleEffect::velocity)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("orbit", &ParticleEffect::orbit)
        .Field("wobble", &ParticleEffect::wobble)
        .Field("color", &ParticleEffect::color)
        .Field("colors", &ParticleEffect::colors)
        .Field("colorOverLife", &ParticleEffect::colorOverLife)
        .Field("sizeOverLife", &ParticleEffect::sizeOverLife)
        .Field("alphaOverLife", &ParticleEffect::alphaOverLife)
        .Field("texture", &ParticleEffect::texture)
        .Field("tiles", &ParticleEffect::tiles)
        .Field("animateTiles", &ParticleEffect::animateTiles)
        .Field("mesh", &ParticleEffect::mesh)
        .Field("material", &ParticleEffect::material)
        .Field("additive", &ParticleEffect::additive)
        .Field("facing", &ParticleEffect::facing)
        .Field("stretch", &ParticleEffect::stretch);
}

std::shared_ptr<ParticleEffect> ParticleEffect::FromData(const Data& data) {
    auto effect = std::make_shared<ParticleEffect>();
    // The base is copied by value, so that the fields read next change this effect and not the
    // loaded one. Its texture, mesh and material remain shared with it. This has to come before
    // the fields are read, since the assignment replaces every member.
    if (const Data* from = data.Find("from"))
        *effect = *Assets::Load<ParticleEffect>(from->String());
    // The two names listed are no members of the effect and are handled here by hand. A list such
    // as `alphaOverLife` that the data leaves out keeps the base's value, or the default where
    // there is no base.
    ReadFields(Value::View(*effect), data, {"from", "sprite"});
    // Set after the fields, so a sprite wins over a "texture" in the same data, and over one from
    // the base.
    if (const Data* sprite = data.Find("sprite")) effect->texture = BuiltInSprite(sprite->String());
    // Checked on the finished effect, so inherited values count too. A duration of exactly 0.01
    // passes.
    if (effect->duration < kShortestDuration) data.Fail("the duration is too short");
    if (effect->tiles.x < 1 || effect->tiles.y < 1) data.Fail("there must be at least one tile");
    return effect;
}

std::shared_ptr<ParticleEffect> ParticleEffect::Load(const AssetFile& file) {
    return FromData(file.ReadData());
}

std::shared_ptr<ParticleEffect> ParticleEffect::StandIn() {
    auto effect = std::make_shared<ParticleEffect>();
    // The room for particles is what makes it empty; the other members keep their defaults, such
    // as a duration of 1, which `FromData` would accept as well.
    effect->maxParticles = 0;
    return effect;
}

} // namespace Engine
