#include "game/module.h"

#include "engine/reflect/registry.h"

namespace Vodevez3 {

void RegisterGame() {
    [[maybe_unused]] Engine::Module& module = Engine::Registry::OpenModule("pello");
}

} // namespace Vodevez3
