/// Components that hide their object when its time is up, or show it late.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Particles;
}

namespace Vodevez3::Common {

/// Deactivates its object once the particles on it have stopped playing.
class EffectAutoHide : public Engine::Component {
protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Particles> particles;
};

/// Deactivates its object `lifeTime` seconds after each activation; with 0, at once.
class ParticleAutoDeactivate : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ParticleAutoDeactivate>& type);

    float lifeTime = 0;

protected:
    void OnEnable() override { timeLeft = lifeTime; }
    void OnFrame() override;

private:
    float timeLeft = 0;
};

/// The same, except that a `lifeTime` of 0 means for ever. Its other two settings change nothing.
class AutoDisable : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AutoDisable>& type);

    float delay = 0;
    float lifeTime = 0;
    bool autoDestroy = false;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { delay = delayWhenEnabled; }

private:
    float timeLeft = 0;
    float delayWhenEnabled = 0;
};

/// Keeps its object inactive for the first `delayTime` seconds.
class Delay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Delay>& type);

    float delayTime = 1;

protected:
    void OnFirstRun() override;
};

/// Only holds its setting.
class DelayEffects : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DelayEffects>& type);

    float delayTime = 0.3f;
};

} // namespace Vodevez3::Common
