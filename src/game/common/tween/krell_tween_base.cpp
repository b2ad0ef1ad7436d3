/*
 * Moves a list of numbers from fromValue to toValue, one step a frame. OnFrame calls
 * UpdateCurrentValue, which steps the clock in AdvanceClock, derives currentPercentage and fills
 * currentValue by formula or by curve. One clock, accumulatedTime, covers both phases: the delay
 * lies below startDelay, the run between startDelay and startDelay + duration. Init has to size
 * the lists to curveCount before the first update, which indexes them with at(). The play methods
 * only set the clock and flags; the values follow at the next update.
 */
#include "game/common/tween/krell_tween_base.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Krell::Tween {
namespace {

using Engine::Curve;
using Self = KrellTweenBase::Self;

// The least duration that Init accepts from a caller, so that the run has a length to divide by.
constexpr float kMinDuration = 0.001f;
// Ten slices make eleven keys, as both ends get one.
constexpr int kRandomSlices = 10;

// Runs from (0, 0) to (1, 1) with the given slopes at its ends; Span(0, 2) leaves at rest and
// arrives at twice the average speed.
Curve Span(float startSlope, float endSlope) {
    return Curve({{0, 0, 0, startSlope}, {1, 1, endSlope, 0}});
}

/// From (0, 0) through the points, coming to rest at each.
Curve Steps(std::initializer_list<Engine::Vec2> points) {
    Curve curve({{0, 0, 0, 0}});
    for (const auto& point : points) curve.AddKey({point.x, point.y, 0, 0});
    return curve;
}

} // namespace

void Describe(Engine::TypeBuilder<TweenStyle>& type) {
    type.Enumerator("Once", TweenStyle::Once)
        .Enumerator("Loop", TweenStyle::Loop)
        .Enumerator("PingPong", TweenStyle::PingPong);
}

void Describe(Engine::TypeBuilder<CurveStyle>& type) {
    type.Enumerator("Normal", CurveStyle::Normal)
        .Enumerator("EasyStart", CurveStyle::EasyStart)
        .Enumerator("EasyEnd", CurveStyle::EasyEnd)
        .Enumerator("EasyStartEasyEnd", CurveStyle::EasyStartEasyEnd)
        .Enumerator("HardStartHardEnd", CurveStyle::HardStartHardEnd)
        .Enumerator("BounceEnd4", CurveStyle::BounceEnd4)
        .Enumerator("BounceEnd2", CurveStyle::BounceEnd2);
}

void KrellTweenBase::Describe(Engine::TypeBuilder<KrellTweenBase>& type) {
    using T = KrellTweenBase;
    type.Field("targetTransform", &T::targetTransform)
        .Field("autoPlay", &T::autoPlay)
        .Field("useCurrentValueAsStartingValue", &T::useCurrentValueAsStartingValue)
        .Field("useRelativeValueBasedOnStartingValue", &T::useRelativeValueBasedOnStartingValue)
        .Field("generateRandomCurveBasedOnFromAndTo", &T::generateRandomCurveBasedOnFromAndTo)
        .Field("ignoreTimeScale", &T::ignoreTimeScale)
        .Field("autoDestroyComponent", &T::autoDestroyComponent)
        .Field("autoDestroyObject", &T::autoDestroyObject)
        .Field("startDelay", &T::startDelay)
        .Field("duration", &T::duration)
        .Field("targetTimeScale", &T::targetTimeScale)
        .Field("tweenStyle", &T::tweenStyle)
        .Field("curveStyle", &T::curveStyle)
        .Field("EaseType", &T::EaseType)
        .Field("fromValue", &T::fromValue)
        .Field("toValue", &T::toValue)
        .Field("curveList", &T::curveList)
        .Method("PlayFromStart", &T::PlayFromStart)
        .Method("PlayReverseFromEnd", &T::PlayReverseFromEnd);
}

