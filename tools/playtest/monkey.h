/// A toddler at the screen: random taps, double taps, drags, babble, pauses and back keys.
#pragma once

#include "engine/core/random.h"
#include "session.h"

namespace Playtest {

/// Whatever it presses, the game does not quit.
void PlayAtRandom(Session& session, Engine::RandomStream& random, float seconds);

} // namespace Playtest
