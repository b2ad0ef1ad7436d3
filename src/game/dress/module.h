/// Lists the dress-up activity's classes.
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::DressScene {

void RegisterDressScene(Engine::Module& module);

} // namespace Vodevez3::DressScene
