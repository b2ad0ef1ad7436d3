/// Lists the classes of the configuration and of the settings store.
#pragma once

namespace Engine {
struct Module;
}

namespace Zandrel::Orvo {

void RegisterConfiguration(Engine::Module& module, Engine::Module& internal);

} // namespace Zandrel::Orvo
