/*
 * Turns a stream of pointer and key changes into a state that holds still for a frame. The Feed
 * functions only queue; BeginFrame applies changes until one would hide an earlier one from the
 * game, and leaves the rest queued. A tap whose down and up arrive together therefore shows as
 * down in one frame and up in the next.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace Engine::Input {
namespace {

struct PointerChange {
    enum class Kind { Move, Down, Up } kind;
    Vec2 position;
    int finger;
};

struct KeyChange {
    Key key;
    bool down;
};

struct State {
    std::deque<std::variant<PointerChange, KeyChange>> waiting;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    Vec2 pointerPosition{0};
    std::set<Key> heldKeys;
    std::set<Key> changedKeys;
};

State state;

Touch* FindTouch(std::optional<int> finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

/// False when the change has to wait for the next frame.
bool Apply(const PointerChange& change) {
    using Kind = PointerChange::Kind;
    Touch* touch = FindTouch(change.finger);
    // A finger that has just landed or lifted takes nothing more in this frame, not even a move,
    // so that its phase can be seen.
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) {
        return false;
    }
    if (touch) {
        // Moves within a frame add up: from 10 to 12 to 15 gives 5, and out and back gives 0,
        // which reads as Stationary.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        touch->phase = touch->delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        if (change.kind == Kind::Up) touch->phase = TouchPhase::Ended;
    } else if (change.kind == Kind::Down) {
        // The first finger down becomes the pointer. When it lifts, a second one still down does
        // not take over; the next new touch does.
        if (!state.pointerFinger) state.pointerFinger = change.finger;
        state.touches.push_back({change.finger, TouchPhase::Began, change.position});
    }
    // With no pointer finger, moves without a touch count too, such as those of a hovering mouse.
    if (!state.pointerFinger || state.pointerFinger == change.finger) {
        state.pointerPosition = change.position;
    }
    return true;
}

bool Apply(const KeyChange& change) {
    // Repeated downs of a held key are used up without marking it as changed.
    if (KeyHeld(change.key) == change.down) return true;
    if (!state.changedKeys.insert(change.key).second) return false;
    if (change.down) {
        state.heldKeys.insert(change.key);
    } else {
        state.heldKeys.erase(change.key);
    }
    return true;
}

bool PointerIn(TouchPhase phase) {
    const Touch* touch = FindTouch(state.pointerFinger);
    return touch && touch->phase == phase;
}

} // namespace

Vec2 PointerPosition() { return state.pointerPosition; }
bool PointerDown() { return PointerIn(TouchPhase::Began); }
bool PointerHeld() { return state.pointerFinger && !PointerUp(); }
bool PointerUp() { return PointerIn(TouchPhase::Ended); }

// The span views the live list, so it must not be kept past the next BeginFrame.
std::span<const Touch> Touches() { return state.touches; }
int TouchCount() { return static_cast<int>(state.touches.size()); }

bool KeyDown(Key key) { return KeyHeld(key) && state.changedKeys.contains(key); }
bool KeyHeld(Key key) { return state.heldKeys.contains(key); }
bool KeyUp(Key key) { return !KeyHeld(key) && state.changedKeys.contains(key); }

void FeedPointerMove(Vec2 position, int finger) {
    state.waiting.emplace_back(PointerChange{PointerChange::Kind::Move, position, finger});
}

void FeedPointerDown(Vec2 position, int finger) {
    state.waiting.emplace_back(PointerChange{PointerChange::Kind::Down, position, finger});
}

void FeedPointerUp(Vec2 position, int finger) {
    state.waiting.emplace_back(PointerChange{PointerChange::Kind::Up, position, finger});
}

void FeedKeyDown(Key key) { state.waiting.emplace_back(KeyChange{key, true}); }
void FeedKeyUp(Key key) { state.waiting.emplace_back(KeyChange{key, false}); }

void BeginFrame() {
    // Has to come before the ended touches are erased: PointerUp looks for one, and without the
    // reset PointerHeld would stay true.
    if (PointerUp()) state.pointerFinger.reset();
    std::erase_if(state.touches,
                  [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    state.changedKeys.clear();

    const auto apply = [](const auto& change) { return Apply(change); };
    // Stops at the first refused change, even if later ones could apply, to keep keys and pointers
    // in their order of arrival.
    while (!state.waiting.empty() && std::visit(apply, state.waiting.front())) {
        state.waiting.pop_front();
    }
}

} // namespace Engine::Input
