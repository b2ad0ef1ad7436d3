#include "engine/module.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterEngine() { [[maybe_unused]] Module& module = Registry::OpenModule("engine"); }

} // namespace Engine
