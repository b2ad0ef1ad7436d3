/// Effects that code switches on and off by name, and the records in which scenes list them.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Vodevez3::Common {

/// An effect filed under a key, which several may share.
struct Dress {
    static void Describe(Engine::TypeBuilder<Dress>& type);

    std::string key;
    Engine::Ref<Engine::SceneObject> obj;
};

struct EffectToPlay {
    static void Describe(Engine::TypeBuilder<EffectToPlay>& type);

    std::string name;
    Engine::Ref<Engine::SceneObject> effect;
};

struct EffectsToPlay {
    static void Describe(Engine::TypeBuilder<EffectsToPlay>& type);

    std::string name;
    Engine::Ref<Engine::SceneObject> effectObject;
};

/// The state that a prop plays when the character is given a trigger.
struct AnimationTriggers {
    static void Describe(Engine::TypeBuilder<AnimationTriggers>& type);

    std::string triggerName;
    std::string stateFullName;
};

class EffectPlay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EffectPlay>& type);

    /// From the beginning, even when it is playing.
    void Play(const std::string& key);
    void Stop(const std::string& key);
    /// Takes over the other's objects, place by place, except where its key is "0".
    void Initialized(const Engine::Ref<EffectPlay>& other);

    std::vector<Dress> effects;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> ObjectsOf(const std::string& key) const;
};

/// The hints on an activity's buttons.
class UIEffectContrl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIEffectContrl>& type);

    /// These take effect with the next scene, and last for the rest of the run.
    void HideFlowerEffect() { isHideFlowerEffect = true; }
    void HideClothEffect() { isHideClothEffect = true; }
    /// Shakes one of the buttons.
    void Shake();

    Engine::Ref<Engine::SceneObject> effect;  ///< On the clothes button.
    Engine::Ref<Engine::SceneObject> effect1; ///< On the flower button.
    std::vector<Engine::Ref<Engine::Animator>> button;

protected:
    void OnFirstRun() override;

private:
    static inline bool isHideFlowerEffect = false;
    static inline bool isHideClothEffect = false;
};

} // namespace Vodevez3::Common
