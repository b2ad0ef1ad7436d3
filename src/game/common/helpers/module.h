/*
 * Names the module type without including its header; a reference needs no more.
 */
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::Common {

void RegisterHelpers(Engine::Module& module);

} // namespace Vodevez3::Common
