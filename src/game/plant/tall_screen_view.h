/// Pello and the pot stand side by side, so a very tall screen must not cut off their sides.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Vodevez3::FlowerScene {

/// Widens its camera's view on screens narrower than the backdrop, and on screens narrower than
/// 3:4 turns it a little sideways, so that the pair it frames stays in the middle.
class TallScreenView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TallScreenView>& type);

    /// Degrees about the camera's own up axis, reached at 9:16 and kept on narrower screens.
    float turn = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    float fieldOfView = 0;             ///< As the scene gives it.
    Engine::Quat rotation{1, 0, 0, 0}; ///< As the scene gives it.
};

} // namespace Vodevez3::FlowerScene
