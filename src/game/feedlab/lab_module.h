/// The classes of the magic lab, and of the older one that no shipped scene uses.
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::MagicLabScene {

void RegisterMagicLab(Engine::Module& module);

} // namespace Vodevez3::MagicLabScene
