/// Lists the planting scene's classes.
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::FlowerScene {

void RegisterPlanting(Engine::Module& module);

} // namespace Vodevez3::FlowerScene
