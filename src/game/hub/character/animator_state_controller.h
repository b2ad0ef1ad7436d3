/// The only way into Pello's animator, and the script of what he says and does at which moment of
/// each of its states.
#pragma once

#include "engine/animation/animator.h"
#include "game/common/input/animation_state_controller.h"
#include "game/hub/character/pello_states.h"
#include "game/hub/hub_component.h"

#include <map>

namespace Vodevez3::MainScene {

class PelloQuibController;
class SoundActivityRecorder;

/// On each state of the animator: reports its entry and exit.
class PelloPoolAnimatorStateMachineBehaviour : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PelloPoolAnimatorStateMachineBehaviour>& type);

    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;

    PelloState animationState = PelloState::Unavailable;
};

/// Without an animator, the operations on it do nothing.
class PelloQuibAnimatorStateController : public HubComponent<PelloQuibAnimatorStateController> {
public:
    static void Describe(Engine::TypeBuilder<PelloQuibAnimatorStateController>& type);

    void SetTrigger(PelloState state);
    void ClearTrigger(PelloState state);
    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, int value);

    void PetHead();
    void PetBody();
    void OnPointerUp() { SetBool("is_swipe", false); }
    /// Tells the animator which idle its reactions return to.
    void SetUserGuideMode(UserGuideMode mode);
    void OnSwitchSoundRecordingState(bool state) { SetBool("is_in_recording_mode", state); }
    void OnStartEcho() { SetBool("playing_echo", true); }
    void OnStopEcho() { SetBool("playing_echo", false); }
    void PlayMicEnterGuide();
    void SetUserFirstGuideMode();
    void SwitchSoundRecordingGO();
    /// Speaks a line, with "is_talking" set for as long as it lasts.
    void Talk(const std::string& voiceKey);

    void OnPelloQuibAnimationStateEnter(PelloState state);
    void OnPelloQuibAnimationStateExit(PelloState state);
    void OnStartRecordingSound();
    void OnEndRecordingSound();

    /// The state entered last.
    PelloState currentAnimationState = PelloState::Unavailable;
    ObjectRef soundRecordingGO;
    Engine::Ref<Engine::Animator> presentAnimator;
    ObjectRef presentTrumpet, presentSoccer, presentBalloon;
    Engine::Action treasureChestPrepCallback;
    /// The guides put here the line that the next speaking state is to say.
    Engine::Action userguideMicCommonSpeakSoundAction;
    Engine::Action userguideSecondEnterSceneCommonSpeakSoundAction;
    /// Not consulted.
    Engine::Action userguideMicEndSpeakSoundAction, userguideFirstEnterSceneCommonSpeakSoundAction;

private:
    using Prop = Engine::Ref<Engine::Animator>;
    using Timeline = std::vector<Common::AnimationStateAction>;

    struct Visit {
        Engine::Ref<Common::AnimationStateController> tracker;
        /// Above 1 while a state fades into itself, since its entry comes before its exit.
        int openEntries = 0;
    };

    void OnRegistered() override;
    void OnFirstRun() override { StartRoutine(Prepare()); }
    Engine::Routine Prepare();
    Engine::Routine Talking(std::string voiceKey);

    // Each does what happens at once and answers what is to follow.
    Timeline Enter(PelloState state);
    Timeline EnterTouch(PelloState state);
    Timeline EnterPropPlay(PelloState state);
    Timeline EnterFirstGuide(PelloState state);
    Timeline EnterMainGuide(PelloState state);
    Timeline EnterMicGuide(PelloState state);
    Timeline EnterSecondGuide(PelloState state);
    void Leave(PelloState state);

    Timeline React(const char* sound);
    void ClearUserInteractionTriggers();
    void ShowFace(bool isShown);
    void ShowTeeth(bool areShown);

    Engine::Ref<PelloQuibController> pelloQuibController;
    Prefab crabAnimatorPrefab, buoyAnimatorPrefab, waterBucketAnimatorPrefab, trumpetAnimatorPrefab,
        waterBalloonAnimatorPrefab, soccerAnimatorPrefab, balloonAnimatorPrefab;
    Prop crabAnimator, buoyAnimator, waterBucketAnimator, trumpetAnimator, waterBalloonAnimator,
        soccerAnimator, balloonAnimator;
    Engine::Ref<Engine::Renderer> pelloHeadRenderer, pelloLeftEyeRenderer, pelloRightEyeRenderer,
        pelloMouthRenderer, pelloTopTeethRenderer, pelloBottomTeethRender;
    bool isInIdleState = false;

    Engine::Ref<SoundActivityRecorder> soundActivityRecorder;
    Engine::Ref<Engine::Animator> animator;
    bool isRecording = false;
    std::map<std::string, Visit> animationStateControllerDic;
    Engine::RoutineHandle talkingStateControllerIEnumerator;
    int boatTalkCount = 0;
};

} // namespace Vodevez3::MainScene
