/*
 * Runs the hub's everyday loop. A restart clears what an interrupted suggestion left visible,
 * starts the boat and push icon for those who have a guide, and launches Entertain. That routine
 * shows the buttons, settles the scene, leads a newcomer to the food, and then loops: it waits,
 * lets Pello return to idle, and plays either a standby or the tour's next suggestion.
 * MorrowPushManager's clock decides which of the two, while waitAnimatorTime carries the length of
 * the next wait from one step to another.
 */
#include "game/hub/guides/main_guide.h"

#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/main_canvas_manager.h"
#include "game/hub/panels/push_icon_panel.h"
#include "game/hub/pool/floating_boat.h"
#include "game/hub/pool/treasure_chest.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using enum MainScenePelloPoolAnimationState;

namespace {

constexpr float kBackButtonDelay = 1;
constexpr float kPushIconDelay = 2;
constexpr float kFeedGuideDelay = 2.6f;
constexpr float kFirstTourPatience = 7.9f;
constexpr float kLaterPatience = 120;
constexpr float kRestAfterSuggestion = 5;
constexpr float kRestBetweenSuggestions = 7.5f;

// What Pello plays and how long it is to last. The line stays null for the standbys, which
// PlayStandby acts out without a sound of its own.
struct Act {
    PelloState state;
    float seconds;
    const char* line = nullptr;
};

constexpr std::array<Act, 4> kStandbys = {{{UserGuide_Main_Standby2, 3.375f},
                                           {UserGuide_Main_Microphone, 4.333f},
                                           {UserGuide_Main_Standby3, 3.677f},
                                           {UserGuide_Main_TreasureChest, 3.75f}}};

/// By `SceneName`.
constexpr std::array<Act, 4> kSuggestions = {{{FeedGuide_UserGuide_Main, 4.52f, "main_feed"},
                                              {Dress_UserGuide_Main, 5.64f, "main_dress"},
                                              {PlantSeed_UserGuide_Main, 7.16f, "main_plant"},
                                              {MagicLab_UserGuide_Main, 3.72f, "main_magiclab"}}};

/// Answers how long it takes.
float ActOut(SceneName activity) {
    // The activity's number is the index, so the table's order must follow SceneName. Suggest
    // turns away values from 主场景 upwards before they get here.
    const Act& act = kSuggestions.at(static_cast<size_t>(activity));
    const auto character = PelloQuibController::instance;
    PelloQuibAnimatorStateController::instance->SetTrigger(act.state);
    SoundMaster::Ins()->PlayObjectSound(act.line);
    if (activity == SceneName::种花场景) character->SetActiveFlower(true);
    if (activity == SceneName::喂食场景) {
        character->hungerEffect->Owner()->SetActive(true);
        character->hungerEffect->Play();
    }
    return act.seconds;
}

} // namespace

void UserGuideMainController::OnRestartModule() {
    Pello()->SetUserGuideMode(UserGuideMode::USERGUIDE_MAIN);
    // Stops the old routine and hides the flower and the hunger effect, which a suggestion cut
    // short would leave on screen.
    OnStopModule();
    FloatingBoatController::instance->SwitchBoatSound(1);
    if (GlobalGameState::IsHasGuide()) { // A newcomer could press neither.
        FloatingBoatController::instance->StartVoyages();
        PushIconPanelController::instance->StartPushingIconWithDelay(kPushIconDelay);
    }
    Run(Entertain());
}

void UserGuideMainController::OnStopModule() {
    userGuideIEnumerator.Stop();
    PelloQuibController::instance->SetActiveFlower(false);
    PelloQuibController::instance->hungerEffect->Owner()->SetActive(false);
}

