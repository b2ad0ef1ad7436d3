/// The game's own tweener component: float channels that run from a start to an end value, each
/// shaped by a curve or an ease. The typed tweeners say what the channels move.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "game/common/tween/krell_ease.h"

namespace Krell::Tween {

enum class TweenStyle { Once, Loop, PingPong };
void Describe(Engine::TypeBuilder<TweenStyle>& type);

enum class CurveStyle {
    Normal,
    EasyStart,
    EasyEnd,
    EasyStartEasyEnd,
    HardStartHardEnd,
    BounceEnd4,
    BounceEnd2
};
void Describe(Engine::TypeBuilder<CurveStyle>& type);

/// Its first run puts the clock back to 0, even after an earlier `Init` or `Play`.
class KrellTweenBase : public Engine::Component, public Equations {
public:
    using Self = Engine::Ref<KrellTweenBase>;
    using Keys = std::vector<Engine::CurveKey>;

    static void Describe(Engine::TypeBuilder<KrellTweenBase>& type);
    /// Serves every tweener that has no fields of its own.
    template <class Derived>
    static void Describe(Engine::TypeBuilder<Derived>& type) {
        type.template Base<KrellTweenBase>();
    }

    /// Null when the two lists differ in length. Without `autoStart` it plays on if it was playing.
    Self Init(std::vector<float> from, std::vector<float> to, float seconds, float delay,
              bool autoStart, Engine::Action onEnd = {}, bool destroyComponent = false,
              bool destroyObject = false);
    /// Starts `target` with this one's values, curves and times, and answers this one.
    Self CopyToTweener(Self target);

    Self SetTweenerStyle(TweenStyle style);
    Self SetCurveStyle(CurveStyle style);
    Self SetCurve(const Keys& keys);
    Self SetCurve(const Keys& keys, int curveIndex);
    Self UpdateAnimationCurve(int curveIndex, CurveStyle style);
    /// With `isLine` the random curves start at 0. Missing multipliers are 1.
    Self RandomizeAnimationCurve(int steps, const std::vector<float>& multipliers, bool isLine);
    Self RandomizeAnimationCurve(int curveIndex, int steps, float multiplier, bool isLine);
    Self SetEndAction(Engine::Action action);
    Self AddEndAction(Engine::Action action);

    /// These skip the start delay.
    Self Play(float startingPercentage = 0);
    void PlayFromStart() { Play(0); }
    Self PlayReverse(float startingPercentage = 1);
    void PlayReverseFromEnd() { PlayReverse(1); }
    Self PlayWithDelay();
    Self PauseTweener();
    Self ResumeTweener();
    /// Runs a tweener that is not playing for a while, or to the end of its run.
    Self BurstTweenBasedOnFrames(int framesNum);
    Self BurstTweenBasedOnTime(float time);

    /// These move only the clock; the target follows at the next step.
    Self ResetTweener();
    Self SetToBeginning() { return SetToPercentagePoint(0); }
    Self SetToEndding() { return SetToPercentagePoint(1); }
    Self SetToPercentagePoint(float percent);

    float GetCurrentPercentage() const { return currentPercentage; }
    const std::vector<float>& GetCurrentValue() const { return currentValue; }
    static float EvaluateWithZeroAndOneBound(const Engine::Curve& curve, float percentage);

    /// When empty, the tweener's own object.
    Engine::Ref<Engine::SceneObject> targetTransform;
    bool autoPlay = false;
    bool useCurrentValueAsStartingValue = false;
    /// The values are offsets, to which every initialisation adds the starting value once more.
    bool useRelativeValueBasedOnStartingValue = false;
    bool generateRandomCurveBasedOnFromAndTo = false;
    bool ignoreTimeScale = true; ///< Not consulted: every tweener follows game time.
    bool autoDestroyComponent = false;
    bool autoDestroyObject = false;
    float startDelay = 0;
    float duration = 1;
    float targetTimeScale = 1; ///< Not consulted.
    TweenStyle tweenStyle = TweenStyle::Once;
    CurveStyle curveStyle = CurveStyle::Normal;
    Krell::Tween::EaseType EaseType{};
    std::vector<float> fromValue;
    std::vector<float> toValue;
    std::vector<Engine::Curve> curveList;
    /// Called at the end of every run, forwards or backwards.
    Engine::Event<> endAction;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

    /// Binds the target, and sets `curveCount` and `startingValue`.
    virtual void PreStart() = 0;
    virtual void PreCurrentValueCalculation() {}
    /// Writes `currentValue` to the target.
    virtual void PostCurrentValueCalculation() {}
    virtual Engine::Curve GenerateAnimationCurve(CurveStyle style) const;
    virtual float GetValueBasedOnAnimationCurve(const Engine::Curve& curve, float diff,
                                                float from) const;

    void Init();
    void UpdateCurrentValue();
    static void GenerateRandomCurve(Engine::Curve& curve, float multiplier, int slices,
                                    bool isLine);

    std::vector<float> startingValue;
    std::vector<float> currentValue;
    std::vector<float> diffValue;
    float accumulatedTime = 0; ///< Includes the start delay.
    float currentPercentage = 0;
    bool isPlayingReverse = false;
    bool isTweenerPlaying = false;
    int curveCount = 0;
    int burstFrameCount = 0;
    float burstTime = 0;

private:
    /// Answers whether that ended the run.
    bool AdvanceClock(float step);
    float GetCurrentValue(int index) const;
    bool HasCurve(int index) const { return index >= 0 && index < std::ssize(curveList); }
};

} // namespace Krell::Tween
