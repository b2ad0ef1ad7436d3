/// Decides whether the host's picture advert is asked for on the way back to the hub.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::Common {

class PicADCtr : public Engine::Component {
public:
    void OneSecondAD();
    void ShowPicADPlane();

    static inline Engine::Ref<PicADCtr> Instance;

    /// The hub is the scene asked for last.
    bool isGoMainScene = false;
    /// Some scene other than the hub has lasted for `time`.
    bool isShowAD = false;

private:
    void OnCreate() override;
    void OnFirstRun() override { isShowAD = false; }
    void OnFrame() override;

    static constexpr float time = 2;
    float currentSceneTime = 0;
};

} // namespace Vodevez3::Common
