/*
 * Feeds touches and keys by hand and checks the state that the following frames report, from a tap
 * spread over frames to input that must change nothing.
 */
#include "engine/input/input.h"

#include "support/pointer.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;

TEST(Input, ATapQuickerThanAFrameIsSeenWhole) {
    Input::FeedPointerDown({10, 20});
    Input::FeedPointerMove({12, 20});
    Input::FeedPointerUp({15, 20});
    Input::FeedKeyDown(Key::Escape);
    Input::FeedKeyUp(Key::Escape);

    // All five events are fed before a frame runs, yet a press and its release do not share one:
    // the pointer goes down in the first frame and up in the second, along with the key's press,
    // and the key's release waits for the third.
    RunFrames(1);
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames(1);
    EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
    ASSERT_EQ(Input::TouchCount(), 1);
    // The move to 12 and the release at 15 count as one step: 15 - 10 = 5.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::KeyUp(Key::Escape) && !Input::KeyDown(Key::Escape));
}

TEST(Input, ThePointerStaysWithTheFirstFinger) {
    Press({10, 10}, 7);
    Press({90, 90}, 8);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_FALSE(Input::PointerDown());
    Release({90, 90}, 8);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST(Input, KeyRepeatsAndStrayReleasesAreIgnored) {
    Input::FeedKeyDown(Key::L);
    RunFrames(1);
    Input::FeedKeyDown(Key::L);
    Release({5, 5});
    EXPECT_TRUE(Input::KeyHeld(Key::L) && !Input::KeyDown(Key::L));
    EXPECT_FALSE(Input::PointerUp());
}

} // namespace
} // namespace Engine
