/*
 * Emits particles for an effect and turns the live ones into draws. `Begin` starts a run; from
 * then on `OnLateFrame` calls `Advance`, which ages particles, removes the dead and hands out
 * births by distance, burst and rate. `Spawn` settles a newborn's random traits and `Launch` its
 * origin and velocity, and after that only the age changes. `Submit` can therefore work out each
 * look afresh through `LookOf` and `PositionAt`, with nothing integrated from frame to frame. The
 * fractions in `owed` and `owedByTravel` carry over between frames, which keeps the number of
 * births independent of frame length.
 */
#include "engine/render/particles/particles.h"

#include "engine/render/camera.h"
#include "engine/render/particles/footprint.h"
#include "engine/render/particles/sprites.h"

#include <array>

namespace Engine {
namespace {

// Seconds. So coarse a step is enough, since births by rate and burst get exact ages within it and
// paths are formulas of age.
constexpr float kPrewarmStep = 0.1f;
/// Radians a second.
constexpr float kWobbleSpeed = 4;
/// The look back in time that gives a particle's heading.
constexpr float kHeadingStep = 1.0f / 120;

// Seeds the random streams, so emitters created in the same order draw the same numbers on every
// run.
std::uint64_t emitterCount = 0;

// Measures the matrix's up column alone, so a scale that differs between axes counts only by its
// height.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

} // namespace

void Particles::Describe(TypeBuilder<Particles>& type) {
    type.Base<Renderer>()
        .Field("effect", &Particles::effect)
        .Field("playOnEnable", &Particles::playOnEnable);
}

Particles::Particles() : random(++emitterCount) {}

std::vector<Ref<Particles>> Particles::Family(bool withChildren) const {
    return withChildren ? Owner()->GetComponentsInChildren<Particles>()
                        : std::vector{Ref(const_cast<Particles*>(this))};
}

void Particles::Play(bool withChildren) {
    for (const auto& member : Family(withChildren)) member->Begin();
}

void Particles::Stop(bool withChildren) {
    for (const auto& member : Family(withChildren)) {
        member->playing = member->emitting = false;
        // Object and component are both switched on, yet the component does not count as active:
        // its `OnEnable` is still to come and would undo this stop. A stop at any other time
        // resets the flag.
        member->wasStoppedEarly =
            member->Owner()->IsActive() && member->IsEnabled() && !member->IsActiveAndEnabled();
    }
}

void Particles::Clear(bool withChildren) {
    for (const auto& member : Family(withChildren)) member->particles.clear();
}

// Works without `Play`: `OnLateFrame` keeps advancing an emitter that has particles out, even when
// it is not emitting.
void Particles::Emit(int count) {
    for (int i = 0; effect && i < count; ++i) Spawn(0);
}

bool Particles::IsAlive(bool withChildren) const {
    return std::ranges::any_of(Family(withChildren), [](const Ref<Particles>& member) {
        return member->emitting || !member->particles.empty();
    });
}

Color Particles::StartColor() const { return startColor.value_or(effect ? effect->color : kWhite); }

float Particles::StartSize() const { return startSize.value_or(effect ? effect->size.high : 0); }

void Particles::OnEnable() {
    // The exchange uses the flag up, so an early stop holds back one automatic start and not the
    // next.
    if (playOnEnable && !std::exchange(wasStoppedEarly, false)) Begin();
}

void Particles::OnDisable() {
    playing = emitting = false;
    particles.clear();
}

void Particles::Begin() {
    if (emitting || !IsEnabled() || !Owner()->IsActive()) return;
    // Set before the effect is looked at, so that a mere group without one counts as playing too.
    playing = true;
    if (!effect) return;
    emitting = true;
    time = -effect->delay;
    // The first particle comes at once, however low the rate.
    owed = effect->rate > 0 ? 1 : 0;
    // Without this, an object moved between two runs would leave a line of particles along the
    // gap.
    lastPosition.reset();
    if (effect->loop && effect->prewarm) {
        // Needs the state set above, since `Advance` emits only while `emitting`. A longest life
        // of 0.25 takes three steps: 0.25, 0.15 and 0.05 are left before them.
        for (float left = effect->lifetime.high; left > 0; left -= kPrewarmStep)
            Advance(kPrewarmStep);
    }
}

void Particles::OnLateFrame() {
    if (effect && (emitting || !particles.empty())) Advance(Time::Delta());
    if (playing) playing = IsAlive(!effect);
}

// The order matters: the dead go first, which makes room under `maxParticles`, and births come
// after the ageing, because `Spawn` is already given the age that a newborn has at the end of the
// step.
void Particles::Advance(float step) {
    for (Particle& particle : particles) particle.age += step;
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    const Vec3 position = Owner()->Position();
    const Vec3 back = lastPosition.value_or(position) - position;
    lastPosition = position;
    const float travelled = glm::length(back) * effect->rateOverDistance;
    // What is left over, as a share of the distance, places each birth back along the path. With
    // 0.5 owed and 2 more travelled, births fall at 1.5 / 2 and 0.5 / 2 of the way back, and 0.5
    // stays owed. Standing still adds nothing to a remainder below 1, so there is no division by
    // zero.
    for (owedByTravel += travelled; owedByTravel >= 1;)
        Spawn(0, back * (--owedByTravel / travelled));

    EmitBetween(time, time + step);
    // A step may cross the end of a round. With a duration of 1, a time of 0.95 and a step of 0.1,
    // the call above covers 0.95 to 1 and the one below 0 to 0.05. The loop relies on a duration
    // above zero.
    for (time += step; emitting && time >= effect->duration;) {
        emitting = effect->loop;
        time -= effect->duration;
        if (emitting) EmitBetween(0, time);
    }
}

// `to` is the present moment and may lie past the round's end, so ages are measured from it and
// not from the clipped `end`.
void Particles::EmitBetween(float from, float to) {
    const float start = std::max(from, 0.0f), end = std::min(to, effect->duration);
    if (end <= start) return;
    for (const auto& burst : effect->bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once, and one set exactly at the duration does not fire.
        for (int i = 0; burst.time >= start && burst.time < end && i < burst.count; ++i)
            Spawn(to - burst.time);
    }
    // Each is born at its own moment within the frame, which keeps a stream even.
    for (owed += (end - start) * effect->rate; owed > 1;) Spawn(to - end + --owed / effect->rate);
}

// At the limit a birth is dropped, not postponed, because the callers have already taken it off
// what is owed. The order of the random draws below is part of the result: one more in between
// changes all that follow in the stream.
void Particles::Spawn(float age, const Vec3& shift) {
    if (std::ssize(particles) >= effect->maxParticles) return;
    Particle& particle = particles.emplace_back();
    particle.emitter = Owner()->LocalToWorld();
    // The shift is in world space and touches only the translation column, so it shows only for
    // effects in world space, which draw with this matrix.
    particle.emitter[3] += Vec4(shift, 0);
    particle.age = age;
    particle.lifetime = effect->lifetime.At(random.Value());
    particle.size = effect->size.At(random.Value());
    // Scales the drawn size and so keeps the spread: 1.5 from a range up to 2 becomes 3 when the
    // start size is 4.
    if (startSize && effect->size.high > 0) particle.size *= *startSize / effect->size.high;
    particle.rotation = effect->rotation.At(random.Value());
    particle.spin = effect->spin.At(random.Value());
    particle.luck = random.Value();
    particle.color = StartColor();
    if (const auto& colors = effect->colors; !colors.empty()) {
        particle.color = particle.color * colors[random.Range(0, static_cast<int>(colors.size()))];
    }
    Launch(particle);
}

void Particles::Launch(Particle& particle) {
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
    const float angle = glm::radians(effect->angle);
    Vec3 direction = kUp;
    switch (effect->shape) {
    case EmitterShape::Cone: {
        // The root spreads births evenly over the disc instead of crowding its centre. The same
        // share tilts the direction: a draw of 0.25 gives half the radius and half the angle.
        const float offCentre = std::sqrt(random.Value());
        direction = kUp * std::cos(angle * offCentre) + outwards * std::sin(angle * offCentre);
        particle.origin = outwards * offCentre * effect->radius;
        break;
    }
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere:
        particle.origin = random.InsideUnitSphere();
        if (effect->shape == EmitterShape::Hemisphere)
            particle.origin.y = std::abs(particle.origin.y);
        // Taken before the radius is applied, so a radius of zero still sends particles out in all
        // directions.
        direction = Normalized(particle.origin);
        particle.origin *= effect->radius;
        break;
    case EmitterShape::Circle:
        direction = outwards * std::cos(angle) + kUp * std::sin(angle);
        particle.origin = outwards * effect->radius;
        break;
    case EmitterShape::Box:
        particle.origin =
            (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * effect->box;
        break;
    }
    particle.velocity = direction * effect->speed.At(random.Value());
}

// Closed form of motion under drag, which slows the launch velocity and the fall but not the
// effect's steady velocity. At age 2 and gravity 10, no drag gives `coasted` 2 and `fallen` 20; a
// drag of 1 gives about 0.86 and 11.4.
Vec3 Particles::PositionAt(const Particle& particle, float age, const Mat4& emitter) const {
    const float drag = effect->drag;
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = effect->gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);
    const float sway = age * kWobbleSpeed + particle.luck * 2 * kPi;
    Vec3 local = particle.origin + particle.velocity * coasted + effect->velocity * age;
    // The sway fades in over the first half second, so that a particle starts at its origin.
    local += Vec3(std::sin(sway), 0, std::cos(sway * 0.7f)) * effect->wobble * Clamp01(age * 2);
    local = AngleAxis(effect->orbit * age, kUp) * local;
    // Gravity is applied after the emitter's matrix, so a tilted emitter's particles still fall
    // straight down in the world.
    return Vec3(emitter * Vec4(local, 1)) - kUp * fallen * ScaleOf(emitter);
}

Particles::Look Particles::LookOf(const Particle& particle, const Mat4& emitter) const {
    Look look;
    look.life = InverseLerp(0, particle.lifetime, particle.age);
    look.position = PositionAt(particle, particle.age, emitter);
    if (effect->facing == ParticleFacing::Velocity) {
        look.heading =
            Normalized(look.position - PositionAt(particle, particle.age - kHeadingStep, emitter));
    }
    look.color = particle.color * SampleEvenly(effect->colorOverLife, look.life, kWhite);
    look.color.a *= SampleEvenly(effect->alphaOverLife, look.life, 1.0f);
    look.size =
        particle.size * ScaleOf(emitter) * SampleEvenly(effect->sizeOverLife, look.life, 1.0f);
    look.turn = particle.rotation + particle.spin * particle.age;
    return look;
}

void Particles::AddSprite(Batch& batch, const Particle& particle, const Look& look, const Mat4& eye,
                          const Cutting* cutting) const {
    Vec3 right = eye[0], up = eye[1];
    if (effect->facing == ParticleFacing::Ground) {
        right = -kRight;
        up = -kForward;
    } else if (const Vec3 across = glm::cross(Vec3(eye[2]), look.heading); across != Vec3(0)) {
        // The picture's top trails behind, as a drop's tip does.
        right = Normalized(across);
        up = glm::cross(Vec3(eye[2]), right);
    }
    const float sine = std::sin(glm::radians(look.turn)),
                cosine = std::cos(glm::radians(look.turn));
    // At a turn of 90 degrees the picture's top points along `right`. Only the height is
    // stretched.
    const Vec3 width = (right * cosine - up * sine) * look.size;
    const Vec3 height = (up * cosine + right * sine) * look.size * effect->stretch;

    const Vec2 tiles = effect->tiles;
    const float count = tiles.x * tiles.y;
    // The cap catches a share of exactly 1. With 4 by 2 tiles, 0.7 gives index 5: column 1 of the
    // second row, rows being counted from the highest v down.
    const float index =
        std::min(std::floor((effect->animateTiles ? look.life : particle.luck) * count), count - 1);
    const Vec2 tile(std::fmod(index, tiles.x), tiles.y - 1 - std::floor(index / tiles.x));
    // Position and texture coordinate come from the same u and v, so a cut piece shows just what
    // the whole sprite would show there.
    const auto corner = [&](float u, float v) {
        return BatchVertex{look.position + width * (u - 0.5f) + height * (v - 0.5f),
                           (tile + Vec2(u, v)) / tiles, look.color};
    };
    const std::array whole{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    Footprint::Pieces pieces;
    if (cutting) {
        std::array<Vec4, 4> clip;
        for (size_t i = 0; i < clip.size(); ++i)
            clip[i] = cutting->viewProjection * Vec4(whole[i].position, 1);
        const auto sight = Footprint::SightOf(clip, cutting->pixels, *cutting->texture);
        if (sight) pieces = cutting->footprint->PiecesShown(*sight);
    }
    if (pieces.ring) {
        for (const std::vector<Vec2>& piece : Footprint::RingPieces(*pieces.ring)) {
            const auto first = static_cast<uint32_t>(batch.vertices.size());
            for (const Vec2& point : piece) batch.vertices.push_back(corner(point.x, point.y));
            batch.AddFan(first);
        }
        return;
    }
    // No cells means that nothing was cut, not that nothing shows, so the whole sprite is drawn.
    if (pieces.cells.empty()) {
        batch.AddQuad(whole[0], whole[1], whole[2], whole[3]);
        return;
    }
    // Neighbouring cells share their corners exactly, so that no pixel between them is left
    // out or blended twice.
    constexpr float kStep = 1.0f / Footprint::kCells;
    for (const auto& [column, row] : pieces.cells) {
        const float left = kStep * static_cast<float>(column), right = left + kStep;
        const float bottom = kStep * static_cast<float>(row), top = bottom + kStep;
        batch.AddQuad(corner(left, bottom), corner(left, top), corner(right, top),
                      corner(right, bottom));
    }
}

// More than one tile rules cutting out, since the footprint describes the whole texture while a
// sprite then shows only a part of it.
std::optional<Particles::Cutting> Particles::CuttingFor(const Draw& draw,
                                                        const Camera& camera) const {
    // Only the plain sprite shaders are known to leave a clear texel's pixel as it was.
    if (draw.mesh || effect->material || draw.material != DefaultMaterial() || !draw.texture ||
        effect->tiles != Vec2(1)) {
        return std::nullopt;
    }
    auto footprint = Footprint::Of(draw.texture);
    if (!footprint) return std::nullopt;
    return Cutting{camera.WorldToClip(), camera.SizeInPixels(), draw.texture, std::move(footprint)};
}

std::shared_ptr<Material> Particles::DefaultMaterial() const {
    static const auto blended = std::make_shared<Material>("transparent");
    static const auto additive = std::make_shared<Material>("additive");
    if (!effect) return blended;
    if (effect->material) return effect->material;
    if (effect->mesh) return Renderer::DefaultMaterial();
    return effect->additive ? additive : blended;
}

void Particles::Submit(DrawList& list, const Camera& camera) {
    if (!effect || particles.empty()) return;
    Draw draw{.mesh = effect->mesh,
              .material = MaterialFor(0),
              .texture = effect->texture,
              .sortingOrder = sortingOrder,
              .centre = Owner()->Position()};
    // Comes before `CuttingFor`, which needs the final texture.
    if (!draw.mesh && !draw.texture && !draw.material->MainTexture())
        draw.texture = BuiltInSprite("disc");
    const Mat4 eye = camera.CameraToWorld();
    const std::optional<Cutting> cutting = CuttingFor(draw, camera);
    for (const Particle& particle : particles) {
        // The matrix from birth leaves particles behind as the object moves; the current one
        // carries them along.
        const Look look =
            LookOf(particle, effect->worldSpace ? particle.emitter : Owner()->LocalToWorld());
        if (!draw.mesh) {
            AddSprite(draw.batch, particle, look, eye, cutting ? &*cutting : nullptr);
            continue;
        }
        // A tumbling axis that stays the same for a particle's whole life; the constant 0.5 keeps
        // its length from being zero.
        const Vec3 axis =
            Normalized(Vec3(std::sin(particle.luck * 40), std::cos(particle.luck * 70), 0.5f));
        draw.transform = ComposeMatrix(look.position, AngleAxis(look.turn, axis), Vec3(look.size));
        draw.tint = look.color;
        for (draw.subMesh = 0; draw.subMesh < draw.mesh->Data().subMeshes.size(); ++draw.subMesh)
            list.Add(draw);
    }
    if (draw.mesh) return;
    // All sprites share one batch and go out as a single draw, whereas meshes were added one by
    // one above.
    list.Add(std::move(draw));
}

} // namespace Engine
