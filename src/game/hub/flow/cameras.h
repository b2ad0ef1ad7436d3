/// The hub's cameras.
#pragma once

#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

/// Opens its camera's view as the screen gets taller, so that about the same width is seen.
class CameraResizeController : public Engine::Component {
public:
    static inline float referenceFOV = 37;
    static inline float referenceOrthographicSize = 2.06f;
    static inline float referenceCameraAspect = 4.0f / 3; ///< Height over width.

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Ref<Engine::Camera> targetCamera;
    float currentAspect = referenceCameraAspect;
};

/// Marks the pool's camera. There may be no `instance` until the title has been left.
class MainCameraController : public HubComponent<MainCameraController> {};

/// On such a screen the buttons move down.
bool IsTallScreen();

} // namespace Vodevez3::MainScene
