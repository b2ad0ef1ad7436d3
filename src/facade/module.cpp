/*
 * Opens the registry's module "UniApi" when the facade is registered.
 */
#include "facade/module.h"

#include "engine/reflect/registry.h"

namespace Zandrel::Orvo {

void RegisterFacade() { Engine::Registry::OpenModule("UniApi"); }

} // namespace Zandrel::Orvo
