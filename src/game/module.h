/// Lists the game's classes in the application module.
#pragma once

namespace Vodevez3 {

void RegisterGame();

} // namespace Vodevez3