void KrellTweenBase::OnFirstRun() {
    if (!targetTransform) targetTransform = Owner();
    // Comes before the length check, so values that this hook fills in are checked too.
    PreStart();
    // If either list is too short, both are replaced by zeros: with curveCount 3, two from values
    // and three to values lose all five.
    if (std::min(std::ssize(fromValue), std::ssize(toValue)) < curveCount) {
        fromValue.assign(curveCount, 0);
        toValue.assign(curveCount, 0);
    }
    Init();
    if (autoPlay) isTweenerPlaying = true;
}

void KrellTweenBase::OnFrame() { UpdateCurrentValue(); }

void KrellTweenBase::Init() {
    accumulatedTime = 0;
    currentValue.clear();
    diffValue.clear();
    for (int i = 0; i < curveCount; ++i) {
        // Both ends shift by the same amount, so the difference stays: 0 to 5 with a start of 10
        // becomes 10 to 15. The lists themselves change because GetCurrentValue reads them.
        if (useRelativeValueBasedOnStartingValue && i < std::ssize(startingValue)) {
            fromValue.at(i) += startingValue[i];
            toValue.at(i) += startingValue[i];
        }
        currentValue.push_back(fromValue.at(i));
        diffValue.push_back(toValue.at(i) - fromValue.at(i));
    }
    // A long enough list is kept as it is; a shorter one is replaced whole, and only then may the
    // curves be randomised.
    if (std::ssize(curveList) >= curveCount) return;
    curveList.assign(curveCount, GenerateAnimationCurve(curveStyle));
    if (generateRandomCurveBasedOnFromAndTo) RandomizeAnimationCurve(kRandomSlices, {}, false);
}

Self KrellTweenBase::Init(std::vector<float> from, std::vector<float> to, float seconds,
                          float delay, bool autoStart, Engine::Action onEnd, bool destroyComponent,
                          bool destroyObject) {
    // Fails before any field changes. The result is null, so a caller must check it before
    // chaining.
    if (from.size() != to.size()) {
        Engine::Log::Error(
            "Invalid initialization, from value and to value have different dimensions");
        return nullptr;
    }
    curveCount = static_cast<int>(from.size());
    fromValue = std::move(from);
    toValue = std::move(to);
    duration = std::max(seconds, kMinDuration);
    startDelay = delay;
    autoDestroyComponent = destroyComponent;
    autoDestroyObject = destroyObject;
    SetEndAction(std::move(onEnd));
    // Needs curveCount and both lists from above, and also sets the clock back to 0.
    Init();
    // Only switches on: passing false does not stop a tween that is already playing.
    if (autoStart) isTweenerPlaying = true;
    return this;
}

Self KrellTweenBase::CopyToTweener(Self target) {
    // Copied before Init, which keeps a curve list that is long enough.
    for (int i = 0; i < curveCount; ++i) target->SetCurve(curveList.at(i).Keys(), i);
    // The target starts at once, but the method returns this tween and not the target.
    target->Init(fromValue, toValue, duration, startDelay, true);
    return this;
}

Self KrellTweenBase::SetTweenerStyle(TweenStyle style) {
    tweenStyle = style;
    return this;
}

Self KrellTweenBase::SetCurveStyle(CurveStyle style) {
    curveStyle = style;
    // With random curves only the style is stored, and the curves stay.
    if (!generateRandomCurveBasedOnFromAndTo) SetCurve(GenerateAnimationCurve(style).Keys());
    return this;
}

Self KrellTweenBase::SetCurve(const Keys& keys) {
    for (int i = 0; i < curveCount; ++i) SetCurve(keys, i);
    return this;
}

Self KrellTweenBase::SetCurve(const Keys& keys, int curveIndex) {
    if (HasCurve(curveIndex)) curveList[curveIndex] = Curve(keys);
    return this;
}

Self KrellTweenBase::UpdateAnimationCurve(int curveIndex, CurveStyle style) {
    return SetCurve(GenerateAnimationCurve(style).Keys(), curveIndex);
}

