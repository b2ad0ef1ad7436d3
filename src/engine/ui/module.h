/// Lists the components of input and interface, and hooks both into the frame loop.
#pragma once

namespace Engine {

struct Module;

void RegisterInterface(Module& module);

} // namespace Engine
