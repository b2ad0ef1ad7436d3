/*
 * Declares the single function that adds the hub's types to a module.
 */
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::MainScene {

void RegisterHub(Engine::Module& module);

} // namespace Vodevez3::MainScene
