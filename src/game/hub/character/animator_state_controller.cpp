/*
 * Carries requests into the animator as triggers and parameters, and turns the entries and exits
 * that its states report back into sounds, props and timed actions. Each state behaviour calls the
 * controller's instance, which keeps one Visit per state name with a count of open entries and the
 * tracker that runs the state's timeline. OnRegistered finds the animator first; Prepare then runs
 * as a routine over several frames, so recording callbacks and prop animators become available
 * later than the parameter setters. Recording and speech drive the animator through booleans that
 * are raised at the start and lowered at the end.
 */
#include "game/hub/character/animator_state_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "framework/audio/game/sound_master.h"
#include "framework/platform/basic_entry.h"
#include "game/common/flow/global_game_state.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/guides/mic_guide.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using Controller = PelloQuibAnimatorStateController;

void PelloPoolAnimatorStateMachineBehaviour::Describe(
    TypeBuilder<PelloPoolAnimatorStateMachineBehaviour>& type) {
    type.Field("animationState", &PelloPoolAnimatorStateMachineBehaviour::animationState);
}

void PelloPoolAnimatorStateMachineBehaviour::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    // States can report while no controller is registered, and such reports are dropped.
    if (Controller::instance) Controller::instance->OnPelloQuibAnimationStateEnter(animationState);
}

void PelloPoolAnimatorStateMachineBehaviour::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    if (Controller::instance) Controller::instance->OnPelloQuibAnimationStateExit(animationState);
}

void Controller::Describe(TypeBuilder<Controller>& type) {
    using T = Controller;
    type.Field("pelloQuibController", &T::pelloQuibController)
        .Field("soundRecordingGO", &T::soundRecordingGO)
        .Field("crabAnimatorPrefab", &T::crabAnimatorPrefab)
        .Field("buoyAnimatorPrefab", &T::buoyAnimatorPrefab)
        .Field("waterBucketAnimatorPrefab", &T::waterBucketAnimatorPrefab)
        .Field("trumpetAnimatorPrefab", &T::trumpetAnimatorPrefab)
        .Field("waterBalloonAnimatorPrefab", &T::waterBalloonAnimatorPrefab)
        .Field("soccerAnimatorPrefab", &T::soccerAnimatorPrefab)
        .Field("balloonAnimatorPrefab", &T::balloonAnimatorPrefab)
        .Field("presentAnimator", &T::presentAnimator)
        .Field("presentTrumpet", &T::presentTrumpet)
        .Field("presentSoccer", &T::presentSoccer)
        .Field("presentBalloon", &T::presentBalloon)
        .Field("pelloHeadRenderer", &T::pelloHeadRenderer)
        .Field("pelloLeftEyeRenderer", &T::pelloLeftEyeRenderer)
        .Field("pelloRightEyeRenderer", &T::pelloRightEyeRenderer)
        .Field("pelloMouthRenderer", &T::pelloMouthRenderer)
        .Field("pelloTopTeethRenderer", &T::pelloTopTeethRenderer)
        .Field("pelloBottomTeethRender", &T::pelloBottomTeethRender)
        .Field("isInIdleState", &T::isInIdleState)
        .Method("SetUserFirstGuideMode", &T::SetUserFirstGuideMode)
        .Method("SwitchSoundRecordingGO", &T::SwitchSoundRecordingGO);
}

void Controller::OnRegistered() {
    presentAnimator->Owner()->SetActive(false);
    // With no model the animator stays null. The setters below then return quietly, and state
    // entries are not recorded.
    if (const auto model = pelloQuibController->targetModel) {
        animator = model->GetComponent<Animator>();
    }
}

Routine Controller::Prepare() {
    // Until this wait is over, the recorder has no callbacks and the prop references are still
    // empty.
    co_await Seconds(1);
    SetBool("is_ar_language", Zandrel::Orvo::BasicEntryInternalExt::GetLanguage() == "ar");
    OnSwitchSoundRecordingState(false);
    soundActivityRecorder = soundRecordingGO->GetComponent<SoundActivityRecorder>();
    soundActivityRecorder->OnStartRecording = {this, &Controller::OnStartRecordingSound};
    soundActivityRecorder->OnStopRecording = {this, &Controller::OnEndRecordingSound};
    co_await NextFrame();

    // Pairs each prefab with the address of the member that is to receive its animator, so one
    // loop can fill them all.
    const std::pair<Prefab, Prop*> props[] = {{crabAnimatorPrefab, &crabAnimator},
                                              {buoyAnimatorPrefab, &buoyAnimator},
                                              {waterBucketAnimatorPrefab, &waterBucketAnimator},
                                              {trumpetAnimatorPrefab, &trumpetAnimator},
                                              {waterBalloonAnimatorPrefab, &waterBalloonAnimator},
                                              {soccerAnimatorPrefab, &soccerAnimator},
                                              {balloonAnimatorPrefab, &balloonAnimator}};
    for (const auto& [prefab, prop] : props) {
        // One copy is made per frame, so the props arrive one after another in the order of the
        // table: the crab first, the balloon last. Code that uses a prop early must allow for a
        // null reference.
        co_await NextFrame();
        const ObjectRef copy = Instantiate(prefab, Owner());
        ResetPose(copy);
        copy->SetActive(false);
        *prop = copy->GetComponent<Animator>();
    }
}

void Controller::SetTrigger(PelloState state) {
    if (animator) animator->SetTrigger(MainSceneGameConfig::GetTriggerString(state));
}

