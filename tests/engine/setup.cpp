/*
 * Defines `RegisterModules` of the `Testing` namespace so that it registers the engine.
 */
#include "engine/module.h"
#include "support/world.h"

void Testing::RegisterModules() { Engine::RegisterEngine(); }
