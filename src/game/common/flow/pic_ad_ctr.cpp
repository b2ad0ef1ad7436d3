/*
 * Raises `isShowAD` once a scene other than the hub has lasted two seconds. `SceneLoader` sets
 * `isGoMainScene` and calls `OneSecondAD`, and a second later the advert is asked for only if both
 * flags still hold.
 */
#include "game/common/flow/pic_ad_ctr.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "product/bridge/native_entry.h"

namespace Vodevez3::Common {

void PicADCtr::OnCreate() {
    // Removes only this component, not its object.
    if (Instance) return Engine::Destroy(this);
    Instance = this;
    Owner()->MakePersistent();
}

void PicADCtr::OnFrame() {
    if (Engine::SceneManager::ActiveScene() != "主场景")
        currentSceneTime = static_cast<float>(Engine::Time::SinceSceneLoad());
    if (currentSceneTime >= time) isShowAD = true;
}

void PicADCtr::OneSecondAD() {
    CallLater(1, [this] { ShowPicADPlane(); });
}

void PicADCtr::ShowPicADPlane() {
    if (Instance->isShowAD && Instance->isGoMainScene) {
        Zandrel::Product::NativeEntry::ShowAdPlane();
        Instance->isGoMainScene = false;
        Engine::Log::Info("ShowPicADPlane");
    }
    // Both flags are cleared even when nothing was shown.
    isGoMainScene = false;
    isShowAD = false;
}

} // namespace Vodevez3::Common
