#include "engine/module.h"

#include "engine/audio/module.h"
#include "engine/reflect/registry.h"
#include "engine/render/module.h"

namespace Engine {

void RegisterEngine() {
    Module& module = Registry::OpenModule("engine");
    RegisterRender(module);
    RegisterAudio(module);
}

} // namespace Engine
