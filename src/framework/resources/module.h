/// Lists the classes of bundle loading that are found by name or by interface.
#pragma once

#include "engine/reflect/registry.h"

namespace Zandrel::Orvo::AssetBundleManager {

void RegisterResources(Engine::Module& module);

} // namespace Zandrel::Orvo::AssetBundleManager
