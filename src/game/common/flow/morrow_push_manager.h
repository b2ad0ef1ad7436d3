/// The guided tour: the order in which the child is led through the activities, rebuilt from their
/// play times whenever it runs out. It lasts for the run.
#pragma once

#include <vector>

#include "game/common/flow/scene_states.h"

namespace Vodevez3::Common {

class MorrowPushManager : public Engine::Component {
public:
    void SetIsGuideState(bool on) { isClickInGuideState = on; }
    bool IsGuideSceneName(SceneName scene) const { return scene == CurrentGuideName(); }
    /// What the hub points at; it can be the hub itself.
    SceneName CurrentGuideName(bool /*isFirstGuide*/ = false) const {
        return EntryAt(currentGuideSceneId);
    }
    /// Positions past the end count as the closing hub entry.
    SceneName EntryAt(int position) const;
    /// Null for the hub and None.
    Engine::Ref<BaseSceneState> StateOf(SceneName scene) const;

    /// Moves the hub's position on, if the tour is on.
    void AddCurrentId();
    /// Starts a new tour, most played first, but never with the activity just played.
    void SortPushSceneSequenceByTime(SceneName lastSceneName);
    /// The activity that the end of this one will load.
    SceneName GetNextSceneName() const;
    /// The most played of the other activities, or None. Also reports that a tour was completed.
    SceneName RecordMaxSceneTime(SceneName lastSceneName) const;
    /// Takes an activity out of what is left of the tour.
    void RemoveGivenSceneName(SceneName scene);

    /// `isGuidePushState` turns true once the count has run for this long.
    void SetWaitTime(float seconds) { needWaitTime = seconds; }
    void SetBeginCountTime(bool on) { isBeginCountWaitTime = on; }

    void ResetDataToDefault();
    void ResetAllDataToDefault();
    void ClearAllRecordTotalTime();

    static inline Engine::Ref<MorrowPushManager> instance;

    std::vector<SceneName> guideSceneList; ///< Always ends with the hub.
    int currentGuideSceneId = 0;
    bool isClickInGuideState = false; ///< The tour is on.
    bool isGuidePushState = false;

    Engine::Ref<EatSceneState> eatSceneState;
    Engine::Ref<DressSceneState> dressSceneState;
    Engine::Ref<PlantSceneState> plantSceneState;
    Engine::Ref<MagicSceneState> magicSceneState;
    std::vector<std::shared_ptr<RecordObject>> ListRecordTime;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSceneLoaded();

    float waitToPushQueue = 0;
    float needWaitTime = 0;
    bool isBeginCountWaitTime = false;
    SceneName currentSceneName = SceneName::喂食场景;
    Engine::Ref<BaseSceneState> currentState;
};

} // namespace Vodevez3::Common
