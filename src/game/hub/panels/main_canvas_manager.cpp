/*
 * Shows the hub's activity buttons and turns a release on one of them into a change of scene.
 * `GotoTheGameScene` finds the activity, `EnterScene` reports and locks the choice, and after a
 * short wait `Leave` updates the tour and loads the scene. `IsHasClick` blocks further presses
 * during that wait, and `SceneLoader::IsLeaving` does so afterwards. `IsHasGuide` being false
 * marks a newcomer, who gets masks and fewer buttons to press; for others, `isPushEffect` and
 * `currentSceneName` remember the activity last suggested.
 */
#include "game/hub/panels/main_canvas_manager.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/hub/flow/cameras.h"
#include "game/hub/flow/departure.h"
#include "game/hub/guides/user_guide_controller.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/pool/treasure_chest.h"

namespace Vodevez3::Common {

using namespace Engine;
using namespace MainScene;
using enum DataCollectionType;

namespace {

constexpr float kBubbleDelay = 1;
constexpr float kPopTime = 0.2f;
constexpr float kMaskDelay = 1;
constexpr float kReleaseDelay = 0.1f;

/// By `SceneName`.
constexpr std::array kEntryPoints = {Main_ClickEnterFeed, Main_ClickEnterDress,
                                     Main_ClickEnterPlant, Main_ClickEnterMagic};

} // namespace

void MainCanvasManager::Describe(TypeBuilder<MainCanvasManager>& type) {
    using T = MainCanvasManager;
    type.Field("isFirstEnter", &T::isFirstEnter)
        .Field("FeedItem", &T::FeedItem)
        .Field("ChangeItem", &T::ChangeItem)
        .Field("PlantItem", &T::PlantItem)
        .Field("LabItem", &T::LabItem)
        .Field("ButtonPanel", &T::ButtonPanel)
        .Field("Mask", &T::Mask)
        .Field("ClickMask", &T::ClickMask)
        .Field("EventSystem", &T::EventSystem);
}

void MainCanvasManager::OnFirstRun() {
    // Erases all stored preferences, not only the hub's, on each start with this field set.
    if (isFirstEnter) Preferences::DeleteAll();
    // The order matters: `items` is later indexed by `SceneName`, so it must follow that enum just
    // as `kEntryPoints` does.
    for (const Object& button : {FeedItem, ChangeItem, PlantItem, LabItem}) {
        EventTriggerListener::Get(button)->onUp = {this, &MainCanvasManager::GotoTheGameScene};
        items.push_back(button->GetComponent<SceneItem>());
        if (IsTallScreen()) items.back()->Initialized();
    }
    // Below here is for newcomers only. The loop starts at 1, so the first child of the panel
    // still takes presses, and inactive graphics are included so that one shown later does not
    // take them either.
    if (GlobalGameState::IsHasGuide()) return;
    for (int i = 1; i < ButtonPanel->ChildCount(); ++i) {
        for (const auto& graphic :
             ButtonPanel->Child(i)->GetComponentsInChildren<Graphic>(Inactive::Include)) {
            graphic->takesHits = false;
        }
    }
}

void MainCanvasManager::ShowButtonPanel() {
    ButtonPanel->SetActive(true);
    AchieveButtonScale(true);
}

void MainCanvasManager::AchieveButtonScale(bool isSHow) {
    for (const Object& button : ButtonPanel->Children()) {
        // Every child of the panel must carry a `Button`, as the result is used unchecked.
        button->GetComponent<Button>()->SetEnabled(isSHow);
    }
}

void MainCanvasManager::ScaleButton() {
    for (const Object& button : ButtonPanel->Children()) {
        // The tag lets `ShowUIByBubble` cancel these tweens if the buttons are called back while
        // still shrinking.
        Tweens::Scale(button, 0, kPopTime).SetEase(Ease::Linear).SetTag(this);
    }
}

void MainCanvasManager::ShowUIByBubble() {
    // Both must end first: an earlier pass, or a shrink from `ScaleButton`, would go on changing
    // the same scales.
    bubbling.Stop();
    Tweens::Kill(this);
    bubbling = StartRoutine(BubbleIn());
}

Routine MainCanvasManager::BubbleIn() {
    // Starts both tweens together and returns the wait for their length, so awaiting it puts the
    // second pair after the first.
    const auto pop = [this](const Object& one, const Object& other) {
        for (const Object& button : {one, other}) {
            Tweens::Scale(button, 1, kPopTime).SetEase(Ease::OutBack).SetTag(this);
        }
        return Seconds(kPopTime);
    };
    AchieveButtonScale(false);
    // Input stays off until the last line of this routine: about 1.4 seconds (1 + 0.2 + 0.2), or
    // 2.4 for a newcomer, who must not press before the masks are up.
    EventSystem->SetActive(false);
    // Done before the panel is activated, so no button is seen at full size before its turn.
    for (const Object& button : ButtonPanel->Children()) ShowByScale(button, false);
    ButtonPanel->SetActive(true);
    co_await Seconds(kBubbleDelay);
    co_await pop(ChangeItem, PlantItem);
    co_await pop(FeedItem, LabItem);

    AchieveButtonScale(true);
    if (!GlobalGameState::IsHasGuide()) {
        TreasureChestController::instance->PauseTreasureBoxInteractive();
        co_await Seconds(kMaskDelay);
        ShowMask(true);
        CommonPanelController::instance->ShowMask();
        CanNotClickOtherButton();
    }
    EventSystem->SetActive(true);
}

void MainCanvasManager::GuideCurrentShouldClickSceneEffect(SceneName scenename) {
    Log::Error("000000000000000匹配");
    // Only the first suggestion is counted, but each one replaces the activity stored below.
    if (!std::exchange(isPushEffect, true)) {
        DataManager::SendCustomCollectionPoints(Main_HasPushedScene);
    }
    currentSceneName = scenename;
    // The main scene's value and those after it have no button, and `at` would throw for an index
    // beyond the four.
    if (scenename < SceneName::主场景) items.at(static_cast<size_t>(scenename))->ShowGuideEffect();
}

void MainCanvasManager::GotoTheGameScene(Ref<SceneObject> button) {
    if (IsHasClick || SceneLoader::IsLeaving()) return;
    EnterScene(button->GetComponent<SceneItem>()->GetSceneName());
}

void MainCanvasManager::EnterScene(SceneName sceneName) {
    // Must come before `Leave`, whose `UpdateTour` marks a newcomer as guided and so would change
    // the result.
    ReportChoice(sceneName);
    IsHasClick = true;
    StartRoutine(Leave(sceneName));
}

void MainCanvasManager::ReportChoice(SceneName activity) const {
    const bool isNewcomer = !GlobalGameState::IsHasGuide();
    // A returning player with no suggestion yet is not reported. A newcomer always counts as "匹配",
    // others only when they pick the suggested activity.
    if (!isNewcomer && !isPushEffect) return;
    const std::string label = isNewcomer || activity == currentSceneName ? "匹配" : "不匹配";
    DataCollection::SendEvent(Main_ClickCorrectScene, label);
    Log::Error(label);
}

Routine MainCanvasManager::Leave(SceneName activity) {
    co_await Seconds(kReleaseDelay);
    // Released before the check, so the buttons also work again when this routine gives up.
    IsHasClick = false;
    if (SceneLoader::IsLeaving()) co_return; // Another finger was quicker.

    UpdateTour(activity);
    DataCollection::SendEventSceneEndRecord(kHubPage);
    // The enumerator's own name is passed as the scene's name, so renaming one changes which scene
    // is asked for.
    StartRoutine(SceneLoader::LoadSceneByNameCoroutine(std::string(EnumName(activity)), true));
    UserGuideController::instance->OnSwitchUserGuide(UserGuideMode::NONE);
    Departure::Begin();
    // Guards the `at` below: `kEntryPoints` has entries only for the four activities.
    if (activity < SceneName::主场景) {
        DataManager::SendCustomCollectionPoints(kEntryPoints.at(static_cast<size_t>(activity)));
        Departure::ReportDestination(activity);
    }
    PlayClickSound();
}

void MainCanvasManager::UpdateTour(SceneName activity) {
    const auto tour = MorrowPushManager::instance;
    // Read once before the flag is set below; asking again afterwards would no longer show a
    // newcomer, and their first choice might not count as following the tour.
    const bool isNewcomer = !GlobalGameState::IsHasGuide();
    if (isNewcomer) {
        ShowMask(true);
        GlobalGameState::SetIsHasGuide(true);
    }
    const bool followsTour = isNewcomer || tour->IsGuideSceneName(activity);
    tour->SetIsGuideState(followsTour);
    // Only a choice that departs from the tour gets here, so a newcomer's first one never does.
    if (!followsTour) tour->RemoveGivenSceneName(activity);
}

} // namespace Vodevez3::Common
