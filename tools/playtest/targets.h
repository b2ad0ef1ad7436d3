/// Finds where on the screen a finger really reaches a thing. A target is "X,Y" (fractions of the
/// screen from the lower left), an object's name or path, or "Class.field" of a live component.
/// Both functions throw when no point reaches it.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace Playtest {

/// A point well inside what shows of the target.
Engine::Vec2 PointOn(const std::string& target);

/// A line that goes to and fro over all that shows of the target.
std::vector<Engine::Vec2> ScribbleOver(const std::string& target);

} // namespace Playtest
