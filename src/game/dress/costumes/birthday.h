/// The birthday party: a balloon carries Pello off, he blows a pinwheel round, and afterwards he
/// brings out a cake, sings, and eats it.
#pragma once

#include "game/dress/backgrounds/each_base.h"
#include "game/dress/backgrounds/replace_bg_control.h"

namespace Krell::Tween {
class KrellTweenScale;
class KrellTweenWorldPosition;
} // namespace Krell::Tween

namespace Vodevez3::DressScene {
class BirthDressEach;

/// The cake's side of a trigger of Pello's: it comes out with its candle lit, or it goes. The wait
/// for the last bite belongs to `owner`.
void ActCake(Engine::Component& owner, const Engine::Ref<Engine::Animator>& cake,
             const Engine::Ref<Engine::SceneObject>& cakeObject,
             const Engine::Ref<Engine::SceneObject>& candleLight, std::string_view trigger);
} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

class InteractiveIcream : public CostumeInteraction {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    bool GetIsWaiting() const { return waitTimeToEat > 0; }

    /// Told for how many seconds he needs the stage to himself.
    Engine::Callback<void(float)> HideProp;

private:
    void OnFirstRun() override { PlayEnterAanimator(); }
    void OnFrame() override;
    void OnDestroy() override { StopEffects({"彩带特效", "蛋糕甩开"}); }

    void PlayEnterAanimator();
    /// For Pello and the cake alike.
    void PlayAnimator(std::string_view trigger);

    Engine::Ref<Vodevez3::DressScene::BirthDressEach> creamControl;
    float waitTimeToEat = 0; ///< Seconds left of the opening, or of a cake.
    bool hasCake = false;    ///< The opening has none to eat.
    bool isEatiCream = false;
};

} // namespace Zandrel::Velmar

namespace Vodevez3::DressScene {

/// The balloon, the pinwheel and the cake. The small pinwheel that comes out of the box must bear
/// the name of the big one.
class BirthDressEach : public EachBase {
public:
    static void Describe(Engine::TypeBuilder<BirthDressEach>& type);

    void OnDown(Engine::Ref<Engine::SceneObject> pressed);
    void OnUpObj(Engine::Ref<Engine::SceneObject> released);
    void HidePropSometime(float time);
    /// Offers the big pinwheel itself, with no box.
    void InitWindmill();
    void PlayAnimator(std::string_view trigger);

    Engine::Ref<Engine::Animator> BgAnimator;
    bool isBeginInteractive = false; ///< The props are over, and Pello takes taps.

private:
    void OnCreate() override;
    bool TakesTaps() const;

    Engine::Routine InitBoom();
    void RideBalloon();
    void DisplayBalloon() { ShowBalloon(true); }
    void HideBalloon() { ShowBalloon(false); }
    void ShowBalloon(bool isShown);

    Engine::Routine DropWindMill();
    /// Aims the big pinwheel's flight, and lets `handle` take the touches that start it.
    void OfferWindmill(const Engine::Ref<Engine::SceneObject>& handle);
    void BlowWindmill();
    void DisplayWindmill();
    void HideWindmill();
    Engine::Routine HideWindmillOnEach();

    Engine::Ref<Engine::SceneObject> BalloonObj, WindmillClickObject;
    Engine::Ref<Engine::Particles> BalloonEffect, BalloonStarEffect, BalloonFryEffect;
    Engine::Ref<Engine::Particles> WindmillStarEffect, WindillEffect;
    Engine::Ref<Engine::Animator> balloonAnimator, windmillAnimator, cake;
    /// Removed at the first press.
    Engine::Ref<Krell::Tween::KrellTweenScale> windmillIdleTweener;
    Engine::Ref<Engine::SceneObject> HintEffect, DisappearEffect, Shadow, fengcheShadow;
    Engine::Ref<Engine::SceneObject> candleLight, cakeObject;

    Engine::Ref<Krell::Tween::KrellTweenWorldPosition> windmillTweener;
    Engine::Ref<Zandrel::Velmar::InteractiveIcream> interactiveIcream;
    bool isShowBoom = false, isEachedBalloon = false;
    bool isShowWindmill = false, isClickWind = false, isEachedWindmill = false;
};

} // namespace Vodevez3::DressScene
