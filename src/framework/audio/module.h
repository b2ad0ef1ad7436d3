/// Lists the audio classes that are found by name or by interface.
#pragma once

#include "engine/reflect/registry.h"

namespace Zandrel::Orvo {

void RegisterAudio(Engine::Module& module, Engine::Module& internal);

} // namespace Zandrel::Orvo
