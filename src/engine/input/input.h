/// Touches and keys as the game polls them. The window feeds events in at any time; each frame
/// takes them over when it begins. Positions are screen pixels from the lower left.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

/// Letters and digits have the value of their upper-case character: `Key{'L'} == Key::L`.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27, ///< The back key.
    Space = 32,
    // clang-format off
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Left = 128,
    Right,
    Up,
    Down,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the frame before.
};

namespace Input {

/// The pointer is the mouse, or the finger that touched the screen first.
Vec2 PointerPosition();
bool PointerDown(); ///< Pressed in this frame.
bool PointerHeld();
bool PointerUp(); ///< Released in this frame.

/// Oldest first. A touch is still listed in the frame in which it ends.
std::span<const Touch> Touches();
int TouchCount();

bool KeyDown(Key key); ///< Pressed in this frame.
bool KeyHeld(Key key);
bool KeyUp(Key key); ///< Released in this frame.

/// A finger or key changes state once a frame at most: of a tap that is quicker than a frame the
/// game sees the press in one frame and the release in the next.
void FeedPointerMove(Vec2 position, int finger = 0);
void FeedPointerDown(Vec2 position, int finger = 0);
void FeedPointerUp(Vec2 position, int finger = 0);
void FeedKeyDown(Key key);
void FeedKeyUp(Key key);

/// Takes over what was fed since the last frame. For the frame loop.
void BeginFrame();

} // namespace Input
} // namespace Engine
