/// Small things that the hub and the activities all need.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vodevez3::Common {

class CommonFunctions {
public:
    /// An active copy of a built-in template, out of sight above the scene for the caller to place.
    /// Null, with an error in the log, when there is none.
    static Engine::Ref<Engine::SceneObject>
    InstantiateResourceAtDefaultPosition(const std::string& resourceLocation);

    /// Throws on a text that is no decimal integer.
    static std::vector<int> ParseStringList(const std::vector<std::string>& texts);

    /// Eight digits, red to alpha, which may follow "#", "0x" or both. Throws on anything else.
    static Engine::Color HexToColor(std::string_view hexString);

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
};

} // namespace Vodevez3::Common
