/// From the press of a pipe button, through the machine's two runs, to the start of a reaction.
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/pointer_events.h"

namespace Vodevez3::PipeLab {

/// On each pipe button, whose tag is its pipe's number.
class LabPipe : public Engine::Component, public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::TypeBuilder<LabPipe>& type);

    void OnPointerUp(const Engine::PointerEvent& event) override;

    /// Until he has once reminded the child of the second colour.
    bool isFirstToScene = true;

private:
    void LockPresses();
    void CountPress();
    void ScheduleSecondRun();
    Engine::Routine RunSecondColor(bool wasQueued);
    Engine::Routine RemindOfSecondColor();
};

/// On Pello's two states that work the machine.
class AnimatorBehaviour : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

/// On the machine's states.
class RobotBehaviour : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

/// A tap on the resting machine makes Pello press its button.
class RobotPress : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace Vodevez3::PipeLab
