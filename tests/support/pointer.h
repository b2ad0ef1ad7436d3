/// Touches, fed in as the window would. Each step runs one frame.
#pragma once

#include "engine/core/math.h"

namespace Testing {

void Press(Engine::Vec2 position, int finger = 0);
void Slide(Engine::Vec2 position, int finger = 0);
void Release(Engine::Vec2 position, int finger = 0);
void Tap(Engine::Vec2 position);
/// Press, slide and release.
void Drag(Engine::Vec2 from, Engine::Vec2 to);

} // namespace Testing
