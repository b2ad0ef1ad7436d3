/// The beaker: takes the two colours of a turn, one pour at a time, and mixes them.
#pragma once

#include "game/feedlab/lab/color_config.h"
#include "game/feedlab/lab/sole_instance.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Krell::Tween {
class KrellTweenShader;
}

namespace Vodevez3::MagicLabScene {

class GlassContainerController;

class BeakerController : public SoleInstance<BeakerController> {
public:
    static void Describe(Engine::TypeBuilder<BeakerController>& type);

    /// Makes it ready for a turn: a new beaker pops up, or the liquid drains from this one.
    void Reset(bool shouldLoadNewBeaker);
    void PourIntoBeaker(Engine::Ref<GlassContainerController> container);
    bool IsPouring() const { return isPouring; }
    /// The colour poured first (0) or second (1) in this turn, or `kNoColor`.
    int GetIngredientColorIndex(int ingredientIndex) const {
        return ingredientIndex == 0 ? ingredient0ColorIndex : ingredient1ColorIndex;
    }

    /// With `tweenToOpaque` the liquid also rises to the top.
    void TransformLiquidColor(Engine::Color targetColor, bool tweenToOpaque);
    /// Shows it, with a sparkle and a clink, or hides it.
    void SwitchModelTransform(bool state);
    void SwitchSelfCollider(bool state);
    void PlayDrinkAnimation();

private:
    void OnCreate() override;
    Engine::Routine Pour(Engine::Ref<GlassContainerController> container);
    Engine::Routine AwaitSecondColor(int colorIndex);
    Engine::Routine MixIn(int colorIndex);
    void TweenColor(Engine::Color from, Engine::Color to, float seconds);
    void TweenCutoff(float from, float to, float seconds);

    Engine::Ref<Krell::Tween::KrellTweenShader> liquidColorTweener;
    Engine::Ref<Krell::Tween::KrellTweenShader> liquidCutoffTweener;
    Engine::Ref<Engine::SceneObject> modelTransform;
    Engine::Ref<Engine::SceneObject> pourPoint;
    Engine::Ref<Engine::Animator> animator;

    Engine::Ref<Engine::Collider> selfCollider;
    bool isPouring = false;
    int ingredient0ColorIndex = kNoColor;
    int ingredient1ColorIndex = kNoColor;
    Engine::Color initialColor;
};

} // namespace Vodevez3::MagicLabScene
