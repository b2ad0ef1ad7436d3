/*
 * Gives the tests the same modules that the application registers.
 */
#include "app/modules.h"
#include "support/world.h"

void Testing::RegisterModules() { App::RegisterModules(); }
