/// How long each activity has been played in this run: what the tour is sorted by.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/common/flow/scene_name.h"

namespace Vodevez3::Common {

/// Seconds of game time; nothing here is stored.
class RecordObject {
public:
    explicit RecordObject(Common::SceneName scene) : SceneName(scene) {}

    void BeginRecordTime();
    void AddPlayGameTime();

    float BeginTime() const { return beginTime; }
    float EndTime() const { return endTime; }
    float TotalTime() const { return totalTime; }
    void SetBeginTime(float seconds) { beginTime = seconds; }
    void SetEndTime(float seconds) { endTime = seconds; }
    void SetTotalTime(float seconds) { totalTime = seconds; }

    Common::SceneName SceneName;

private:
    float beginTime = 0;
    float endTime = 0;
    float totalTime = 0;
};

/// Carries one activity's record. No activity keeps state between visits, so the operations throw
/// `NotSupportedError`.
class BaseSceneState : public Engine::Component {
public:
    virtual void LoadFromPlayerPrefs();
    virtual void SaveToPlayerPref();
    virtual void UnloadAllAssetBundles();

    std::shared_ptr<RecordObject> RecordTime;

protected:
    explicit BaseSceneState(SceneName scene) : RecordTime(std::make_shared<RecordObject>(scene)) {}
};

class EatSceneState : public BaseSceneState {
public:
    EatSceneState() : BaseSceneState(SceneName::喂食场景) {}
};

class DressSceneState : public BaseSceneState {
public:
    DressSceneState() : BaseSceneState(SceneName::换装场景) {}
    void LoadFromPlayerPrefs() override {}
};

class PlantSceneState : public BaseSceneState {
public:
    PlantSceneState() : BaseSceneState(SceneName::种花场景) {}
};

class MagicSceneState : public BaseSceneState {
public:
    MagicSceneState() : BaseSceneState(SceneName::魔法实验室) {}
};

} // namespace Vodevez3::Common
