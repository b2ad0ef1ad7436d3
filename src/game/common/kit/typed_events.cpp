/*
 * Keeps boxed callbacks of one type in the order of their subscription and calls them through the
 * functions in `DelegateType`. Both `Watch` and `Unwatch` find a callback by equality, and
 * `InvokeEach` does the calling for `Invoke` too.
 */
#include "game/common/kit/typed_events.h"

namespace Coilkit::Event {

using Engine::ArgumentError;
using Engine::Value;

EventBase::EventBase(DelegateType callbackType) : type(callbackType) {
    if (!type.invoker) throw ArgumentError("type t must be a delegate type!");
}

EventBase::Subscriber* EventBase::Find(const Value& d) {
    // Comes first because `equals` unboxes both values as the callback type.
    if (d.GetType() != type.boxed) return nullptr;
    const auto found = std::ranges::find_if(
        delegateSequence, [&](const Subscriber& s) { return type.equals(s.callback, d); });
    return found == delegateSequence.end() ? nullptr : &*found;
}

void EventBase::Watch(const Value& d, bool isOneTime) {
    if (d.GetType() != type.boxed)
        throw ArgumentError("type must remain the same as: " + type.boxed->fullName);
    if (Subscriber* known = Find(d)) {
        // Watching again changes just this flag, so a one-time subscriber can become a lasting one
        // and the reverse.
        known->isOneTime = isOneTime;
    } else {
        delegateSequence.push_back({d, isOneTime});
    }
}

void EventBase::Unwatch(const Value& d) {
    if (const Subscriber* known = Find(d)) {
        delegateSequence.erase(delegateSequence.begin() + (known - delegateSequence.data()));
    }
}

Value EventBase::Invoke(std::span<const Value> parameters) {
    return InvokeEach(parameters, [](const Value&) {});
}

Value EventBase::InvokeEach(std::span<const Value> parameters,
                            const ResultHandler& onEachDelegate) {
    if (!onEachDelegate) throw ArgumentError("onEachDelegate");
    // Remembers callbacks by value, since positions shift when a call edits the list. If A, called
    // before B, removes B and adds C, the pass runs A and then C.
    std::vector<Value> called;
    const auto isWaiting = [&](const Subscriber& s) {
        return std::ranges::none_of(called,
                                    [&](const Value& d) { return type.equals(s.callback, d); });
    };
    Value result;
    // Any call may change the list, so the next subscriber is looked for afresh.
    while (true) {
        std::erase_if(delegateSequence,
                      [this](const Subscriber& s) { return !type.isLive(s.callback); });
        const auto next = std::ranges::find_if(delegateSequence, isWaiting);
        if (next == delegateSequence.end()) return result;
        // Copied out before the call, which may move or erase the list entry that `next` points
        // to.
        const Value& d = called.emplace_back(next->callback);
        result = type.invoker(d, parameters);
        onEachDelegate(result);
        // Looked up again because the callback may have unsubscribed itself or changed its flag
        // while it ran.
        if (const Subscriber* subscriber = Find(d); subscriber && subscriber->isOneTime) Unwatch(d);
    }
}

} // namespace Coilkit::Event
