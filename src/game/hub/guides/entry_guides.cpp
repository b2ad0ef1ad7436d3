/*
 * Plays the guides that open a visit to the hub, each as a routine that sets triggers on Pello's
 * animator and then waits for time to pass or for a state to come. The first-enter guide picks its
 * half by a global flag and remembers finished steps in its own flags, so a restart goes on
 * instead of beginning again. The second-enter guide greets, offers one random present and reacts
 * to a press on it. Both finish by restarting the main guide, except for the first meeting, which
 * stops at the microphone.
 */
#include "game/hub/guides/entry_guides.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/pool/effects.h"
#include "game/hub/pool/treasure_chest.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using enum MainScenePelloPoolAnimationState;

namespace {

// Seconds between two looks at Pello's state; a few short waits use it as well.
constexpr float kPoll = 0.5f;
constexpr float kWaveTime = 3;
constexpr float kMicrophoneGuideTime = 6;
constexpr float kMicrophoneTime = 10;
constexpr float kChestTime = 15;
constexpr float kPresentPatience = 3;
constexpr int kGreetingCount = 3;

// One row ties a present's object and detector to its spoken line and to the state that a press
// plays. The member pointers are resolved against the character when used, so the table can be
// constant although the objects exist only at run time.
struct Present {
    ObjectRef PelloQuibController::*object;
    Detector PelloQuibController::*detector;
    const char* line;
    PelloState play;
};

constexpr std::array<Present, 3> kPresents = {{
    {&PelloQuibController::soccerBall, &PelloQuibController::soccerBallInputDetector,
     "not_first_guide_1_0", UserGuide_SecondEnterScene_Soccer},
    {&PelloQuibController::trumpet, &PelloQuibController::trumpetInputDetector,
     "not_first_guide_1_1", UserGuide_SecondEnterScene_Trumpet},
    {&PelloQuibController::balloon, &PelloQuibController::balloonInputDetector,
     "not_first_guide_1_2", UserGuide_SecondEnterScene_Balloon},
}};

PelloQuibController& Character() { return *PelloQuibController::instance; }

} // namespace

void UserGuideFirstEnterController::OnRestartModule() {
    const auto panel = CommonPanelController::instance;
    panel->SwitchBackbutton(false);
    panel->SwitchMicrophoneButton(false);
    panel->SwitchCloseButton(false);
    Pello()->SetTrigger(UserGuide_FirstEnterScene_Idle);
    // MeetTheChild clears this flag just before it shows the microphone guide, so a restart before
    // that point repeats the meeting and a restart after it goes on to the chest.
    Run(GlobalGameState::isFirstEnteringMainScene ? MeetTheChild() : ShowTheChest());
}

Routine UserGuideFirstEnterController::MeetTheChild() {
    const auto hub = GameManager::instance;
    SoundMaster::Ins()->PlaySound("pello_first_enter");
    Log::Error("55555555555555552222222222222222");
    hub->BeginPageRecordOnce();
    Pello()->SetTrigger(UserGuide_FirstEnterScene_Enter);
    hub->floaterPositionTweener->Play();
    hub->floaterRotationTweener->Play();
    // Waits as long as the floater's position tween runs, so Pello does not wave before he has
    // arrived.
    co_await Seconds(hub->floaterPositionTweener->duration);

    Pello()->SetTrigger(UserGuide_FirstEnterScene_Idle);
    co_await UntilState(UserGuide_FirstEnterScene_Idle, kPoll);
    Pello()->SetTrigger(UserGuide_FirstEnterScene_Wave);
    co_await Seconds(kWaveTime);

    co_await UntilState(UserGuide_FirstEnterScene_Idle, kPoll);
    Pello()->SetTrigger(UserGuide_FirstEnterScene_Mic);

    // He has not begun to ask yet, so this goes on at once: the button starts to pulse as he asks
    // for it, and a child who presses it while he is still asking is not greeted all over again.
    co_await UntilState(UserGuide_FirstEnterScene_Idle, kPoll);
    GlobalGameState::isFirstEnteringMainScene = false;
    CommonPanelController::instance->MicrophoneGuide();
    co_await Seconds(kMicrophoneGuideTime);
    // Only the microphone leads on from here.
    co_await UntilState(UserGuide_FirstEnterScene_Idle, 1);
}

Routine UserGuideFirstEnterController::ShowTheChest() {
    // Both steps set their flag before their long wait, not after it. A restart 4 seconds into the
    // 10 second microphone wait therefore skips straight to the chest instead of asking again.
    if (!isMicCompleted) {
        Pello()->SetTrigger(UserGuide_FirstEnterScene_Mic);
        GlobalGameState::SetFirstTimeUserGuideToComplete();
        isMicCompleted = true;
        co_await Seconds(kMicrophoneTime);
    }
    if (!isTreasureChestFinished) {
        co_await UntilState(UserGuide_FirstEnterScene_Idle, kPoll);
        Pello()->SetTrigger(CommonStateDispatch);
        Pello()->SetTrigger(TreasureGuide_LookSpinningLight);
        isTreasureChestFinished = true;
        co_await Seconds(kChestTime);
    }
    while (GlobalGameState::IsBoxGuideStage) co_await NextFrame();
    co_await Seconds(kPoll);
    // A tap on the chest in that last moment gets its prop too.
    while (GlobalGameState::IsBoxGuideStage) co_await NextFrame();

    // Needed here too, since a run that finds isMicCompleted already set skips the call above.
    GlobalGameState::SetFirstTimeUserGuideToComplete();
    UserGuideController::instance->RestartMainUserGuide();
}