void Controller::ClearTrigger(PelloState state) {
    if (animator) animator->ResetTrigger(MainSceneGameConfig::GetTriggerString(state));
}

void Controller::SetBool(std::string_view key, bool value) {
    if (animator) animator->SetBool(key, value);
}

void Controller::SetInt(std::string_view key, int value) {
    if (animator) animator->SetInteger(key, value);
}

void Controller::SetFloat(std::string_view key, int value) {
    if (animator) animator->SetFloat(key, static_cast<float>(value));
}

void Controller::PlayMicEnterGuide() {
    if (animator) animator->Play("0PL_maikefeng");
}

void Controller::PetHead() {
    // The trigger starts the reaction, while "is_swipe" stays set until OnPointerUp clears it.
    SetTrigger(PelloState::UserInteraction_PettingHead);
    SetBool("is_swipe", true);
}

void Controller::PetBody() {
    SetTrigger(PelloState::UserInteraction_PettingBody);
    SetBool("is_swipe", true);
}

void Controller::SetUserGuideMode(UserGuideMode mode) {
    constexpr auto kParameter = "userguide_current_mode";
    switch (mode) {
    case UserGuideMode::USERGUIDE_FIRSTENTER: return SetInt(kParameter, 1);
    case UserGuideMode::USERGUIDE_MAIN: return SetInt(kParameter, 2);
    case UserGuideMode::USERGUIDE_MIC: return SetInt(kParameter, 3);
    case UserGuideMode::USERGUIDE_SECONDENTER: return SetInt(kParameter, 4);
    // NONE leaves the parameter at the value of the previous mode; it does not reset it.
    case UserGuideMode::NONE: return;
    }
}

void Controller::SetUserFirstGuideMode() {
    SetTrigger(PelloState::FeedGuide_UserGuide_Main);
    SoundMaster::Ins()->PlayObjectSound("main_feed");
}

void Controller::SwitchSoundRecordingGO() {
    // Both conditions are read only at the time of the call, so a change of either one shows only
    // after another call.
    soundRecordingGO->SetActive(GameManager::instance->soundRecordingFlag && isInIdleState);
}

void Controller::Talk(const std::string& voiceKey) {
    // The previous line's routine must end first, or it would lower "is_talking" in the middle of
    // the new line. With a 4 second line begun at 0 and another at 3, the old routine would clear
    // the flag at 3.8.
    talkingStateControllerIEnumerator.Stop();
    talkingStateControllerIEnumerator = StartRoutine(Talking(voiceKey));
}

// Takes the key by value: the routine goes on after Talk has returned, when a reference to the
// caller's string might no longer be valid.
Routine Controller::Talking(std::string voiceKey) {
    constexpr float kSpokenShare = 0.95f; // A line ends in silence.
    SetBool("is_talking", true);
    // The return value of PlayObjectSound serves as the length of the line, so a result of 2 keeps
    // the flag up for 1.9 seconds.
    co_await Seconds(kSpokenShare * SoundMaster::Ins()->PlayObjectSound(voiceKey));
    SetBool("is_talking", false);
}

void Controller::OnPelloQuibAnimationStateEnter(PelloState state) {
    currentAnimationState = state;
    // Returning before the count is raised leaves no Visit behind, so the matching exit finds
    // nothing and is ignored too.
    if (!animator) return;
    const std::string key(EnumName(state));
    Visit& visit = animationStateControllerDic[key];
    ++visit.openEntries;
    // A state entered again while still open starts its timeline afresh; the tracker of the
    // earlier entry must not go on firing beside the new one.
    AnimationStateController::StopTracking(visit.tracker);
    // Enter runs on each entry, for what it does at once. A tracker is added only when it also
    // returns actions for later.
    if (Timeline timeline = Enter(state); !timeline.empty()) {
        visit.tracker = Owner()->AddComponent<AnimationStateController>()->Reset(
            key, animator, std::move(timeline), 0);
    }
}

void Controller::OnPelloQuibAnimationStateExit(PelloState state) {
    const auto visit = animationStateControllerDic.find(std::string(EnumName(state)));
    // An exit without a recorded entry is ignored. When a state fades into itself, the two entries
    // bring the count to 2; the first exit lowers it to 1 and returns here, and the second reaches
    // 0 and closes the visit.
    if (visit == animationStateControllerDic.end() || --visit->second.openEntries > 0) return;
    AnimationStateController::StopTracking(visit->second.tracker);
    // The record goes before Leave runs, so Leave already finds the state closed. The iterator is
    // invalid from here on.
    animationStateControllerDic.erase(visit);
    Leave(state);
}

void Controller::OnStartRecordingSound() {
    // The guide hears of the recording even when the check below drops it for the animator.
    if (const auto guide = UserGuideMicController::Current()) guide->OnStartRecordingAction();
    if (!soundRecordingGO->IsActiveSelf()) return;
    isRecording = true;
    // On the first visit to the microphone the recording still counts as running, but the
    // listening pose is not asked for.
    if (!GlobalGameState::IsFirstEnteringMainSceneMicrophone()) SetBool("is_listening", true);
}

void Controller::OnEndRecordingSound() {
    if (const auto guide = UserGuideMicController::Current()) guide->OnEndRecordingAction();
    // Cleared without the checks made at the start, so an end that comes after the recording
    // object was hidden still lowers "is_listening".
    isRecording = false;
    SetBool("is_listening", false);
}

} // namespace Vodevez3::MainScene
