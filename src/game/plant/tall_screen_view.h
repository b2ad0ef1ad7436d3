/// Pello and the pot stand side by side, so a very tall screen must not cut off their sides.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::FlowerScene {

/// Widens its camera's view on screens narrower than 9:16.
class TallScreenView : public Engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    float fieldOfView = 0; ///< As the scene gives it.
};

} // namespace Vodevez3::FlowerScene
