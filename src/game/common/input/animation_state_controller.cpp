/*
 * Follows one animator state and fires each action once its point has passed. Reset supplies the
 * state to track and must come before any frame has an effect. Each frame then reads the state's
 * time, offers it to the actions, and ends the tracker when the first pass is over.
 */
#include "game/common/input/animation_state_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace Vodevez3::Common {

using namespace Engine;

AnimationStateAction::AnimationStateAction(float progress, Action action)
    : triggerProgress(progress), triggerAction(std::move(action)) {
    if (progress < 0 || progress > 1) Log::Error("Progress should (- [0, 1]");
}

bool AnimationStateAction::CheckForAction(float currentProgress) {
    if (hasTriggered || !triggerAction) return true;
    // Strictly greater, so a point of 0 fires only once the state has begun to advance.
    if (currentProgress > triggerProgress) {
        triggerAction();
        hasTriggered = true;
    }
    return hasTriggered;
}

Ref<AnimationStateController> AnimationStateController::Reset(std::string stateName,
                                                              Ref<Animator> tracked,
                                                              Actions actions, int trackedLayer) {
    currentAnimatoinStateName = std::move(stateName);
    animator = tracked;
    animationStateActionList = std::make_shared<Actions>(std::move(actions));
    layer = trackedLayer;
    isInitialInTransition = animator->IsInTransition(layer);
    isTrackingAnimationState = true;
    return this;
}

void AnimationStateController::StopTracking() {
    // Cleared at once, so that OnFrame does nothing more should it still be called before the
    // component is gone.
    isTrackingAnimationState = false;
    Destroy(this);
}

void AnimationStateController::StopTracking(const Ref<AnimationStateController>& tracker) {
    if (tracker) tracker->StopTracking();
}

void AnimationStateController::OnFrame() {
    if (!isTrackingAnimationState) return;
    // Once false it stays false, so a later fade out of the state is not mistaken for the one that
    // led in.
    isInitialInTransition = isInitialInTransition && animator->IsInTransition(layer);
    const AnimatorStateInfo state =
        isInitialInTransition ? animator->NextState(layer) : animator->CurrentState(layer);
    // This copy keeps the list alive during the loop if an action calls Reset, which puts another
    // in its place.
    const std::shared_ptr<Actions> actions = animationStateActionList;
    for (AnimationStateAction& action : *actions) action.CheckForAction(state.normalizedTime);
    // Comes after the actions, so a point of 1 still fires: at 1.02 it is passed, and then
    // tracking ends.
    if (state.normalizedTime > 1) StopTracking();
}

} // namespace Vodevez3::Common
