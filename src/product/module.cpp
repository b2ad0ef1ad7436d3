#include "product/module.h"

#include "engine/reflect/registry.h"
#include "framework/audio/game/zan_audio.h"

namespace Zandrel::Product {

void RegisterProduct() {
    Engine::Module& module = Engine::Registry::OpenModule("pello");
    module.Add<ZanAudio>();
}

} // namespace Zandrel::Product
