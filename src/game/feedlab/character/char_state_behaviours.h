/// What a state of the character's animator can do to its `CharInteractManager`.
#pragma once

#include "engine/animation/animator.h"
#include "game/feedlab/character/char_interact_data.h"

namespace Vodevez3::FeedScene {

/// Changes a parameter of the touch rules. Of each list, only the first setter that names an
/// existing parameter is applied.
class CharInteractAnim : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CharInteractAnim>& type);

private:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    std::vector<CharInteractSetter> settersOnEnter;
    std::vector<CharInteractSetter> settersOnExit;
};

/// When both are asked for, enabling wins on entry and disabling on exit.
class CharInteractDisabling : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CharInteractDisabling>& type);

private:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    bool enableOnEnter = false;
    bool disableOnEnter = false;
    bool reEnableOnExit = false;
    bool disableOnExit = false;
};

/// When both are asked for, enabling wins.
class CharRecordDisabling : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CharRecordDisabling>& type);

private:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    bool enableOnEnter = false;
    bool disableOnEnter = false;
    bool enableOnExit = false;
    bool disableOnExit = false;
};

/// Jumps to another state if this one still loops `delay` seconds after its first pass.
class CharPlayAnimDelay : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CharPlayAnimDelay>& type);

private:
    void OnStateEnter(Engine::Ref<Engine::Animator>,
                      const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    std::string stateFullName;
    float delay = 0;
};

/// Sends messages to the animator's object. The one on entry needs an argument to be sent at all.
class CharAnimationStateEvent : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CharAnimationStateEvent>& type);

private:
    void OnStateEnter(Engine::Ref<Engine::Animator> animator,
                      const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo&) override;

    std::string eventNameOnEnter;
    std::string eventArgOnEnter;
    std::string eventNameOnExit;
    std::string eventArgOnExit;
};

} // namespace Vodevez3::FeedScene
