/// Lists the engine's components and hooks its systems into the frame loop.
#pragma once

namespace Engine {

void RegisterEngine();

} // namespace Engine
