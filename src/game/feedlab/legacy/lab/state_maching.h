/// Pello's nine reactions in the older lab, and the state behaviours that start and end them.
#pragma once

#include "engine/animation/animator.h"
#include "game/common/effects/effect_play.h"

namespace Engine {
class Particles;
class Renderer;
} // namespace Engine

namespace Vodevez3::PipeLab {

class StateMaching : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StateMaching>& type);

    /// Starts a reaction that the beaker sprays at him.
    void EffectsTransition(int id);
    /// Starts one that he has drunk.
    void StateTransition(int id);
    void PlayAnimator(const std::string& name);

    /// Washes off soot and colour.
    void ResetPello();
    void GrayFace();
    void BlackBody() { Dye(Engine::kBlack); }
    void ChangePelloColor();
    void GeneratorFlower();
    /// Shows each animal in his place, and then ends the turn.
    void ChangeBodys() { StartRoutine(Transform()); }
    /// Restarts all the animals, with only the first in sight.
    void ChooseAnimalChangeBody();
    void PelloIdleAction() {}

    static inline Engine::Ref<StateMaching> Instance;

private:
    void OnFirstRun() override;
    void FadeTo(const char* state);
    void After(float seconds, void (StateMaching::*step)());
    void Dye(Engine::Color color);
    Engine::Routine BreakCup();
    Engine::Routine Transform();

    std::vector<float> t; ///< Seconds for each animal.
    float t3 = 0.5f;      ///< Seconds until the cup breaks; it is gone for twice as long.
    Engine::Ref<Engine::SceneObject> pello, cup, water, flowers, transitionEffect;
    std::vector<Engine::Ref<Engine::SceneObject>> animal;
    Engine::Ref<Engine::Renderer> faceMesh, bodyMesh;

    Engine::Ref<Engine::Animator> animator;
    Engine::Vec3 originPosition{0};
};

/// Effects for animation events to play by name.
class InteractionEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InteractionEffect>& type);

    void PlayEffects(const std::string& name);
    void StopEffects(const std::string& name);
    void StrongStorm() { ShowStorm(true); }
    void EndStrongStorm() { ShowStorm(false); }

private:
    Engine::Ref<Engine::Particles> Find(const std::string& name) const;
    void ShowStorm(bool isShown);

    std::vector<Common::EffectsToPlay> effects; ///< The third is the storm.
};

/// Is told of each reaction, and keeps nothing.
class Leaguestatistics : public Engine::Component {
public:
    static Engine::Ref<Leaguestatistics> Instance();

    void SetAlliesStatistics(int /*id*/) {}

private:
    void OnCreate() override { instance = this; }

    static inline Engine::Ref<Leaguestatistics> instance;
};

/// Leads from the drink to its reaction. On a reaction it tidies up, but leaves the turn running.
class DrinkBehavious : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

/// Tidies up after a reaction and ends the turn.
class ActionBehaviours : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ActionBehaviours>& type);

    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    std::string tag; ///< Its state's, for the log.
};

class BodyChanges : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

} // namespace Vodevez3::PipeLab
