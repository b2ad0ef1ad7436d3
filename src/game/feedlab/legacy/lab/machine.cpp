/*
 * Runs a turn of the older lab, from the press of a pipe's button to the reaction of two colours.
 * LabPipe records the press and starts the machine through Pello's animation; the entry and exit
 * of that animation then drive robot, cup and beaker in AnimatorBehaviour, while RobotBehaviour
 * turns the stream on and off. They share their state through Manage: `playTimes` counts the runs
 * begun, and `AnimatorFinish` tells a waiting second run that the first is over.
 */
#include "game/feedlab/legacy/lab/machine.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "framework/text/parse.h"
#include "game/common/helpers/behaviour_extension.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/legacy/lab/manage.h"
#include "game/feedlab/legacy/lab/panel.h"
#include "game/feedlab/legacy/lab/props.h"
#include "game/feedlab/legacy/lab/state_maching.h"

namespace Vodevez3::PipeLab {
namespace {

using namespace Engine;
using FeedScene::CharInteractManager;

constexpr int kColorsPerTurn = 2;
constexpr const char* kUnlockCall = "Unlock";
constexpr float kPromptFade = 0.25f; ///< A share of the state.

// Seconds.
constexpr float kPressLock = 1;
constexpr float kPanelExitDelay = 0.6f;
constexpr float kRunTime = 3.1f;
// Slightly longer than kRunTime, so that a queued second run is due after the first has ended.
constexpr float kRunSpacing = 3.2f;
constexpr float kBreather = 0.2f;
constexpr float kWatchStep = 0.1f;
constexpr float kPatience = 3;
constexpr float kPromptTime = 3.5f;
constexpr float kFirstTintTime = 1.5f;
constexpr float kMixTime = 0.5f;
constexpr float kBoilTime = 0.6f;
constexpr float kBoomBoilTime = 2;
constexpr float kBoomSprayDelay = 1.2f;
constexpr float kHintDelayAfterFright = 4;

void Play(const char* entry, const char* state) { ObjectList::Get<Animator>(entry)->Play(state); }

void RunMachine(const char* pelloState, int pipe) {
    Play(GameName::Pello, pelloState);
    // A pipe without a colour leaves the liquid as it was, but the machine still runs.
    if (const auto color = ColorConfiguration::Ins()->GetWaterColor(pipe))
        ObjectList::Get<Renderer>(GameName::Liquid)->OwnMaterial()->SetMainColor(*color);
}

bool WorksMachine(const AnimatorStateInfo& state) {
    return state.IsName(StringName::OpenMachine) || state.IsName(StringName::OpenMachineAgain);
}

/// The tween is an empty one when the chart has no colour for the two pipes.
Tween TintBeaker(int firstPipe, int secondPipe, float seconds) {
    const auto color = ColorConfiguration::Ins()->GetColor(firstPipe, secondPipe);
    return color ? TweenColor(ObjectList::Get<Renderer>(GameName::LabCupWater), *color, seconds)
                 : Tween();
}

void StartReaction() {
    // Cleared before the early return, so the next turn starts from zero even when this one has no
    // reaction.
    Manage::_pipeCounts = Manage::playTimes = 0;
    const auto id = IndexEvents::Instance().ReactionOfThisTurn();
    if (!id) return;
    // Reactions from kSingSongs upwards are drunk by Pello. The lower ones spray from the cup, and
    // only kBoom makes the spray wait.
    if (*id >= kSingSongs) return Play(GameName::Pello, StringName::DrinkAction);
    LabCup::Instance->PlayAnimator(AnimatorName::PenShe, *id == kBoom ? kBoomSprayDelay : 0);
    StateMaching::Instance->EffectsTransition(*id);
}

void ShowFirstColor() {
    // If the second pipe was already chosen during the first run, the buttons stay off.
    if (Manage::_pipeCounts < kColorsPerTurn) ButtonsManage::Instance()->EnableButtons();
    TintBeaker(Manage::_firstPipeId, kNoPipe, kFirstTintTime);
    LabCup::Instance->SetOilBubble();
    // While this flag is true RobotPress ignores clicks; clearing it lets the robot answer them
    // again.
    Manage::isRobotCanPlay = false;
}

void MixColors() {
    const auto id = IndexEvents::Instance().ReactionOfThisTurn();
    if (!id) return;
    ButtonsManage::Instance()->DisableButtons();
    LabCup::Instance->SetOilBubbles(*id == kBoom ? kBoomBoilTime : kBoilTime);
    Manage::isRobotCanPlay = true;
    // The reaction hangs on the end of the tint, so the mixed colour is seen before anything
    // happens.
    TintBeaker(Manage::_firstPipeId, Manage::_secondPipeId, kMixTime).OnComplete([] {
        StartReaction();
    });
}

/// Null outside a run.
Ref<Particles> StreamOfThisRun() {
    const int pipe = Manage::playTimes == 1   ? Manage::_firstPipeId
                     : Manage::playTimes == 2 ? Manage::_secondPipeId
                                              : kNoPipe;
    return ObjectList::Instance->GetStringOfObject(pipe);
}

} // namespace

void LabPipe::Describe(TypeBuilder<LabPipe>& type) {
    type.Field("isFirstToScene", &LabPipe::isFirstToScene);
}

void LabPipe::OnPointerUp(const PointerEvent&) {
    // A tag that is no number becomes kNoPipe, and the press is ignored, as is one made with
    // several fingers.
    const int pipe = Zandrel::Text::TryParseInt(Owner()->tag).value_or(kNoPipe);
    if (Input::TouchCount() > 1 || !IsPipe(pipe)) return;
    Manage::pipeId = pipe;
    if (!Manage::isCanClickButton) return;
    LockPresses();
    SoundMaster::Ins()->StopAllObjSound();
    // Counts before comparing: the first two presses go on, and a third only switches the buttons
    // off.
    if (++Manage::buttonClick > kColorsPerTurn) return ButtonsManage::Instance()->DisableButtons();

    // Must come before the run, since RunMachine reads the pipe that this records.
    CountPress();
    GetComponent<Animator>()->Play("Pressed");
    if (Manage::playTimes == 0) {
        RunMachine(StringName::OpenMachine, Manage::_firstPipeId);
        if (isFirstToScene) StartRoutine(RemindOfSecondColor());
    } else {
        ScheduleSecondRun();
    }
    // Set last, because ScheduleSecondRun measures the time since the previous press from it.
    Manage::timeInterval = Time::Now();
}

// Cancelling the earlier call by its name leaves one unlocking pending, a second after the latest
// lock; an older one could otherwise end the lock early.
void LabPipe::LockPresses() {
    Manage::isCanClickButton = false;
    CancelCalls(kUnlockCall);
    CallLater(
        kPressLock, [] { Manage::isCanClickButton = true; }, kUnlockCall);
}

void LabPipe::CountPress() {
    Manage::ChoosePipe(Manage::pipeId);
    if (Manage::_pipeCounts != kColorsPerTurn) return;
    ButtonsManage::Instance()->DisableButtons();
    ::BehaviourExtension::InvokeWaitForSeconds(
        this, [] { EnterOrExitPlane::Instance->ExitOutScreen(); }, kPanelExitDelay);
}

// Spaces the second run from the first by the time between the presses. A press 1 s after the
// first is queued and waits 2.2 s more; one after 5 s finds the first run's time over and waits
// only the 0.2 s breather.
void LabPipe::ScheduleSecondRun() {
    const float passed = Time::Now() - Manage::timeInterval;
    if (passed <= 0) return;
    const bool isQueued = passed < kRunTime;
    ButtonsManage::Instance()->DisableButtons();
    if (isQueued) Manage::CanPlayAnimator = true;
    ::BehaviourExtension::InvokeWaitForSeconds(
        this, [this, isQueued] { StartRoutine(RunSecondColor(isQueued)); },
        isQueued ? kRunSpacing - passed : kBreather);
}

// The delay before this is only an estimate, so it also waits for AnimatorFinish, which the exit
// of the first run sets.
Routine LabPipe::RunSecondColor(bool wasQueued) {
    while (!Manage::AnimatorFinish) co_await NextFrame();
    Manage::isRobotCanPlay = true;
    co_await Seconds(kBreather);
    RunMachine(StringName::OpenMachineAgain, Manage::_secondPipeId);
    if (!wasQueued) co_return;
    Manage::AnimatorFinish = true;
    Manage::CanPlayAnimator = false;
}

// Prompts for a second colour after 3.2 s and then about 3 s of calm, checked in steps of 0.1 s. A
// second pipe chosen meanwhile ends the routine. A fright sets the count back to 0, so after 2.5 s
// of waiting the full 3 s start anew.
Routine LabPipe::RemindOfSecondColor() {
    const auto machine = ObjectList::Get<Animator>(GameName::Robot);
    co_await Seconds(kRunSpacing);
    for (float watched = 0; watched < kPatience;) {
        co_await Seconds(kWatchStep);
        if (Manage::_secondPipeId != kNoPipe) co_return;
        watched = machine->CurrentState().IsName(AnimatorName::Afraid) ? 0 : watched + kWatchStep;
    }

    ButtonsManage::Instance()->DisableButtons();
    // Buttons and character stay blocked while the prompt plays, and both must be released after
    // it.
    CharInteractManager::Ins()->DisableInteraction = true;
    Play(GameName::Pello, StringName::PlayAgain);
    SoundMaster::Ins()->PlayObjectSound("再追加一种颜色");
    co_await Seconds(kPromptTime);

    ObjectList::Get<Animator>(GameName::Pello)->CrossFade(StringName::Idle, kPromptFade);
    ButtonsManage::Instance()->EnableButtons();
    CharInteractManager::Ins()->DisableInteraction = false;
    // Cleared only once the prompt has been played; a second colour chosen in time leaves the
    // reminder on for a later turn.
    isFirstToScene = false;
}

void AnimatorBehaviour::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    if (!WorksMachine(state)) return;
    // Counted before the robot is started, because RobotBehaviour picks the stream by this number:
    // 1 for the first pipe, 2 for the second.
    ++Manage::playTimes;
    Play(GameName::Robot, AnimatorName::Open);
    Play(GameName::RobotWater, AnimatorName::Open);
    Play(GameName::LabCup, AnimatorName::Shake);
    Manage::isRobotCanPlay = true;
    Manage::AnimatorFinish = false;
}

