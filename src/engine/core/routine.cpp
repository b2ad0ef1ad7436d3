/*
 * Plays a coroutine from one wait to the next. An awaited routine that has to wait is kept in the
 * outer one's promise, and Step drives that inner one first, resuming the outer frame only once it
 * has ended. Its error is stored and rethrown at the `co_await`, where the outer routine can catch
 * it.
 */
#include "engine/core/routine.h"

#include "engine/core/error.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine old(std::exchange(frame, std::exchange(other.frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Step(const bool* isStopped) {
    if (!frame || frame.done()) return false;
    promise_type& promise = frame.promise();
    if (promise.inner) {
        try {
            if (promise.inner.Step(isStopped)) return true;
        } catch (...) {
            if (isStopped && *isStopped) throw;
            promise.error = std::current_exception();
        }
        promise.inner = {};
        if (isStopped && *isStopped) return false;
    }
    frame.resume();
    promise.RethrowError();
    return !frame.done();
}

const Wait& Routine::Waiting() const {
    if (!frame) throw NullReferenceError("an empty routine waits for nothing");
    const promise_type& promise = frame.promise();
    return promise.inner ? promise.inner.Waiting() : promise.wait;
}

void Routine::promise_type::RethrowError() {
    // Cleared before the throw, or Step would throw an error again that the routine has already
    // caught.
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {*this, wait.kind == Wait::Kind::Until && wait.condition()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine routine) {
    // A routine that ends in its first step causes no wait.
    if (routine.Step()) inner = std::move(routine);
    return {*this, !inner};
}

} // namespace Engine
