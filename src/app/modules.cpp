/*
 * Registers the modules by plain calls, engine first and game last, so the order of the lines is
 * the load order.
 */
#include "app/modules.h"

#include "engine/module.h"
#include "facade/module.h"
#include "framework/module.h"
#include "game/module.h"
#include "product/module.h"

namespace App {

void RegisterModules() {
    Engine::RegisterEngine();
    Zandrel::Orvo::RegisterFramework();
    Zandrel::Orvo::RegisterFacade();
    Zandrel::Product::RegisterProduct();
    Vodevez3::RegisterGame();
}

} // namespace App
