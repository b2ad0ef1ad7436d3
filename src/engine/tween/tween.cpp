/*
 * Keeps the running tweens and advances them once per frame. The list owns the states and handles
 * refer to them weakly; a sequence takes over ownership of the tweens put in it and moves their
 * clocks itself. StepTweens passes the new time to Seek, which starts the tween if needed and
 * calls back, while ShowAt finds the pass and Show applies the ease to the driver or the children.
 * Killing sets a flag, and the state leaves the list at the end of a step.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

#include <cmath>
#include <limits>

namespace Engine {

struct TweenState {
    struct Child {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    // The delay counts once, before the first pass: a delay of 0.5 and three passes of 2 seconds
    // end at 6.5.
    double End() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + static_cast<double>(duration) * loops;
    }

    // An Id of 0 means that no object was named, which must not count as one that has died. A
    // sequence ends as soon as one of its children does.
    bool IsAlive() const {
        const auto isGone = [](const Lifetime& life) { return life.Id() != 0 && !life.IsAlive(); };
        return !isKilled && !isGone(target) && !isGone(tag.object) &&
               std::ranges::all_of(children, [](const Child& c) { return c.tween->IsAlive(); });
    }

    /// Moves the clock, which includes the delay, in either direction, and shows the result.
    void Seek(double time) {
        time = std::min(time, End());
        // Before the first start, time within the delay only moves the clock. After a restart the
        // tween has started already, so it shows its start values during the delay.
        if (time < delay && !hasStarted) {
            clock = time;
            return;
        }
        const bool isAtEnd = time >= End();
        // Stays quiet when the tween rests at the same end as before, so a sequence can seek its
        // finished or waiting children on every step without repeating their callbacks.
        const bool isUnmoved = isAtEnd ? isComplete : time <= delay && clock <= delay;
        clock = time;
        // The completion test matters for a tween of zero length: with a delay of 1 its clock
        // stands at 1 when complete, and going back to 0 would otherwise look like no move at all.
        if (hasStarted && isUnmoved && isAtEnd == isComplete) return;
        isComplete = isAtEnd;

        // Runs once in the tween's life, so a restart goes back to the first start value and does
        // not call onStart again.
        if (!std::exchange(hasStarted, true)) {
            if (begin) drive = begin();
            onStart();
        }
        ShowAt(std::max(0.0, time - delay));
        if (IsAlive()) onUpdate();
        // The driver or onUpdate may have killed the tween or its target, so life is checked again
        // before completion is reported.
        if (!isComplete || !IsAlive()) return;
        // Set before the callback, so that inside onComplete the handle already counts as over. A
        // child in a sequence is spared, since the sequence may seek it again.
        if (isOnItsOwn && !isReusable) isKilled = true;
        onComplete();
    }

    void ShowAt(double elapsed) {
        const double passes = duration > 0 ? elapsed / duration : 0;
        // The end needs its own case: three passes of 2 seconds end at 6 / 2 = 3, which would read
        // as the start of a fourth pass.
        const int newPass = isComplete ? loops - 1 : static_cast<int>(passes);
        const auto fraction = isComplete ? 1.0f : static_cast<float>(passes - newPass);
        // A sequence's children must see the end of a pass before the next one begins.
        if (newPass > pass && !children.empty()) {
            // pass still holds the old number here, so a Yoyo shows the end of the pass that is
            // closing.
            Show(1);
            if (loopKind == LoopKind::Restart) Show(0);
        }
        pass = newPass;
        Show(fraction);
    }

    void Show(float fraction) {
        if (!IsAlive()) return;
        // Odd passes run backwards, so a Yoyo of two passes ends at the start values.
        if (loopKind == LoopKind::Yoyo && pass % 2 == 1) fraction = 1 - fraction;
        const float eased = curve.Keys().empty()
                                ? ApplyEase(ease, fraction)
                                : curve.Evaluate(fraction * curve.Keys().back().time);
        if (drive) drive(eased);

        // Children that share a target undo one another's work only in reverse order.
        const bool isBackwards = eased < std::exchange(shown, eased);
        for (std::size_t i = 0; i < children.size() && IsAlive(); ++i) {
            // The copy shares ownership, so the child outlives its Seek even if a callback changes
            // the list.
            const Child child = children[isBackwards ? children.size() - 1 - i : i];
            // Turns the sequence's time into the child's, negative before its turn: at 3 seconds,
            // a child placed at 2 is sought to 1. At the full fraction the child goes to its exact
            // end, so that rounding cannot leave it unfinished.
            child.tween->Seek(fraction == 1 ? child.tween->End() : eased * duration - child.at);
        }
    }

    Lifetime target;
    TweenTag tag;
    std::function<Tweens::Driver()> begin;
    Tweens::Driver drive;
    std::vector<Child> children; ///< In order of time.
    Action onStart, onUpdate, onComplete;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool isUnscaled = false;
    bool isReusable = false;
    bool isOnItsOwn = true;

    double clock = 0;
    int pass = 0;
    float shown = 0;
    bool hasStarted = false;
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> running;

/// A tween that throws would do so on every frame, so it is ended.
void SeekOrKill(TweenState& tween, double time) {
    if (!Guard([&] { tween.Seek(time); }, "tween")) tween.isKilled = true;
}

// Works by index, because a callback may add a tween and so move the list's storage. The states
// lie on the heap and stay put, and removal waits until the loop is over.
void StepTweens() {
    // Those that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (!tween.isOnItsOwn || tween.isPaused || tween.isComplete || !tween.IsAlive()) continue;
        const float step = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        SeekOrKill(tween, tween.clock + step);
    }
    std::erase_if(running,
                  [](const auto& tween) { return !tween->isOnItsOwn || !tween->IsAlive(); });
}

} // namespace

void Describe(TypeBuilder<LoopKind>& type) {
    type.Enumerator("Restart", LoopKind::Restart).Enumerator("Yoyo", LoopKind::Yoyo);
}

// Holds the state for the length of the change. Tweens inside a sequence are refused as well as
// dead ones, so they must be set up before they are inserted.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock(); tween && tween->isOnItsOwn && tween->IsAlive())
        change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) {
        tween.ease = ease;
        // Show prefers a curve that has keys, so an old one must go for the ease to count.
        tween.curve = {};
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return With([&](TweenState& tween) {
        // Zero passes become one, and a negative count repeats without end.
        tween.loops = count == 0 ? 1 : count;
        tween.loopKind = kind;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween Tween::SetTag(TweenTag tag) const {
    return With([&](TweenState& tween) { tween.tag = tag; });
}

Tween Tween::SetReusable() const {
    return With([](TweenState& tween) { tween.isReusable = true; });
}

Tween Tween::OnStart(Action callback) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& child) const {
    return With([&](TweenState& sequence) { Insert(sequence.duration, child); });
}

// The child's End, with its delay and loops, is read here and lengthens the sequence: a child with
// delay 0.2 and duration 1 placed at 0.5 makes it last at least 1.7 seconds. The exception comes
// before any change, so a refused child goes on by itself.
Tween Tween::Insert(float atSeconds, const Tween& child) const {
    return With([&](TweenState& sequence) {
        child.With([&](TweenState& tween) {
            if (sequence.begin || &tween == &sequence || tween.loops < 0) {
                throw ArgumentError("only a sequence takes other tweens, and only ones that end");
            }
            tween.isOnItsOwn = false;
            auto& children = sequence.children;
            // upper_bound puts a child after others with the same time, so equal times keep their
            // order of insertion.
            children.insert(
                std::ranges::upper_bound(children, atSeconds, {}, &TweenState::Child::at),
                {atSeconds, child.state.lock()});
            sequence.duration =
                std::max(sequence.duration, atSeconds + static_cast<float>(tween.End()));
        });
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) { sequence.duration += seconds; });
}

Tween Tween::PrependInterval(float seconds) const {
    return With([&](TweenState& sequence) {
        sequence.duration += seconds;
        // All children shift by the same amount, so the list stays sorted.
        for (auto& child : sequence.children) child.at += seconds;
    });
}

void Tween::Play() const {
    With([](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Restart() const {
    With([](TweenState& tween) {
        tween.isPaused = false;
        // A clock at 0 is left alone, since seeking there could start a tween before its first
        // step.
        if (tween.clock > 0) SeekOrKill(tween, 0);
    });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // An endless tween has an infinite end, which cannot be sought.
        if (tween.loops >= 0) SeekOrKill(tween, tween.End());
    });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.isKilled = true; });
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive() && !tween->isPaused && !tween->isComplete;
}

Tween Tweens::Drive(Ref<Object> target, float seconds, std::function<Driver()> begin) {
    // The first step comes with the next run of StepTweens; begin is not called here, which leaves
    // time to chain settings.
    const auto& tween = running.emplace_back(std::make_shared<TweenState>());
    tween->target = target.Life();
    tween->duration = std::max(0.0f, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Tweens::Float(Ref<Object> target, float from, float to, float seconds,
                    std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

// Without begin it counts as a sequence for Insert. Linear keeps its clock even; another ease
// would bend the time of all its children.
Tween Tweens::Sequence() { return Drive(nullptr, 0, nullptr).SetEase(Ease::Linear); }

void Tweens::Kill(TweenTag tag) {
    const std::uint64_t object = tag.object.Id();
    for (const auto& tween : running) {
        const bool hasNumber = tag.number && tween->tag.number == tag.number;
        // Tweens without a target or tag object have Id 0, so a tag without an object must not be
        // compared by Id.
        const bool hasObject =
            object != 0 && (tween->tag.object.Id() == object || tween->target.Id() == object);
        if (hasNumber || hasObject) tween->isKilled = true;
    }
}

void Tweens::KillAll() {
    // Only flags them, because a callback may call this while StepTweens is walking the list.
    for (const auto& tween : running) tween->isKilled = true;
}

void Tweens::Install() {
    World::AddSystem(Phase::Tweens, StepTweens);
    // Frees the states together with whatever their callbacks captured.
    World::AddSystem(Phase::Shutdown, [] { running.clear(); });
}

} // namespace Engine
