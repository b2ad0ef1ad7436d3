#include "engine/module.h"

#include "engine/audio/module.h"
#include "engine/reflect/registry.h"

namespace Engine {

void RegisterEngine() {
    Module& module = Registry::OpenModule("engine");
    RegisterAudio(module);
}

} // namespace Engine
