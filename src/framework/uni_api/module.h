/// Lists the classes that exist for the service facade, or that it reaches besides their callers.
#pragma once

namespace Engine {
struct Module;
}

namespace Zandrel::Orvo {

void RegisterFacadeTargets(Engine::Module& module, Engine::Module& internal);

} // namespace Zandrel::Orvo
