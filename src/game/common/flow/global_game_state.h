/// The child's progress and play statistics, kept in the preference store.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Vodevez3::Common {

/// An `activity` here is 0 feeding, 1 planting, 2 dress-up or 3 the magic lab, and is clamped to
/// that. It is not a `SceneName`. Reading a count creates it as 0.
class GlobalGameState {
public:
    static constexpr int kActivityCount = 4;

    /// The first choice of an activity has been made. Setting it to any value makes it true.
    static bool IsHasGuide();
    static void SetIsHasGuide(bool value);
    /// The microphone guide is still unseen. Setting it to any value makes it false.
    static bool IsFirstEnteringMainSceneMicrophone();
    static void SetIsFirstEnteringMainSceneMicrophone(bool value);
    static bool IsFirstTimeUserGuideComplete();
    static void SetFirstTimeUserGuideToComplete();

    static int GetMainSceneEnterTime();
    static void SetMainSceneEnterTime(int count);
    static int GetMicrophoneRequestEnterTime();
    static void SetMicrophoneRequestEnterTime(int count);
    static int GetPlayButtonClickCount();
    static void SetPlayButtonClickCount(int count);
    static int GetClickOnFloatingBoatCount();
    static void SetClickOnFloatingBoatCount(int count);

    // The readers throw `FormatError` on a stored part that is not a number.
    /// Whole seconds, weighted so that long activities do not win by their length alone.
    static int GetScenePlayTime(int activity);
    /// Adds to the activity's time.
    static void SetScenePlayTime(int activity, float seconds);
    static int GetSubSceneEnterCount(int activity);
    static void SetSubSceneEnterCount(int activity, int count);
    /// Puts 0 in place of such parts. Run once at launch, so a damaged store stops no scene.
    static void RepairStatistics();

    /// Fills `sceneOrderIndex`: unplayed activities first, then, roughly, the most played.
    static void RecalculateSceneRankingBasedOnPlayTime();
    static void ClearAllPlayerPrefs();

    // For this run only.
    static inline bool isFirstEnteringMainScene = true; ///< The hub is entered from the title.
    static inline int mainSceneEnterTimeSinceGameStart = 0;
    static inline bool isFirstEnterGuide = true; ///< Until the tour is first reset.
    static inline bool IsBoxGuideStage = false;
    static inline std::array<int, kActivityCount> scenePlayTime{};
    static inline std::vector<int> sceneOrderIndex; ///< Empty until it is first computed.
    static inline int currentPushSceneIndex = 0;
};

/// Books an activity's visit and play time when its scene closes, whichever way the child leaves.
class ScenePlaytimeCounter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScenePlaytimeCounter>& type);

    int sceneID = 0; ///< As `GlobalGameState` counts.
    std::string sceneName;

private:
    void OnFirstRun() override { NameScene(); }
    void OnDestroy() override;
    void NameScene();
};

} // namespace Vodevez3::Common
