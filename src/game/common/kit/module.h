/*
 * Declares the kit's registration with `Engine::Module` only forward-declared.
 */
#pragma once

namespace Engine {
struct Module;
}

namespace Coilkit {

void RegisterKit(Engine::Module& module);

} // namespace Coilkit
