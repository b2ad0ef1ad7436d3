/// What the states of Pello's animator do besides moving him. Each goes by the state's name.
#pragma once

#include "engine/animation/animator.h"

namespace Vodevez3::DressScene {

/// The opening's lines. He takes no touches until he has asked what to wear.
class BeginSoundBehaviour : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator> animator,
                      const Engine::AnimatorStateInfo& state) override;
    void OnStateStay(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;

private:
    float waitToidle = 2.4f; ///< Seconds of humming, for the whole visit.
};

/// On the opening's states, which have no sound of their own: their lines are
/// `BeginSoundBehaviour`'s.
class BeginBehaviours : public Engine::StateBehaviour {};

/// He hums while he waits for clothes.
class IdleDressBehaviours : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator> animator,
                      const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;
};

/// After a flight or a sleep, the angel is back in his plain wings and halo.
class PelloBehavious : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;
};

} // namespace Vodevez3::DressScene
