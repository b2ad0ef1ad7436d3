/// The angel's sky: a star sends Pello to sleep, he shoots Cupid's bow, and afterwards he flies.
/// Here he keeps his own busy time, in place of the scene's.
#pragma once

#include "game/dress/backgrounds/each_base.h"
#include "game/dress/backgrounds/replace_bg_control.h"

namespace Krell::Tween {
class KrellTweenRotation;
}

namespace Zandrel::Velmar {

class FlyControl;

class InteractiveFly : public CostumeInteraction {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void PlayStar();
    void PlayCupid();

    bool isLock = false; ///< He is asleep, shooting or flying.
    /// Told for how many seconds he needs the stage to himself.
    Engine::Callback<void(float)> OnEachHideProps;

private:
    static constexpr float clickFlyTime = 5.5f;
    static constexpr float clickSleepTime = 14;

    void OnFirstRun() override;
    void OnFrame() override;
    void OnDisable() override { StopEffects({"光环", "星星", "睡觉", "睡觉特效"}); }

    void PlayEnterAnimator();
    /// For Pello and the angel dress alike.
    void PlayAnimator(std::string_view name);
    void Lock(float seconds);

    Engine::Ref<FlyControl> flyControl;
    float waiTime = 0;
    bool beginInteractive = false;
};

/// The star and the bow. It must be disabled in its template: its clock starts when it is bound.
class FlyControl : public EachBase, public IBgInteractive {
public:
    static void Describe(Engine::TypeBuilder<FlyControl>& type);

    /// Takes the tap on the star.
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnDownCupidProp(Engine::Ref<Engine::SceneObject> bow);
    void OnUpCupidProp(Engine::Ref<Engine::SceneObject> bow);
    void HidePropSomeTimes(float time);

    bool isBeginInteractive = false; ///< The props are over, and Pello takes taps.

private:
    void OnCreate() override;
    void OnFirstRun() override { StartRoutine(BringStar()); }
    void OnDestroy() override;

    Engine::Routine BringStar();
    void DisplayStar();
    void HideStar();
    void BeginStar();

    void InitCupidProp() { StartRoutine(BringBow()); }
    Engine::Routine BringBow();
    void DisplayCupidProp(bool state);
    void BeginCupid();

    /// Each prop lies within a group, which rises out of the box.
    Engine::Ref<Engine::SceneObject> StarObj, AllStartObj;
    Engine::Ref<Engine::SceneObject> CupidBowPorps, AllCupidBowPorps;
    Engine::Ref<Engine::SceneObject> effects, flyeffect, Shadow;
    Engine::Ref<Engine::Particles> CupidBowPorpsEffet, CupidBowPorpsKeepEffet;
    Engine::Ref<Engine::Animator> BowAnimator, WindAnimator;

    Engine::Ref<InteractiveFly> interativeFly;
    Engine::Ref<Krell::Tween::KrellTweenRotation> CupidTweener;
    bool isShowStarProp = false, CanClickStar = false, isStarEached = false;
    bool isShowCupidProp = false, isCupidEached = false;
};

} // namespace Zandrel::Velmar

namespace Vodevez3::DressScene {

/// Hears the start and the end of the cupid's animation.
class CupidController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CupidController>& type);

    void AnimEnter(const std::string& data);
    /// Gives Pello his own wings and halo back.
    void AnimExit(const std::string& data);
};

} // namespace Vodevez3::DressScene

/// Lifts the sky's cloud into its place.
class AngelBackgroundController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AngelBackgroundController>& type);

private:
    void OnFirstRun() override;

    Engine::Ref<Engine::SceneObject> Cloud;
};
