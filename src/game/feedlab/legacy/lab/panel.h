/// The older lab's panel of pipe buttons, and the state behaviours that lock it while the panel
/// moves or Pello speaks.
#pragma once

#include "engine/animation/animator.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Vodevez3::PipeLab {

/// Locks and frees the buttons, and now and then makes one of them pulse as a hint.
class ButtonsManage : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ButtonsManage>& type);
    static Engine::Ref<ButtonsManage> Instance();

    void EnableButtons() { TakeTouches(true); }
    void DisableButtons() { TakeTouches(false); }
    void PostponeHint() { t = 0; }

    float t = -1;      ///< Seconds since the last hint.
    bool stop = false; ///< The child has dragged a pipe. Not consulted.

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakeTouches(bool isOn);

    static inline Engine::Ref<ButtonsManage> instance;

    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<Engine::SceneObject>> colliders; ///< Further images that take touches.
    Engine::Ref<Engine::SceneObject> events;                 ///< Not consulted.
    int countShakeNum = 0;
    int intervalTime = 5;
};

/// Slides the panel in and out.
class EnterOrExitPlane : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EnterOrExitPlane>& type);

    void AppearInScreen();
    void ExitOutScreen();

    static inline Engine::Ref<EnterOrExitPlane> Instance;

private:
    void OnFirstRun() override;

    Engine::Ref<Engine::RectTransform> menuItem;
    Engine::Vec2 startPosition{0}, endPosition{0};
};

/// Stops its animator once a panel has been shown or hidden.
class DisableCanvas : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

/// Keeps the buttons locked until they have come in.
class DisableCanvasAnimator : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

/// Pello asks to play again, in three ways by turns.
class PlayFunBehaviour : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateStay(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

private:
    int i = 0; ///< The prompt spoken last, from 1.
};

/// Pello asks for two colours, in two ways by turns, even across runs.
class idelSoundMaster : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

private:
    int idleSound = 1;
};

/// Tells the animator's object, by the message "EnterIdle", whether its state is playing.
class IdleCheck : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

} // namespace Vodevez3::PipeLab
