/// The states of Pello's animator in the lab, and how code asks for them and hears of them.
#pragma once

#include "engine/animation/animator.h"

namespace Vodevez3::MagicLabScene {

enum class MagicScenePelloAnimationState {
    Unknown = 0,
    Idle = 1,
    StdBy = 2,
    Amaze = 3,
    LookAtContainerStdBy = 4,  ///< Watches a pour.
    LookAtContainerStdBy2 = 5, ///< Waits for the second colour.
    SpeakPlayAgain = 6,
    Afraid = 200,
    HitHead = 1001,
    PetHead = 1002,
    HitBody1 = 1101,
    HitBody2 = 1102,
    PetBody = 1103,
    // These three are states of the animals' own animators.
    Monkey = 3001,
    Duck = 3002,
    Squirrel = 3003,
    Drink = 8001,
    Lightning = 9101,
    ChangeColor = 9102,
    WhiteSmoke = 9103,
    Sing = 9106,
    Flower = 9107,
    Tornado = 9108,
    Fireworks = 9109,
    Explode = 9110,
    Transform = 9112,
    TransformBack = 9113,
    PlayAgain = 9114,
    Welcome = 9115,
    Intro = 9116,
    AddAnotherColor = 9117,
};
void Describe(Engine::TypeBuilder<MagicScenePelloAnimationState>& type);

class MagicSceneGameConfig {
public:
    /// Empty for a state that only the animator's own transitions lead to.
    static std::string_view GetTriggerString(MagicScenePelloAnimationState state);
};

/// Reports its state's entry and exit to the state controller.
class MagicScenePelloAnimationStateBehaviour : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MagicScenePelloAnimationStateBehaviour>& type);

    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    MagicScenePelloAnimationState state = MagicScenePelloAnimationState::Unknown;
};

/// Marks the state in which the character on stage shows his flower.
class MagicMachine : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

} // namespace Vodevez3::MagicLabScene
