/*
 * Holds the tour as a list of scenes that ends with the hub, and a position in it. `OnCreate` sets
 * up a fixed first order and four play-time records; `SceneLoader` fills the records and calls
 * `AddCurrentId` as the child moves on. When the list runs out, `SortPushSceneSequenceByTime`
 * rebuilds it from the records and puts the position back to 0. The position kept here is the
 * hub's, while the running activity's is `SceneLoader::currentGuideId`, and the two have to be
 * reset together.
 */
#include "game/common/flow/morrow_push_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/persistent.h"
#include "game/common/flow/scene_loader.h"

namespace Vodevez3::Common {

using Engine::SceneObject;

void MorrowPushManager::OnCreate() {
    // A duplicate stops here, before it creates states or listens for scene loads, because its
    // object is being destroyed.
    if (!KeepIfFirst(instance, this)) return;
    using enum SceneName;
    // With no play times yet, the first order is fixed. The hub comes last because the code that
    // walks the list takes it as the end.
    guideSceneList = {喂食场景, 种花场景, 魔法实验室, 换装场景, 主场景};
    eatSceneState = SceneObject::Create("EatScene", Owner())->AddComponent<EatSceneState>();
    magicSceneState = SceneObject::Create("MagicScene", Owner())->AddComponent<MagicSceneState>();
    plantSceneState = SceneObject::Create("PlantScene", Owner())->AddComponent<PlantSceneState>();
    dressSceneState = SceneObject::Create("DressScene", Owner())->AddComponent<DressSceneState>();
    // Has to follow the four creations, since it collects from the children. The records are
    // shared with the states, so time added through a state shows up in this list.
    for (const auto& state : Owner()->GetComponentsInChildren<BaseSceneState>())
        ListRecordTime.push_back(state->RecordTime);
    Engine::SceneManager::OnSceneLoaded().Add(
        this, [this](const std::string&, Engine::LoadMode) { OnSceneLoaded(); });
}

void MorrowPushManager::OnSceneLoaded() {
    Engine::Log::Info("OnSceneLoaded: " + (currentState ? currentState->Owner()->name : ""));
    currentState = StateOf(currentSceneName);
}

// Switching the count off only pauses it: `waitToPushQueue` keeps its value, and
// `isGuidePushState` stays true until `ResetDataToDefault`.
void MorrowPushManager::OnFrame() {
    if (!isBeginCountWaitTime) return;
    waitToPushQueue += Engine::Time::Delta();
    if (waitToPushQueue >= needWaitTime) isGuidePushState = true;
}

SceneName MorrowPushManager::EntryAt(int position) const {
    // In the first tour of five entries, position 4 is the hub itself and position 5 or more gives
    // the hub as well. A negative position makes `at` throw.
    return position < std::ssize(guideSceneList) ? guideSceneList.at(position) : SceneName::主场景;
}

Engine::Ref<BaseSceneState> MorrowPushManager::StateOf(SceneName scene) const {
    switch (scene) {
    case SceneName::喂食场景: return eatSceneState;
    case SceneName::换装场景: return dressSceneState;
    case SceneName::种花场景: return plantSceneState;
    case SceneName::魔法实验室: return magicSceneState;
    default: return nullptr;
    }
}

void MorrowPushManager::AddCurrentId() {
    if (!isClickInGuideState) return;
    // The step is kept even when the method returns here. In the first tour, going from 3 to 4
    // reaches the hub, so a new tour is built and both positions start at 0.
    if (EntryAt(++currentGuideSceneId) != SceneName::主场景) return;
    SortPushSceneSequenceByTime(SceneLoader::lastSceneName);
    SceneLoader::currentGuideId = 0;
}

void MorrowPushManager::SortPushSceneSequenceByTime(SceneName lastSceneName) {
    // Stable, so that on a tie the activity loaded is the one that `RecordMaxSceneTime` announced.
    std::stable_sort(ListRecordTime.begin(), ListRecordTime.end(),
                     [](const auto& a, const auto& b) { return a->TotalTime() > b->TotalTime(); });
    // With totals of plant 50, dress 40, eat 30 and lab 20, and plant just played, the new tour is
    // dress, plant, eat, lab, hub. Only the first two change places. `ListRecordTime` itself is
    // reordered, so its new order also settles later ties.
    if (ListRecordTime.at(0)->SceneName == lastSceneName)
        std::swap(ListRecordTime.at(0), ListRecordTime.at(1));
    guideSceneList.clear();
    for (const auto& record : ListRecordTime) guideSceneList.push_back(record->SceneName);
    guideSceneList.push_back(SceneName::主场景);
    // Leaves `SceneLoader::currentGuideId` alone; `AddCurrentId` and `SceneLoader::GotoNextScene`
    // zero it themselves after this call.
    ResetDataToDefault();
}

// Foretells what `SceneLoader::GotoNextScene` will load, without moving a position. Off the tour
// that is the entry at the current position, as the first farewell only switches the tour on. On
// the tour it is the one after: at position 1 of the first tour, entry 2. Where the hub would
// follow, it is the favourite that heads the next tour. That last case also sends a report on each
// call.
SceneName MorrowPushManager::GetNextSceneName() const {
    const SceneName current = EntryAt(SceneLoader::currentGuideId);
    if (!isClickInGuideState && current != SceneName::主场景) return current;
    const SceneName next = EntryAt(SceneLoader::currentGuideId + 1);
    return next == SceneName::主场景 ? RecordMaxSceneTime(SceneLoader::lastSceneName) : next;
}

SceneName MorrowPushManager::RecordMaxSceneTime(SceneName lastSceneName) const {
    SceneName favourite = SceneName::None;
    float bestTime = 0;
    for (const auto& record : ListRecordTime) {
        // `bestTime` starts at 0, so an activity that was never played cannot win, and on a tie
        // the earlier record stays.
        if (record->SceneName == lastSceneName || record->TotalTime() <= bestTime) continue;
        favourite = record->SceneName;
        bestTime = record->TotalTime();
    }
    DataManager::SendCompleteOneCircle();
    return favourite;
}

void MorrowPushManager::RemoveGivenSceneName(SceneName scene) {
    const auto entry = std::find(guideSceneList.begin(), guideSceneList.end(), scene);
    // Entries already passed stay, because erasing one would shift the rest and make the position
    // skip an activity. At position 2, entry 3 can go but entry 1 cannot. The removal lasts until
    // the next sort, which rebuilds the list from all records.
    if (entry != guideSceneList.end() && entry - guideSceneList.begin() >= currentGuideSceneId)
        guideSceneList.erase(entry);
}

// Leaves `isClickInGuideState` as it is, so a tour that has just been rebuilt carries on.
// `needWaitTime` is kept too.
void MorrowPushManager::ResetDataToDefault() {
    currentGuideSceneId = 0;
    waitToPushQueue = 0;
    isBeginCountWaitTime = false;
    isGuidePushState = false;
    GlobalGameState::isFirstEnterGuide = false;
}

void MorrowPushManager::ResetAllDataToDefault() {
    ResetDataToDefault();
    isClickInGuideState = false;
}

// Zeroes the totals in place; the records stay in the list and keep their order.
void MorrowPushManager::ClearAllRecordTotalTime() {
    for (const auto& record : ListRecordTime) record->SetTotalTime(0);
}

} // namespace Vodevez3::Common
