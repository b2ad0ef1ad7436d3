/// Tells the older magic lab whether its welcome is still going on.
#pragma once

#include "engine/animation/animator.h"

namespace Vodevez3::MainScene {

class WelcomeBehaviour : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<WelcomeBehaviour>& type);

    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    static inline bool isFirstEnterScene = true;
    int idleSound = 0; ///< Not consulted.
};

} // namespace Vodevez3::MainScene