void UserGuideSecondEnterController::OnRestartModule() {
    SetEnabled(true);
    // Someone who comes this way has met Pello before, so a later first-enter guide must start at
    // the chest.
    GlobalGameState::isFirstEnteringMainScene = false;
    for (const Present& present : kPresents) {
        ListenForPress(Character().*present.detector,
                       {this, &UserGuideSecondEnterController::OnUserClickedOnPresent});
    }
    HidePresents();
    Pello()->SetUserGuideMode(UserGuideMode::USERGUIDE_SECONDENTER);
    Run(GivePresent());
}

void UserGuideSecondEnterController::OnStopModule() {
    userGuideIEnumerator.Stop();
    Pello()->soundRecordingGO->SetActive(false);
    SetEnabled(false);
}

Routine UserGuideSecondEnterController::GivePresent() {
    GameManager::instance->BeginPageRecordOnce();
    Pello()->SetTrigger(UserGuide_SecondEnterScene_Idle);
    co_await NextFrame();
    GameManager::instance->SnapFloaterIntoPlace();
    co_await Seconds(kPoll);

    co_await Say(UserGuide_SecondEnterScene_SpeakStart,
                 "not_first_guide_0_" + std::to_string(Random::Range(0, kGreetingCount)));
    // Say returns when the sound is over, not the animation, so the talking state has to be ended
    // by its own trigger.
    Pello()->SetTrigger(UserGuide_SecondEnterScene_SpeakEnd);

    // Clears all three objects first, so that the one drawn below is the only present on show.
    HidePresents();
    presentIndex = Random::Range(0, static_cast<int>(kPresents.size()));
    const Present& present = kPresents.at(presentIndex);
    (Character().*present.object)->SetActive(true);
    co_await Say(UserGuide_SecondEnterScene_GivePresent, present.line);
    co_await Seconds(kPresentPatience);
    // A press during the line or the 3 seconds after it has already sent Pello into the play
    // animation. The put-away triggers would then cut across it, so they are for a present that
    // was left alone.
    if (!isPlayingInteractAnimation) {
        Pello()->SetTrigger(UserGuide_SecondEnterScene_GivePresentEnd);
        Pello()->presentAnimator->SetTrigger("end");
    }

    // Both the played and the refused present lead back to idle, and the props must stay until
    // then because the animation may still be using them.
    co_await UntilState(UserGuide_SecondEnterScene_Idle, 1);
    Destroy(Pello()->presentBalloon);
    Destroy(Pello()->presentSoccer);
    Destroy(Pello()->presentTrumpet);
    TreasureChestController::instance->DropChestWithoutWelcomeAnimation();
    UserGuideController::instance->RestartMainUserGuide();
}

// The line starts when the animation calls back, not when the trigger is set. The flag is cleared
// and the callback stored before the trigger, or the new state could run the previous line's
// callback. The callback stores the sound's length: for a line of 2.5 seconds the routine waits
// for the flag and then 2.5 seconds more.
Routine UserGuideSecondEnterController::Say(PelloState state, std::string line) {
    hasNextSpeakSoundStarted = false;
    Pello()->userguideSecondEnterSceneCommonSpeakSoundAction = {
        this, [this, line] {
            hasNextSpeakSoundStarted = true;
            speakSoundLength = SoundMaster::Ins()->PlayObjectSound(line);
        }};
    Pello()->SetTrigger(state);
    while (!hasNextSpeakSoundStarted) co_await NextFrame();
    co_await Seconds(speakSoundLength);
}

void UserGuideSecondEnterController::OnUserClickedOnPresent() {
    // Presses count only in the state that waits for them; one that comes while Pello is still
    // handing the present over is dropped.
    if (Pello()->currentAnimationState != UserGuide_SecondEnterScene_GivePresentWaitForUserInput) {
        return;
    }
    isPlayingInteractAnimation = true;
    HidePresents();
    PlayClickSound();
    EffectsManager::instance->presentDisappear->Play();
    DataCollection::SendEvent(DataCollectionType::Main_SecondEnterScene_ClickPresent);
    // Relies on presentIndex from GivePresent, so the animation matches the present that was
    // shown.
    Pello()->SetTrigger(kPresents.at(presentIndex).play);
}

void UserGuideSecondEnterController::HidePresents() {
    for (const Present& present : kPresents) {
        // A present whose reference is empty is passed over.
        if (const ObjectRef object = Character().*present.object) object->SetActive(false);
    }
}

} // namespace Vodevez3::MainScene
