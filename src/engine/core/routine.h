/// Routines: functions that play out over many frames.
///
///     Routine Pour() {
///         co_await Seconds(0.5f);
///         co_await Drip();  // Another routine, run to its end.
///     }
///
/// Take parameters by value: a reference would dangle after the first wait. For the same reason a
/// routine is never a capturing lambda.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Game time, and at least one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep, 0, {}}; }
/// Tested at once, then every frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

/// Anything that says when it is done can be awaited, as can a pointer or `Ref` to it.
template <class T>
concept Finishes = requires(T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept PointsAtFinishing = requires(T& operation) {
    { operation->IsDone() } -> std::convertible_to<bool>;
};

/// Does nothing until it is started on a component, awaited, or stepped by hand.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame); }

    /// Runs up to the next wait and answers true, or to the end and answers false. Throws what the
    /// routine throws. Once `*isStopped` is set, an inner routine's end resumes no outer one.
    bool Step(const bool* isStopped = nullptr);
    /// The wait that the last step stopped at.
    const Wait& Waiting() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    /// Goes straight on when there is nothing to wait for; passes on an inner routine's error.
    struct Awaiter {
        promise_type& promise;
        bool isReady;

        bool await_ready() const noexcept { return isReady; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const { promise.RethrowError(); }
    };

    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    void RethrowError();

    Awaiter await_transform(Wait next);
    Awaiter await_transform(Routine routine);
    /// The operand of `co_await` lives until the wait is over, so it is not copied.
    template <class T>
        requires Finishes<T>
    Awaiter await_transform(T&& operation) {
        return await_transform(Until([&operation] { return operation.IsDone(); }));
    }
    template <PointsAtFinishing T>
    Awaiter await_transform(T operation) {
        return await_transform(Until([operation] { return !operation || operation->IsDone(); }));
    }

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};

} // namespace Engine
