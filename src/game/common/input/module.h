/*
 * Forward-declares `Engine::Module`, so that callers of `RegisterInput` need no registry header.
 */
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::Common {

void RegisterInput(Engine::Module& module);

} // namespace Vodevez3::Common
