#include "framework/module.h"

#include "engine/reflect/registry.h"

namespace Zandrel::Orvo {

void RegisterFramework() {
    [[maybe_unused]] Engine::Module& module = Engine::Registry::OpenModule("zan-orvo");
    [[maybe_unused]] Engine::Module& internal = Engine::Registry::OpenModule("zan-orvo-internal");
}

} // namespace Zandrel::Orvo