void AnimatorBehaviour::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (WorksMachine(state)) {
        Play(GameName::LabCup, AnimatorName::Default);
        Manage::AnimatorFinish = true;
    }
    // After the first run the count is 1 and the beaker takes the first colour; after the second
    // it is 2 and the colours mix.
    if (Manage::playTimes < kColorsPerTurn) ShowFirstColor();
    if (Manage::playTimes == kColorsPerTurn) MixColors();
}

void RobotBehaviour::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName(AnimatorName::Afraid)) {
        ButtonsManage::Instance()->DisableButtons();
        ButtonsManage::Instance()->t = -kHintDelayAfterFright;
    }
    if (const auto stream = StreamOfThisRun(); stream && state.IsName(AnimatorName::Open))
        stream->Play();
}

void RobotBehaviour::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName(AnimatorName::Afraid)) ButtonsManage::Instance()->EnableButtons();
    if (const auto stream = StreamOfThisRun(); stream && state.IsName(AnimatorName::Open))
        stream->Stop();
}

void RobotPress::OnPointerClick(const PointerEvent&) {
    if (Input::TouchCount() <= 1 && !Manage::isRobotCanPlay)
        CharInteractManager::Ins()->PlayPropAnim("jiqianniu");
}

} // namespace Vodevez3::PipeLab
