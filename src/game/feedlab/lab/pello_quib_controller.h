/// Pello in the lab: his parts and effects, his reminder to add a second colour, and his goodbye.
#pragma once

#include "framework/objects/singletons.h"

namespace Engine {
class Animator;
class Particles;
} // namespace Engine

namespace Vodevez3::MagicLabScene {

class PelloQuibController : public Zandrel::Orvo::MonoSingleton<PelloQuibController> {
public:
    static void Describe(Engine::TypeBuilder<PelloQuibController>& type);

    /// He invites the child to the next activity; `callback` comes when he has finished.
    void PlayEndSceneAnimator(Engine::Action callback);
    void StartWaitingForSecondContainer();
    void StopWaitingForSecondContainer() { waitingForSecondContainerRoutine.Stop(); }
    void ShowFLower() { flower->SetActive(true); }
    /// Nothing to do: in the lab only his clips move his eyes.
    void SwitchEyeFollowScripts(bool /*state*/) {}

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> headObj, bodyObj;
    Engine::Ref<Engine::Particles> speakRandomCharacters, lightningHit, tongueSmoke;
    /// From the second pour of a turn until its reaction is over, he takes no touches.
    bool isPlayingAnimation = false;

private:
    void OnAwake() override;
    Engine::Routine WaitForSecondContainer();

    Engine::Ref<Engine::SceneObject> flower; ///< In his paw, when planting comes next.
    Engine::RoutineHandle waitingForSecondContainerRoutine;
};

} // namespace Vodevez3::MagicLabScene
