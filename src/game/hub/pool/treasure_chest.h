/// The treasure chest: a tap opens it, and one of five props flies out for Pello to play with.
#pragma once

#include "engine/animation/animator.h"
#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

enum class TreasureChestAnimatorState {
    Unavailable = 0,
    Open = 1000,
    UserClickOpen = 1500,
    Close = 2000,
    Opened = 3000,
    Jump = 4000,
    Idle = 5000,
    Drop = 6000
};
void Describe(Engine::TypeBuilder<TreasureChestAnimatorState>& type);

/// On each state of the chest's animator: reports its entry.
class TreasureChestAnimatorStateMachineBehaviour : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TreasureChestAnimatorStateMachineBehaviour>& type);

    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    TreasureChestAnimatorState state = TreasureChestAnimatorState::Unavailable;
};

class TreasureChestController : public HubComponent<TreasureChestController, Surplus::Object> {
public:
    static void Describe(Engine::TypeBuilder<TreasureChestController>& type);

    void DropChestWithWelcomeAnimation() { Drop("drop"); }
    void DropChestWithoutWelcomeAnimation() { Drop("drop_without_welcome"); }
    /// Ends the welcome. From then on the chest jumps now and again, to be noticed.
    void InitialCloseChest();
    void OpenChest();
    void CloseChest() { animator->SetTrigger("close"); }
    void JumpChest() { animator->SetTrigger("jump"); }
    void SwitchTreasureChest(bool state);
    /// For the rest of the visit.
    void PauseTreasureBoxInteractive() { isMaskGuideState = true; }

    void OnUserClickeOnTreasureChest();
    void OnAnimationStateEnter(TreasureChestAnimatorState state);
    void OnAnimationStateExit(TreasureChestAnimatorState /*state*/) {}

    TreasureChestAnimatorState currentAnimatorState = TreasureChestAnimatorState::Unavailable;
    Effect initialChestEffect;

private:
    void OnRegistered() override;
    void OnFirstRun() override;

    void Drop(std::string_view trigger);
    Engine::Routine JumpNowAndAgain();
    Engine::Routine PlayTreausrePropAnimation();
    std::array<ObjectRef, 5> Props() const {
        return {waterBalloon, waterBucket, buoy, trumpet, crab};
    }

    Engine::Ref<Engine::Animator> animator;
    Detector animatorInputDetector;
    Effect chestEffect, starEffect;
    ObjectRef waterBalloon, waterBucket, buoy, trumpet, crab;
    PositionTweener propPositionTweener;
    bool isMaskGuideState = false;
    Engine::RoutineHandle chestJumpIEnumerator, chestOpenIEnumerator;
    int chestPropPlayCount = 0;
    int lastChestPropIndex = 4; ///< So that a visit never begins with the crab's pinch.
};

} // namespace Vodevez3::MainScene
