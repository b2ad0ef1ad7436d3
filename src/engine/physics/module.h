#pragma once

namespace Engine {

struct Module;

void RegisterPhysics(Module& module);

} // namespace Engine
