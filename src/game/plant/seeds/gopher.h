/// The gopher, who rolls in with a seed of his own, and the rule that only one seed is planted.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Vodevez3::FlowerScene {

class FlightCurve;
class FlowerSeed;
class PelloFlowerController;

class SusliksAnimatorController : public Engine::Component {
public:
    void PlayRollIn() { Trigger("rollIn"); }
    void PlayJumpIn() { Trigger("jumpIn"); }
    void PlayJumpOut() { Trigger("jumpOut"); }

private:
    void OnCreate() override;
    void Trigger(std::string_view name);

    Engine::Ref<Engine::Animator> animator;
};

class SusliksModelControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SusliksModelControl>& type);

    /// Puts the seed in his paws. With `isInit` it is made ready to fly; without, he comes in.
    void Reset(bool isInit);
    void SusliksIn();
    void SusliksOut();
    void OnArriveTarget();
    void OnArriveFrom() {}
    void OnClickedSeed();

    /// Made by the first `Reset`.
    Engine::Ref<FlowerSeed> flowerSeed;

private:
    void OnCreate() override;

    Engine::Ref<SusliksAnimatorController> SusliksAnim;
    Engine::Ref<Engine::SceneObject> SeedParent, SusliksObj, targetPosition, fromPositon;
    Engine::Ref<FlightCurve> SeedWay;
    Engine::Vec3 fromVector3{0}, targetVector3{0};
};

/// Calls the gopher while Pello holds out a seed, and takes away whichever seed is not picked.
class SeedChoice : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SeedChoice>& type);

private:
    void OnFirstRun() override;

    void OnSeedFetched();
    void CallGopher();
    void OnPelloSeedPicked();
    void OnGopherSeedPicked();

    Engine::Ref<PelloFlowerController> pello;
    Engine::Ref<SusliksModelControl> gopher;
    int fetchesAlone = 1; ///< Pello shows how it goes before there is a choice.
    float gopherDelay = 1;
    bool isGopherHere = false;
};

} // namespace Vodevez3::FlowerScene
