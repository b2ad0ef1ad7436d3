/// The older can, which waters the sprout. The child taps it or drags it to the pot, and it tips
/// over by itself.
#pragma once

#include "engine/tween/tween.h"
#include "game/plant/found_in_scene.h"

namespace Engine {
class Animator;
class Particles;
} // namespace Engine

class Sprinkler : public FoundInScene<Sprinkler> {
public:
    static void Describe(Engine::TypeBuilder<Sprinkler>& type);

    /// Drops into the scene, the first time only.
    void StartDowm();
    /// Off the screen, or back to its place. Does nothing before it has dropped in.
    void MoveSprikler(bool isMoveOut);
    void WantWater();
    /// Puts it away, even in the middle of pouring.
    void Stop();
    /// Off to the pot.
    void Move();
    void Late();
    void Complete() { StartRoutine(CompleteWater()); }
    /// One frame of the wait for the next reminder.
    void PlayTips();

    Engine::Event<> Watering;   ///< The water reaches the soil.
    Engine::Event<> OnComplete; ///< The pouring is over.

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void OnPress(Engine::Ref<Engine::SceneObject>);
    void ClickObj(Engine::Ref<Engine::SceneObject>);
    void Jiggle();
    bool IsOverPot() const;
    Engine::Vec3 PointerAtCan() const;
    /// Busy until that move is over.
    void BeBusyFor(Engine::Tween move);
    /// Moves and turns the whole can to a marker, and answers the move.
    Engine::Tween GoTo(Engine::Ref<Engine::SceneObject> marker, Engine::TweenTag tag);
    Engine::Routine Drop();
    Engine::Routine CompleteWater();
    void ClampTipsTime();

    Engine::Ref<Engine::SceneObject> startPoint, endPoint, sprinklerObj, transPar, animaTransform;
    Engine::Ref<Engine::Animator> anima;
    Engine::Ref<Engine::Particles> watherEffect, tipsEffect;
    Engine::Vec2 startMousePosi{0};
    Engine::Vec3 spriklerClickPosi{0};
    Engine::Vec3 offset{0}; ///< From the can to the finger that holds it.
    float tipsTime = 8.5f;
    bool isWatering = false; ///< Dropping, moving or pouring: it takes no touches.
    bool isDraging = false;
    bool isStart = false; ///< It has dropped in.
};

/// Keeps the older can's shadow on the ground.
class SprinklerShaow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SprinklerShaow>& type);

private:
    void OnFirstRun() override;
    void OnFrame() override;

    Engine::Ref<Engine::SceneObject> target;
    Engine::Vec3 offset{0}, targetStartPosi{0};
};