Self KrellTweenBase::RandomizeAnimationCurve(int steps, const std::vector<float>& multipliers,
                                             bool isLine) {
    for (int i = 0; i < curveCount; ++i) {
        // Curves beyond the multipliers use 1: {2} with three curves gives 2, 1, 1.
        RandomizeAnimationCurve(i, steps, i < std::ssize(multipliers) ? multipliers[i] : 1, isLine);
    }
    return this;
}

Self KrellTweenBase::RandomizeAnimationCurve(int curveIndex, int steps, float multiplier,
                                             bool isLine) {
    if (HasCurve(curveIndex)) GenerateRandomCurve(curveList[curveIndex], multiplier, steps, isLine);
    return this;
}

Self KrellTweenBase::SetEndAction(Engine::Action action) {
    // An empty action therefore just removes the listeners.
    endAction.Clear();
    return AddEndAction(std::move(action));
}

Self KrellTweenBase::AddEndAction(Engine::Action action) {
    if (action) endAction.Add(std::move(action));
    return this;
}

Self KrellTweenBase::Play(float startingPercentage) {
    // Jumps over the delay, since the percentage point counts from startDelay: delay 1, duration 4
    // and 0.5 put the clock at 3.
    return PlayWithDelay()->SetToPercentagePoint(Engine::Clamp01(startingPercentage));
}

Self KrellTweenBase::PlayReverse(float startingPercentage) {
    Play(startingPercentage);
    // Has to follow Play, which clears the flag through PlayWithDelay.
    isPlayingReverse = true;
    return this;
}

Self KrellTweenBase::PlayWithDelay() {
    isPlayingReverse = false;
    return ResetTweener()->ResumeTweener();
}

Self KrellTweenBase::PauseTweener() {
    isTweenerPlaying = false;
    return this;
}

Self KrellTweenBase::ResumeTweener() {
    isTweenerPlaying = true;
    return this;
}

Self KrellTweenBase::BurstTweenBasedOnFrames(int framesNum) {
    // Lets a paused tween advance for this many updates.
    burstFrameCount = framesNum;
    return this;
}

Self KrellTweenBase::BurstTweenBasedOnTime(float time) {
    burstTime = time;
    return this;
}

Self KrellTweenBase::ResetTweener() {
    accumulatedTime = 0;
    return this;
}

Self KrellTweenBase::SetToPercentagePoint(float percent) {
    // Not clamped here; Play clamps before it calls.
    accumulatedTime = startDelay + duration * percent;
    return this;
}

void KrellTweenBase::UpdateCurrentValue() {
    // A burst, by frames or by time, keeps a paused tween moving until it is used up.
    if (!isTweenerPlaying && burstFrameCount < 1 && burstTime <= 0) return;
    // Remembered because the hooks and the clock may clear the flag during this update.
    const bool wasPlaying = isTweenerPlaying;
    const float step = Engine::Time::Delta();
    burstFrameCount = std::max(0, burstFrameCount - 1);
    burstTime = std::max(0.0f, burstTime - step);

    PreCurrentValueCalculation();
    const bool hasEnded = AdvanceClock(step);
    if (hasEnded) isTweenerPlaying = false;
    // Rounding must not leave a finished run a hair short of its end.
    currentPercentage = accumulatedTime >= startDelay + duration
                            ? 1
                            : Engine::Clamp01((accumulatedTime - startDelay) / duration);
    for (int i = 0; i < curveCount; ++i) currentValue.at(i) = GetCurrentValue(i);
    PostCurrentValueCalculation();
    // Goes on to the ending only if the tween stopped during this update or its run ended. A burst
    // on a paused tween that stays short of the end thus calls no listeners.
    if (isTweenerPlaying || !(wasPlaying || hasEnded)) return;

    // Clears what is left of a burst, which would otherwise move the finished tween again.
    burstFrameCount = 0;
    burstTime = 0;
    const Engine::Event<> listeners = endAction; // One of them may replace the list.
    listeners();
    // Comes after the listeners, so they run before destruction is requested. The object takes
    // precedence over the component.
    if (autoDestroyObject) {
        Engine::Destroy(Owner());
    } else if (autoDestroyComponent) {
        Engine::Destroy(this);
    }
}

