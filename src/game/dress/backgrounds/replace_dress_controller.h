/// Builds each costume's scenery and props under its object, and counts the costume as finished
/// when two of its props have been used.
#pragma once

#include "game/dress/backgrounds/back_groud_manager.h"

namespace Vodevez3::DressScene {

class ReplaceDressController : public Zandrel::Velmar::BaseBgReplace, public IReplaceDress {
public:
    void TriggerBaseBg(const Zandrel::Orvo::Notifier::Args& data) override;
    void BeginReplace() override;
    void EndReplace() override;

    void Reset(std::string resource, int uses);
    void ReduceEachTimes(float waitTime);
    /// Props still to be used.
    int GetEachTimes() const { return eachTimes; }

private:
    void OnFirstRun() override { dic = DicData::Instance()->dic; }
    void OnDestroy() override;
    Engine::Routine EachPello();

    std::vector<DicData::BackGroudMessage> dic;
    std::string resouceId;
    int eachTimes = 0;
    float waitBoxTime = 0; ///< How long the last prop's scene takes.
    Engine::Ref<Engine::SceneObject> eachAnimatorObj;
    Engine::Ref<Engine::SceneObject> beginAnimatorObj;
    /// The routine, until it has counted its costume.
    Engine::RoutineHandle counting;
};

} // namespace Vodevez3::DressScene
