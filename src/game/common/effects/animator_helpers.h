/// Components that start an animator, and state behaviours that act when a state begins or ends.
#pragma once

#include "engine/animation/animator.h"

#include <map>

namespace Vodevez3::Common {

/// Starts a state part of the way through, so that copies of one animation run out of step.
class AnimationOffset : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationOffset>& type);

    Engine::Ref<Engine::Animator> anim;
    std::string stateName;
    int layer = 0;
    bool isRandom = false;
    int totalFrame = 0;
    int sepcifiedFrame = 0;

protected:
    void OnFirstRun() override;
};

/// Plays states by name. It makes no sound, whatever `sound` lists.
class AnimatorAction : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimatorAction>& type);

    /// `transitionTime` is in seconds; with 0 the state starts at once.
    void PlayAnimation(const std::string& statename, float transitionTime, bool isStopSound);
    void PlaySoundByXML() {}

    Engine::Ref<Engine::Animator> animator;
    std::map<std::string, std::string> sound;
};

/// Sends a message, with `data`, to the animator's object. The message "null" is none.
class AnimaMessageSend : public Engine::StateBehaviour {
public:
    static constexpr const char* kNoMessage = "null";

    static void Describe(Engine::TypeBuilder<AnimaMessageSend>& type);

    void OnStateEnter(Engine::Ref<Engine::Animator> animator,
                      const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;

    std::string EnterMessage = kNoMessage;
    std::string ExitMessage = kNoMessage;
    std::string data;
};

/// The animal parade: when one has had its turn, it leaves the stage and the next comes on.
class AnimatorState : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimatorState>& type);

    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;
};

} // namespace Vodevez3::Common
