/// An emitter of particles.
#pragma once

#include "engine/core/random.h"
#include "engine/render/particles/particle_effect.h"
#include "engine/render/renderer.h"

namespace Engine {

class Footprint;

/// Plays an effect. A particle's path is a formula of its age, so a frame that is not drawn only
/// pays for births and deaths. The emitter has a random stream of its own, which leaves the game's
/// untouched. Deactivating the object clears it.
class Particles : public Renderer {
public:
    static void Describe(TypeBuilder<Particles>& type);

    Particles();

    /// Starts emitting from the beginning, unless it is emitting already or its object is inactive.
    void Play(bool withChildren = true);
    /// Stops emitting; particles that are out live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    /// From `Play` until `Stop`, or until the effect has ended and its last particle has died.
    /// One without an effect only groups its children, and plays for as long as they are alive.
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles out.
    bool IsAlive(bool withChildren = true) const;
    size_t Count() const { return particles.size(); }
    float Duration() const { return effect ? effect->duration : 0; }

    /// These replace the effect's colour and largest size for particles yet to be born.
    Color StartColor() const;
    void SetStartColor(const Color& color) { startColor = color; }
    float StartSize() const;
    void SetStartSize(float size) { startSize = size; }

    void Submit(DrawList& list, const Camera& camera) override;

    std::shared_ptr<ParticleEffect> effect;
    bool playOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    struct Particle {
        Mat4 emitter; ///< As it stood at birth.
        Vec3 origin, velocity;
        Color color;
        float age, lifetime, size, rotation, spin;
        float luck; ///< 0 to 1: its tile, and the phase of its sway.
    };

    /// A particle as it is seen now.
    struct Look {
        Vec3 position, heading;
        Color color;
        float size, turn, life;
    };

    std::vector<Ref<Particles>> Family(bool withChildren) const;
    void Begin();
    void Advance(float step);
    void EmitBetween(float from, float to);
    void Spawn(float age, const Vec3& shift = Vec3(0));
    void Launch(Particle& particle);
    Vec3 PositionAt(const Particle& particle, float age, const Mat4& emitter) const;
    Look LookOf(const Particle& particle, const Mat4& emitter) const;
    /// What it takes to draw only the cells of a sprite's picture that can show anything.
    struct Cutting {
        Mat4 viewProjection;
        Vec2 pixels;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<const Footprint> footprint;
    };
    std::optional<Cutting> CuttingFor(const Draw& draw, const Camera& camera) const;
    void AddSprite(Batch& batch, const Particle& particle, const Look& look, const Mat4& eye,
                   const Cutting* cutting) const;

    std::vector<Particle> particles;
    std::optional<Color> startColor;
    std::optional<float> startSize;
    bool playing = false;
    bool emitting = false;
    /// Stopped by a component that was created before it, so it must not start when enabled.
    bool wasStoppedEarly = false;
    float time = 0;         ///< Into the current round; negative during the delay.
    float owed = 0;         ///< Particles due by rate; one is born at each whole number.
    float owedByTravel = 0; ///< The same by distance.
    std::optional<Vec3> lastPosition;
    RandomStream random;
};

} // namespace Engine