Routine UserGuideMainController::Entertain() {
    GameManager::instance->BeginPageRecordOnce();
    DataCollection::SendEvent(DataCollectionType::Main_UserGuideMain_Enter);
    ShowButtons();
    GameManager::instance->SnapFloaterIntoPlace();
    co_await NextFrame();

    const auto chest = TreasureChestController::instance;
    // A chest that is already in the pool must not be dropped a second time.
    if (chest->currentAnimatorState == TreasureChestAnimatorState::Unavailable) {
        chest->DropChestWithoutWelcomeAnimation();
    }
    // Skipped when Pello is idle already, since a trigger that no transition uses can stay set and
    // fire later.
    if (Pello()->currentAnimationState != UserGuide_Main_Idle) {
        Pello()->SetTrigger(UserGuide_Main_Idle);
    }
    if (!GlobalGameState::IsHasGuide()) {
        co_await Seconds(kFeedGuideDelay);
        MainCanvasManager::Ins()->GuideCurrentShouldClickSceneEffect(SceneName::喂食场景);
        ActOut(SceneName::喂食场景);
        // Set after the food has been acted out; from now on Suggest still highlights other
        // activities but has Pello act for the food alone.
        isEnterGuide = true;
    }

    for (const auto tour = MorrowPushManager::instance;;) {
        StartSuggestionClock();
        // Starts at 8 seconds. A pass that plays a standby and continues ignores the returned
        // length, so the next wait is the same as before.
        co_await Seconds(waitAnimatorTime);
        co_await UntilState(UserGuide_Main_Idle, 1);
        if (!tour->isGuidePushState) {
            PlayStandby();
            continue;
        }
        isFirstClickButtonGuide = !GlobalGameState::IsHasGuide();
        // If Pello acts, Suggest replaces waitAnimatorTime with the act's length; otherwise the
        // old value stands. For the food with the first standby next, the waits are 4.52, 5 and
        // 3.375 seconds, and then 7.5 before the loop looks again.
        Suggest(tour->CurrentGuideName(isFirstClickButtonGuide));
        co_await Seconds(waitAnimatorTime);
        co_await Seconds(kRestAfterSuggestion);
        waitAnimatorTime = PlayStandby();
        co_await Seconds(waitAnimatorTime);
        waitAnimatorTime = kRestBetweenSuggestions;
    }
}

void UserGuideMainController::ShowButtons() {
    const auto panel = CommonPanelController::instance;
    panel->SwitchBackbutton(true, CommonPanelController::kSwitchTime, kBackButtonDelay);
    panel->SwitchMicrophoneButton(true);
    MainCanvasManager::Ins()->ShowUIByBubble();
    panel->SwitchCloseButton(false);
}

// Chooses the patience before a suggestion: 0 for a newcomer on the first tour, so it is due at
// once, 7.9 seconds on that tour once there is a guide, and 120 seconds afterwards.
void UserGuideMainController::StartSuggestionClock() {
    float patience = kLaterPatience;
    if (GlobalGameState::isFirstEnterGuide) {
        patience = GlobalGameState::IsHasGuide() ? kFirstTourPatience : 0;
    }
    MorrowPushManager::instance->SetWaitTime(patience);
    MorrowPushManager::instance->SetBeginCountTime(true);
}

void UserGuideMainController::Suggest(SceneName activity) {
    MainCanvasManager::Ins()->GuideCurrentShouldClickSceneEffect(activity);
    // The main scene and what follows it have no entry among the suggestions, so they get the
    // highlight alone.
    if (activity >= SceneName::主场景) return;
    if (activity == SceneName::喂食场景 || !isEnterGuide) waitAnimatorTime = ActOut(activity);
}

float UserGuideMainController::PlayStandby() {
    const Act& act = kStandbys.at(nextSpeakIndex);
    // Wraps round after the last standby: from index 3, (3 + 1) % 4 gives 0.
    nextSpeakIndex = (nextSpeakIndex + 1) % static_cast<int>(kStandbys.size());
    Pello()->SetTrigger(act.state);
    return act.seconds;
}

} // namespace Vodevez3::MainScene
