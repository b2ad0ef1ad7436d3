/*
 * Exercises subscribing to keys and sending to the subscribers. Many handlers append a letter to
 * one shared string, so the text returned by the fixture's Send shows who was called, how often
 * and in what order. Later tests change subscriptions, send again or throw from inside a handler,
 * where the outcome depends on what the bus has already removed at that point.
 */
#include "framework/events/notifier.h"

#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using Engine::Unowned;

struct Listener : Engine::Object {
    void Count() { ++calls; }
    void Keep(const Notifier::Args& args) { last = args; }

    int calls = 0;
    Notifier::Args last;
};

class NotifierTest : public testing::Test {
protected:
    Notifier::Handler Says(
        char letter, std::function<void()> then = [] {}) {
        // The letter is noted before the extra action runs, so it is there even when that action
        // throws.
        return Unowned([this, letter, then] {
            heard += letter;
            then();
        });
    }

    std::string Send() {
        bus.Send("key");
        // A throwing handler skips this line, and the letters heard so far stay for the next call.
        return std::exchange(heard, "");
    }

    Notifier bus;
    std::string heard;
    Listener listener;
};

TEST_F(NotifierTest, CallsNewestFirstAndOneShotsOnce) {
    const Notifier::Handler a = Says('a');
    bus.Watch("key", a);
    bus.Watch("key", Says('b'), true);
    bus.Watch("key", Says('c'));
    bus.Watch("other", Says('x'));
    EXPECT_EQ(Send(), "cba");

    bus.Watch("key", a, true); // The same handler keeps its place.
    // Watching a again made it a one-shot without moving it or adding a second call: "ca", not
    // "ac", and then just "c".
    EXPECT_EQ(Send(), "ca");
    EXPECT_EQ(Send(), "c");
    bus.Purge();
    EXPECT_EQ(Send(), "");
}

TEST_F(NotifierTest, EqualHandlersAddUpAndLeaveTogether) {
    Listener other;
    bus.Watch("key", {&listener, &Listener::Count});
    bus.Watch("key", {&listener, &Listener::Count});
    bus.Watch("key", {&other, &Listener::Count});
    Send();
    // One removal takes away both equal subscriptions, so listener stays at 2 while other goes
    // from 1 to 2.
    bus.Unwatch("key", {&listener, &Listener::Count});
    Send();
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(other.calls, 2);
}

TEST_F(NotifierTest, HandsOverKeySenderAndData) {
    bus.Watch("key", {&listener, &Listener::Keep});
    bus.Send("key", "hat", 3);
    EXPECT_EQ(listener.last.key, "key");
    EXPECT_EQ(listener.last.SenderText(), "hat");
    EXPECT_EQ(listener.last.data.As<int>(), 3);

    bus.Send("key", &listener);
    EXPECT_EQ(listener.last.sender.AsObject(), &listener);
    EXPECT_EQ(listener.last.SenderText(), "");
}

TEST_F(NotifierTest, HandlerMayChangeSubscriptionsDuringSend) {
    const Notifier::Handler a = Says('a');
    auto doomed = std::make_unique<Listener>();
    bus.Watch("key", a);
    const Notifier::Handler orphan(doomed.get(), [this] { heard += '!'; });
    bus.Watch("key", orphan);
    bus.Watch("key", Says('b'));
    const auto rearrange = [&] {
        bus.Unwatch("key", a);
        doomed.reset();
        bus.Watch("key", Says('d'));
    };
    bus.Watch("key", Says('c', rearrange), true);
    // c runs first and changes the list. The removed a and the orphan, whose owner is destroyed,
    // are passed over within the same send, while the new d waits for the next one.
    EXPECT_EQ(Send(), "cb");
    EXPECT_EQ(Send(), "db");
    EXPECT_NO_THROW(bus.Unwatch("key", orphan));
}

TEST_F(NotifierTest, OneShotThatSendsAgainIsNotCalledTwice) {
    bus.Watch("key", Says('a'), true);
    bus.Watch("key", Says('b'));
    bus.Watch("key", Says('c', [&] { bus.Send("key"); }), true);
    // c is spent before its handler runs; otherwise the inner send would call it without end. The
    // inner send adds "ba", and the outer one goes on with b but not with a, which is spent by
    // then: "c", "ba", "b".
    EXPECT_EQ(Send(), "cbab");
    EXPECT_EQ(Send(), "b");
}

TEST_F(NotifierTest, ErrorsReachTheCaller) {
    EXPECT_THROW(bus.Watch("", Says('a')), Engine::ArgumentError);
    EXPECT_THROW(bus.Unwatch("key", nullptr), Engine::ArgumentError);
    EXPECT_THROW(bus.Send(""), Engine::ArgumentError);

    int failures = 1;
    const auto failOnce = [&] {
        if (failures-- > 0) throw Engine::Error("broken");
    };
    bus.Watch("key", Says('a'));
    bus.Watch("key", Says('b', failOnce), true);
    EXPECT_THROW(Send(), Engine::Error);
    // The failed send stopped at b, leaving its letter behind, and a one-shot that throws stays
    // subscribed. This send adds "ba" to that "b".
    EXPECT_EQ(Send(), "bba");
}

} // namespace
} // namespace Zandrel::Orvo
