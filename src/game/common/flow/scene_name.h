/// The hub and the four activities, by the names that their scenes are loaded under.
#pragma once

#include "engine/reflect/type.h"

namespace Vodevez3::Common {

/// The stored statistics count the activities in another order: see `GlobalGameState`.
enum class SceneName {
    喂食场景,   ///< Feeding.
    换装场景,   ///< Dress-up.
    种花场景,   ///< Planting.
    魔法实验室, ///< The magic lab.
    主场景,     ///< The hub.
    None
};
void Describe(Engine::TypeBuilder<SceneName>& type);

} // namespace Vodevez3::Common
