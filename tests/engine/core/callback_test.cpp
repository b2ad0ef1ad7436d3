/*
 * Checks that a callback is equal by owner and method and goes dead with its owner, and that an
 * event finishes its round although a listener alters the list and throws.
 */
#include "support/world.h"

namespace {

using namespace Engine;

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Callback, ComparesByOwnerAndMethodAndDiesWithItsOwner) {
    auto a = std::make_unique<Counter>();
    Counter b;
    using Call = Callback<void(int)>;
    const Call add(a.get(), &Counter::Add);
    EXPECT_EQ(add, Call(a.get(), &Counter::Add));
    EXPECT_NE(add, Call(a.get(), &Counter::Subtract));
    EXPECT_NE(add, Call(&b, &Counter::Add));
    a.reset();
    const Counter newcomer; // Takes over the dead one's slot.
    EXPECT_FALSE(add);
    add(1);
}

TEST(Event, SurvivesBeingChangedOrThrownThroughWhileItIsCalled) {
    Counter early, removed, late;
    Event<int> event;
    // The throw comes after both changes: `removed`, not yet reached, must stay at 0, `early`
    // behind it still gets its 1, and `late`, added in mid-call, is left out of this round.
    event.Add(Unowned([&](int) {
        event.Remove(&removed, &Counter::Add);
        event.Add(&late, &Counter::Add);
        throw Error("spilt");
    }));
    event.Add(&removed, &Counter::Add);
    event.Add(&early, &Counter::Add);
    event(1);
    EXPECT_EQ(std::tuple(early.total, removed.total, late.total), std::tuple(1, 0, 0));
    EXPECT_THAT(Testing::TakeExceptions(), testing::ElementsAre("spilt"));
}

} // namespace
