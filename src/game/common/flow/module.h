#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::Common {

/// Navigation, the tour, statistics, and the game's own analytics and localisation.
void RegisterFlow(Engine::Module& module);

} // namespace Vodevez3::Common
