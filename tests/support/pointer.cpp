/*
 * Feeds one pointer event and then runs a frame, so that the game has a frame for each step before
 * the next; Tap and Drag chain these steps on finger 0.
 */
#include "support/pointer.h"

#include "engine/input/input.h"
#include "support/world.h"

namespace Testing {

using namespace Engine;

void Press(Vec2 position, int finger) {
    Input::FeedPointerDown(position, finger);
    RunFrames(1);
}

void Slide(Vec2 position, int finger) {
    Input::FeedPointerMove(position, finger);
    RunFrames(1);
}

void Release(Vec2 position, int finger) {
    Input::FeedPointerUp(position, finger);
    RunFrames(1);
}

void Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void Drag(Vec2 from, Vec2 to) {
    Press(from);
    Slide(to);
    Release(to);
}

} // namespace Testing
