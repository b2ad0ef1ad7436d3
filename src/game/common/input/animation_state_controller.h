/// Runs actions at fixed points of an animator state: a voice line as the mouth opens, a splash as
/// the character lands. The owner adds a tracker when the state is entered:
///
///     tracker = Owner()->AddComponent<AnimationStateController>()->Reset(
///         "4001", animator, {{0.2f, {this, &Pello::Giggle}}}, 0);
///
/// and calls `AnimationStateController::StopTracking(tracker)` when it is left.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Vodevez3::Common {

class AnimationStateAction {
public:
    /// `progress` is a normalised time from 0 to 1.
    AnimationStateAction(float progress, Engine::Action action);

    /// Runs the action once its point has been passed. Answers whether it is done with.
    bool CheckForAction(float currentProgress);

private:
    float triggerProgress;
    Engine::Action triggerAction;
    bool hasTriggered = false;
};

/// Destroys itself after the state's first pass.
class AnimationStateController : public Engine::Component {
public:
    Engine::Ref<AnimationStateController> Reset(std::string stateName,
                                                Engine::Ref<Engine::Animator> tracked,
                                                std::vector<AnimationStateAction> actions,
                                                int trackedLayer);
    void StopTracking();
    /// For an owner, whose tracker may well have ended by itself; then nothing happens.
    static void StopTracking(const Engine::Ref<AnimationStateController>& tracker);

    const std::string& StateName() const { return currentAnimatoinStateName; }

protected:
    void OnFrame() override;

private:
    using Actions = std::vector<AnimationStateAction>;

    std::string currentAnimatoinStateName;
    Engine::Ref<Engine::Animator> animator;
    /// Shared with a walk in progress, since an action may reset the tracker.
    std::shared_ptr<Actions> animationStateActionList;
    bool isTrackingAnimationState = false;
    /// The fade that ran when tracking began is not over: the tracked state is still the next one.
    bool isInitialInTransition = false;
    int layer = 0;
};

} // namespace Vodevez3::Common
