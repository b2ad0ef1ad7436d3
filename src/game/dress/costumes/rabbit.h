/// The rabbit's meadow: carrots rain down, a bird and then a football come out of the box, and
/// afterwards Pello jumps for a carrot.
#pragma once

#include "engine/animation/animator.h"
#include "game/dress/backgrounds/each_base.h"
#include "game/dress/backgrounds/replace_bg_control.h"

namespace Krell::Tween {
class KrellTweenScale;
}

namespace Zandrel::Velmar {

class RabbitControl : public EachBase, public IBgInteractive {
public:
    static void Describe(Engine::TypeBuilder<RabbitControl>& type);

    /// Takes the tap on the bird.
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnDownFootball(Engine::Ref<Engine::SceneObject> football);
    void OnUpFootball(Engine::Ref<Engine::SceneObject> football);
    void HideFootballSomeTimes(float time);
    void HideSpecialCarrot(bool isHide, bool isFirstCarrot);
    /// Both props have had their scenes.
    bool ArePropsOver() const { return isEachedBird && beginInteractive && CanBeginInteractive; }

    Engine::Ref<Engine::Animator> RabbitAnimator;
    /// The carrot that he eats, within `carrot`.
    Engine::Ref<Engine::SceneObject> ripe;

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Routine BringBird();
    void GuideClickBird();
    void PlayMoveInto();
    void PlayBirdFlyAnim();

    Engine::Routine FootballEnter();
    Engine::Routine FootballEach();
    void PlayFootballAnim();
    void ShowFootball(bool isShown);
    Engine::Ref<Krell::Tween::KrellTweenScale> FootballPulse() const;

    /// The one that he jumps for, and the heap of the opening.
    Engine::Ref<Engine::SceneObject> carrot, carrot1;
    /// The bird that waits for a tap, and the one that then flies to him.
    Engine::Ref<Engine::SceneObject> Bird;
    Engine::Ref<Engine::Animator> BirdAnimator;
    Engine::Ref<Engine::SceneObject> FootballObj;
    Engine::Ref<Engine::Animator> FootballAnimator;
    Engine::Ref<Engine::Particles> PropEffect, HintEffect;
    Engine::Ref<Engine::SceneObject> HintEffectTarget, DisappearEffect;

    bool beginInteractive = false;    ///< A prop may be used.
    bool CanBeginInteractive = false; ///< The football's scene is over.
    bool isCanClickBird = false, isHasClickBird = false, isEachedBird = false;
    bool isShowFootball = false, isEachedFootball = false;
    bool hintEffectFlow = false;
    Engine::Vec3 footballScale{1};
    int randomId = 0;
    float waiTimePlayIdle = 0;
};

class InteractivePello : public CostumeInteraction {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreate() override { PlayEnterAnimator(); }
    void PlayEnterAnimator();
    void PlayAnimator(std::string_view trigger);

    Engine::Ref<RabbitControl> rabbitControl;
};

} // namespace Zandrel::Velmar

/// The patch of grass, before and after the rabbit has been at it.
class RabbitIdleControl : public SingletonTwo<RabbitIdleControl> {
public:
    static void Describe(Engine::TypeBuilder<RabbitIdleControl>& type);

    void ReplaceGrass();

private:
    Engine::Ref<Engine::SceneObject> grass, grass1;
};

class RabbitBehaviours : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Ref<Engine::Animator> animator,
                     const Engine::AnimatorStateInfo& state) override;
};
