/// Fire-and-forget motion from code:
///
///     Tweens::Scale(button, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Menu::Open});
///
/// A tween starts by itself, reads its start value when its delay is over, and ends with its
/// target.
#pragma once

#include "engine/animation/curve.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopKind { Restart, Yoyo };
void Describe(TypeBuilder<LoopKind>& type);

/// Names a group of tweens: a number, or an object such as the component that made them.
struct TweenTag {
    TweenTag() = default;
    TweenTag(int tagNumber) : number(tagNumber) {}
    TweenTag(const Object* tagObject) : object(tagObject ? tagObject->Life() : Lifetime()) {}
    template <class T>
    TweenTag(const Ref<T>& tagObject) : object(tagObject.Life()) {}

    std::optional<int> number;
    Lifetime object;
};

/// A handle. On one that is empty, killed or over, every operation does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> tweenState) : state(std::move(tweenState)) {}

    /// The default is `OutQuad`; for a sequence, `Linear`.
    Tween SetEase(Ease ease) const;
    /// The curve's span, from time 0 to its last key, is stretched over the tween.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes: there and back again is two.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Runs on even when game time is stopped.
    Tween SetUnscaled() const;
    /// A tween that is tagged with an object also ends with that object.
    Tween SetTag(TweenTag tag) const;
    /// Stays alive after its end, so that it can be restarted.
    Tween SetReusable() const;

    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    // For sequences. A tween that is put in one is driven by it, and no longer by its own handle.
    Tween Append(const Tween& child) const;
    Tween Insert(float atSeconds, const Tween& child) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;

    void Play() const;
    void Pause() const;
    /// Jumps back to the start values and plays.
    void Restart() const;
    /// Jumps to the end values and calls back, inside this call. An endless tween goes on.
    void Complete() const;
    /// Stops where it is, without calling back.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

namespace Tweens {

/// Is given the eased progress, which some eases take beyond 0..1.
using Driver = std::function<void(float)>;

/// The general form. `begin` runs once, when the delay is over, and answers what drives the target.
/// Neither outlives `target`, so both may capture it. With a null target, nothing ends them early.
Tween Drive(Ref<Object> target, float seconds, std::function<Driver()> begin);

/// `glm::mix`, for colours too, and exactly `to` at 1.
template <class T>
T Mix(const T& from, const T& to, float t) {
    if constexpr (std::is_same_v<T, Color>) {
        return Color::FromVec4(Mix(from.ToVec4(), to.ToVec4(), t));
    } else {
        return t == 1 ? to : from + (to - from) * t;
    }
}

/// From what `get` answers to `to`; a float, vector or colour.
template <class Getter, class Setter>
Tween To(Ref<Object> target, Getter get, Setter set,
         std::remove_cvref_t<std::invoke_result_t<Getter>> to, float seconds) {
    return Drive(target, seconds, [=]() -> Driver {
        return [set, to, from = get()](float t) { set(Mix(from, to, t)); };
    });
}

Tween Float(Ref<Object> target, float from, float to, float seconds,
            std::function<void(float)> set);

/// An empty timeline for other tweens.
Tween Sequence();

/// Kills the tweens with that tag, and those whose target is that object.
void Kill(TweenTag tag);
void KillAll();

/// Adds the system that steps all tweens.
void Install();

} // namespace Tweens

} // namespace Engine
