/// Pello as the giver of seeds: he fetches one out, talks about it, swaps it when it is ignored,
/// and at the end of the visit points the way to the next activity.
#pragma once

#include "framework/objects/singletons.h"

namespace Engine {
class Animator;
}

namespace Vodevez3::FlowerScene {

class FlightCurve;
class FlowerSeed;

class PelloFlowerController : public Zandrel::Orvo::MonoSingleton<PelloFlowerController> {
public:
    static void Describe(Engine::TypeBuilder<PelloFlowerController>& type);

    void FetchOutSeed();
    void HintSeed();
    void OnClickSeed();
    void OnMovedToSoil();
    /// The child has planted another seed than his.
    void PutSeedAway();
    void PlayFetchOutSeed();
    void StopTalking();
    void ResetFetchTime(float seconds) { fetchIdleTime = seconds; }
    void ToothState(bool isShown);
    /// Plays once in a visit; later calls do nothing.
    void PlayEndSceneAnimator(Engine::Action callback);

    bool IsCarried = false; ///< A seed is held out, and the timers run.
    Engine::Ref<FlowerSeed> flowerSeed;
    Engine::Event<> seedFetched;

private:
    static constexpr float kOff = -1;

    void OnAwake() override;
    void OnFrame() override;

    void OnFetchOutAnimBegin(const std::string&);
    void OnFetchOutAnimEnd(const std::string&) { ToothState(true); }
    /// Speaks once the seed is up, and starts the wait for a tap.
    void Prompt(std::string_view voice);

    Engine::Ref<FlightCurve> bezierCurve;
    Engine::Ref<Engine::SceneObject> ToothUp, ToothDown;
    Engine::Ref<Engine::Animator> animator, animatorSeedAnimator;
    bool isFist = true;
    bool isEnding = false;
    float fetchIdleTime = kOff;
    float talkingTime = kOff;
    int hintTimes = 0;
};

} // namespace Vodevez3::FlowerScene
