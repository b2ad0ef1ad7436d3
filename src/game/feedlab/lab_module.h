/// The classes of the magic lab.
#pragma once

namespace Engine {
struct Module;
}

namespace Vodevez3::MagicLabScene {

void RegisterMagicLab(Engine::Module& module);

} // namespace Vodevez3::MagicLabScene
