/// The small things round the food painter: the interface's start and back button, the hint, the
/// OK button's pulse and the colour of the crumbs.
#pragma once

#include "engine/tween/tween.h"
#include "framework/events/notifier.h"
#include "game/hub/flow/water_pool_ui_init.h"

namespace Engine {
class Animator;
class Material;
class Particles;
} // namespace Engine

namespace Krell::Tween {
class KrellTweenScale;
}

namespace Vodevez3::Common {
class BaseInputDetector;
}

namespace Vodevez3::FeedScene {

class CharFoodPainter;

class FeedUIInit : public MainScene::WaterPoolUIInit {
public:
    static void Describe(Engine::TypeBuilder<FeedUIInit>& type);

    /// Makes the back button draw attention to itself.
    void RestartCloseButtonTweener();
    /// Only the button's dip and the analytics: the scene binds the way back to the hub itself.
    void OnBackButtonClicked();
    /// These only log their names, for trying out a binding.
    void OnPointerDown();
    void OnPointerUp();

private:
    void OnFirstRun() override;

    Engine::Ref<Krell::Tween::KrellTweenScale> closeButtonTweener;  ///< While it waits.
    Engine::Ref<Krell::Tween::KrellTweenScale> closeButtonTweener2; ///< When it is pressed.
    Engine::Ref<Engine::Particles> closeButtonEffect;
    Engine::Ref<CharFoodPainter> charFoodPainter;
    Engine::Ref<Common::BaseInputDetector> userOperationInputDetector;
};

/// Shakes the food when Pello has waited for a while, once for each stay in a waiting state.
class FeedTourDisplay : public Engine::Component {
public:
    enum class Status { Standby, Waiting, Displaying };

    static void Describe(Engine::TypeBuilder<FeedTourDisplay>& type);

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnTourSetting(const Zandrel::Orvo::Notifier::Args& message);
    void WatchState();
    void ShowTour();
    void onDisableTour();
    void SetStatus(Status status);

    float showDelay = 0; ///< Superseded by `delayRange`.
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::SceneObject> tourObj;
    Engine::Ref<Engine::SceneObject> tourFx;
    std::vector<std::string> activateStateFullPaths;
    Engine::Vec2 delayRange{0};
    float displayDuration = 0;
    int maxShowTimes = 0; ///< It shows once more than this.

    std::vector<int> stateHashes;
    int lastStateHash = 0;
    Status displayStatus = Status::Standby;
    float delayTimer = 0;
    float counterTime = 0;
    int showTimes = -1;
};

/// Three rounds of a rest and two pulses, each time the button is switched on.
class FeedOkBtnScale : public Engine::Component {
private:
    void OnFirstRun() override;
    void OnEnable() override { seq.Restart(); }
    void OnDisable() override { seq.Pause(); }

    Engine::Tween seq;
};

/// Tints the two kinds of crumb that fly when Pello bites.
class EatingParticleSetColor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EatingParticleSetColor>& type);

    void SetColor(Engine::Color col);
    void SetColor1(Engine::Color col);

private:
    std::shared_ptr<Engine::Material> target;
    std::shared_ptr<Engine::Material> target1;
};

} // namespace Vodevez3::FeedScene