// Moves the clock by one step and tells whether the run has ended. A forward Loop and a PingPong
// never end by themselves.
bool KrellTweenBase::AdvanceClock(float step) {
    // Below startDelay the tween is either still waiting or has come back to its start in reverse.
    // Once and Loop then end with the clock at startDelay, which gives 0 percent; PingPong turns
    // forward and passes through the rest of the delay.
    if (accumulatedTime < startDelay) {
        const bool isOver =
            std::exchange(isPlayingReverse, false) && tweenStyle != TweenStyle::PingPong;
        accumulatedTime = isOver ? startDelay : accumulatedTime + step;
        return isOver;
    }
    accumulatedTime += isPlayingReverse ? -step : step;
    // On the way back the clock may still be past the end, and must not turn round again.
    if (isPlayingReverse || accumulatedTime < startDelay + duration) return false;
    switch (tweenStyle) {
    case TweenStyle::Once: accumulatedTime = startDelay + duration; break;
    // Keeps the excess and skips the delay on repeats: with delay 1 and duration 2, a clock at 3.1
    // goes to 1.1.
    case TweenStyle::Loop: accumulatedTime -= duration; break;
    // The clock stays past the end for this update, which shows as 1, and runs back from there.
    case TweenStyle::PingPong: isPlayingReverse = true; break;
    }
    return tweenStyle == TweenStyle::Once;
}

float KrellTweenBase::GetCurrentValue(int index) const {
    const float from = fromValue.at(index);
    // An ease with a formula leaves the curves unread.
    if (!HasFormula(EaseType))
        return GetValueBasedOnAnimationCurve(curveList.at(index), diffValue.at(index), from);
    return from + (toValue.at(index) - from) * EaseFraction(EaseType, currentPercentage);
}

float KrellTweenBase::GetValueBasedOnAnimationCurve(const Curve& curve, float diff,
                                                    float from) const {
    // A curve value of 0.4 with a difference of 5 from 10 gives 12.
    return EvaluateWithZeroAndOneBound(curve, currentPercentage) * diff + from;
}

float KrellTweenBase::EvaluateWithZeroAndOneBound(const Curve& curve, float percentage) {
    return curve.Evaluate(Engine::Clamp01(percentage));
}

Curve KrellTweenBase::GenerateAnimationCurve(CurveStyle style) const {
    switch (style) {
    case CurveStyle::Normal: return Span(1, 1);
    case CurveStyle::EasyStart: return Span(0, 2);
    case CurveStyle::EasyEnd: return Span(2, 0);
    case CurveStyle::HardStartHardEnd: return Span(2, 2);
    case CurveStyle::BounceEnd4:
        // Arrives at a quarter of the time, then drops back to 0.5, 0.75 and 0.875 with a return
        // to 1 after each.
        return Steps(
            {{0.25, 1}, {0.375, 0.5}, {0.5, 1}, {0.625, 0.75}, {0.75, 1}, {0.875, 0.875}, {1, 1}});
    case CurveStyle::BounceEnd2: return Steps({{0.5, 1}, {0.75, 0.5}, {1, 1}});
    // EasyStartEasyEnd lands here and is flat at both ends, as is any unlisted value.
    default: return Span(0, 0);
    }
}

void KrellTweenBase::GenerateRandomCurve(Curve& curve, float multiplier, int slices, bool isLine) {
    curve = {};
    // Includes the last slice: 4 slices put keys at 0, 0.25, 0.5, 0.75 and 1.
    for (int k = 0; k <= slices; ++k) {
        // A line starts at exactly 0, but its last key is as random as the others.
        const bool isPinned = k == 0 && isLine && slices > 0;
        // The case for k == 0 avoids dividing 0 by 0 when there are no slices; the curve then has
        // a single random key.
        curve.AddKey(k == 0 ? 0 : static_cast<float>(k) / static_cast<float>(slices),
                     isPinned ? 0 : Engine::Random::Value() * multiplier);
    }
}

} // namespace Krell::Tween
