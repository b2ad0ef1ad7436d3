/// The newer can, which slides in above the grown flower and pours at one tap.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Particles;
class SkinnedMeshRenderer;
} // namespace Engine
namespace Krell::Tween {
class KrellTweenBase;
class KrellTweenRotation;
} // namespace Krell::Tween

namespace Vodevez3::FlowerScene {

class SprinklerNewController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SprinklerNewController>& type);

    /// A can that is pouring is not shown afresh: it would pour twice.
    void SprinklerDisplay(bool isHide);
    /// The end of a slide, in or out.
    void HintEffect();
    void OnDown(Engine::Ref<Engine::SceneObject>);
    void OnUp(Engine::Ref<Engine::SceneObject>);
    /// To where it slides in from.
    void ResetSprinklerPos();

    Engine::Action Watering;           ///< The water reaches the soil.
    Engine::Action OnSprinkerComplete; ///< The pouring is over.

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Routine SprinklerOpen();
    Engine::Routine MoveRose(float from, float to);

    Engine::Ref<Engine::SceneObject> sprinkerObjTrans, sprinkerBoneParent;
    Engine::Ref<Engine::Particles> waterEffect, hintEffect;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMesh; ///< Its first blend shape opens the rose.
    Engine::Ref<Krell::Tween::KrellTweenRotation> sprinklerVerticalTweener;
    Engine::Ref<Krell::Tween::KrellTweenRotation> sprinklerHorizontalTweener;
    Engine::Ref<Krell::Tween::KrellTweenBase> sprinklerHintTweener, sprinklerDisplayTweener;
    Engine::RoutineHandle pouring;
    float hintTime = -1; ///< Until the next nudge; off below 0.
    bool isArriving = false;
    bool isShowed = false;
    bool isClicked = false;
    bool isWatered = false;
};

} // namespace Vodevez3::FlowerScene
