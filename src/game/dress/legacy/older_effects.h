/// Older ways to play and end effects.
#pragma once

#include "game/dress/stagecraft.h"

struct IDressEffect {
    virtual ~IDressEffect() = default;
    virtual void BeginEffect() = 0;
    virtual void EndEffect() = 0;
};

/// Can hide its object once the particles have died out.
class DressEffect : public Engine::Component, public IDressEffect {
public:
    static void Describe(Engine::TypeBuilder<DressEffect>& type);

    void BeginEffect() override;
    void EndEffect() override {}

private:
    void OnFrame() override;

    bool isParticle = false;
    bool isHiding = false;
};

class DressOtherUIController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DressOtherUIController>& type);

    void DisplayPushEffect();
    void StopPushEffece();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Particles> pushIconEffect;
};

namespace Zandrel::Velmar {

/// After `delay` it plays its particles for `lifeTime`, and then goes.
class AutoDisableEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AutoDisableEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override { delay = delayTime; }
    void OnFrame() override;

    float delay = 0;
    float lifeTime = 0;
    bool autoDestroy = false;
    float lifeTimeLeft = 0;
    float delayTime = 0;
};

struct Effects {
    static void Describe(Engine::TypeBuilder<Effects>& type);

    std::string name;
    Engine::Ref<Engine::SceneObject> effect;
};

/// Effects by name.
class EffectChart : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EffectChart>& type);
    static Engine::Ref<EffectChart> Ins() { return ins; }

    /// At a position of all zeros it plays where it is.
    void PlayObjectEffect(const std::string& name, Engine::Vec3 position);
    void StopEffects(const std::string& name);

private:
    void OnCreate() override { ins = this; }
    Engine::Ref<Engine::SceneObject> Find(const std::string& name) const;

    static inline Engine::Ref<EffectChart> ins;
    std::vector<Effects> effect;
};

} // namespace Zandrel::Velmar
