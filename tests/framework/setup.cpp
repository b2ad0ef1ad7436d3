/*
 * Registers the engine for the tests first, then the framework.
 */
#include "engine/module.h"
#include "framework/module.h"
#include "support/world.h"

void Testing::RegisterModules() {
    Engine::RegisterEngine();
    Zandrel::Orvo::RegisterFramework();
}
