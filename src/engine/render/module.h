/// Lists the drawing components, and makes models usable as templates.
#pragma once

namespace Engine {

struct Module;

void RegisterRender(Module& module);

} // namespace Engine
