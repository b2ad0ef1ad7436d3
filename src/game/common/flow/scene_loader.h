/// Every change of scene passes through here: a short wait, silence, the closing cover, the load.
#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "game/common/flow/scene_name.h"

namespace Vodevez3::Common {

/// Each scene that navigates brings its own. The first change that is asked for always happens,
/// however early; later requests are ignored, and leave the tour and the adverts alone.
class SceneLoader : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneLoader>& type);
    /// The scene's change is under way.
    static bool IsLeaving() { return instance && instance->isLeaving; }
    /// A visit ends once, by its back button or by its farewell, whichever comes first: true for
    /// the first caller only, who reports the exit and leaves. A scene without a loader has no
    /// way out to guard.
    static bool ClaimExit() { return !instance || !std::exchange(instance->isExitClaimed, true); }
    static bool IsExitClaimed() { return instance && instance->isExitClaimed; }

    // Into an activity, leaving the tour as it is.
    void GotoFeedScene() { GotoActivity(SceneName::喂食场景); }
    void GotoDressScene() { GotoActivity(SceneName::换装场景); }
    void GotoPlantScene() { GotoActivity(SceneName::种花场景); }
    void GotoMagicLabScene() { GotoActivity(SceneName::魔法实验室); }

    /// To the hub. Every call but the run's first also moves the tour on.
    void GotoMainScene();
    /// What an activity calls at its end. Despite its name it loads the tour's next activity.
    void GotoTheMainScene() { GotoNextScene(); }
    void GotoNextScene();

    // The caller starts these on a component of its choice.
    static Engine::Routine LoadSceneCoroutine(std::string name);
    static Engine::Routine LoadSceneByNameCoroutine(std::string name, bool isBeginScene);

    /// Loads at once. Throws `ArgumentError` unless `name` is a `SceneName`, in any letter case.
    static void LoadSceneByName(const std::string& name, bool isBeginScene);
    static void GoNextSceneName(SceneName scene);
    /// Starts an activity's play clock; `SaveData` adds what it shows to the activity's total.
    static void RecordTime(SceneName scene);
    static void SaveData(SceneName scene);
    static void MuteAllSound();

    void LoadSceneName(const std::string& name) { StartRoutine(LoadSceneCoroutine(name)); }
    void LoadSceneIndex(const std::string& name) { LoadSceneName(name); }
    void RestEndLoadScene(const std::string& name) { GotoNextScene(name); }
    void GoToNextSceneByName() {}

    static inline Engine::Ref<SceneLoader> instance;
    /// The tour position of the activity being played. `MorrowPushManager` keeps the hub's.
    static inline int currentGuideId = 0;
    static inline SceneName lastSceneName = SceneName::喂食场景;
    static inline bool isEnterMainSceneFromFrame = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    void GotoActivity(SceneName activity);
    static void GotoNextScene(const std::string& name);
    static Engine::Routine CloseSceneThen(Engine::Action load);

    bool isLeaving = false;
    bool isExitClaimed = false;
};

} // namespace Vodevez3::Common
