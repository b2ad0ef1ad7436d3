/// Props of the older pool that act along with the character.
#pragma once

#include "engine/animation/animator.h"
#include "framework/events/notifier.h"
#include "game/common/effects/effect_play.h"

namespace Vodevez3::FeedScene {

/// Plays the state that goes with the trigger that the character was just given.
class CharPropAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharPropAnimation>& type);

private:
    void OnFirstRun() override;
    void OnDestroy() override;
    void OnAnimationSync(const Zandrel::Orvo::Notifier::Args& message);

    std::vector<Common::AnimationTriggers> dataList;
    bool deActivateOnAwake = false; ///< Hidden until it is called for.
    Engine::Ref<Engine::Animator> anim;
};

/// Lets a prop's own clips restart the first effect of a name.
class PropAnimSync : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropAnimSync>& type);

    void PlayEffect(const std::string& name);

private:
    std::vector<Common::EffectToPlay> effectsToPlay;
};

/// Restarts every effect of the name that the character's clips announce.
class PropEffectSync : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropEffectSync>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEffectSync(const Zandrel::Orvo::Notifier::Args& message);

    std::vector<Common::EffectToPlay> effects;
};

/// Swallows the character's events, so that a prop can play a clip that carries them.
class PropAnimEventFake : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropAnimEventFake>& type);

private:
    void Ignore(const std::string& /*argument*/) {}
};

class PropDisableOnAnimFinish : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PropDisableOnAnimFinish>& type);

private:
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo&) override;
};

} // namespace Vodevez3::FeedScene
