/*
 * Measures the screen as height over width, both to widen a camera's view each frame and to tell
 * tall screens apart.
 */
#include "game/hub/flow/cameras.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"

namespace Vodevez3::MainScene {

using namespace Engine;

namespace {

constexpr float kTallAspect = 1.7f;

float ScreenAspect() { return Screen::Size().y / Screen::Size().x; }

} // namespace

bool IsTallScreen() { return ScreenAspect() > kTallAspect; }

void CameraResizeController::OnCreate() { targetCamera = GetComponent<Camera>(); }

void CameraResizeController::OnFrame() {
    currentAspect = ScreenAspect();
    // With the default references, an aspect of 2 gives 2 / 1.333 = 1.5, so the size 2.06 becomes
    // 3.09.
    const float growth = currentAspect / referenceCameraAspect;
    if (targetCamera->orthographic) {
        targetCamera->orthographicSize = referenceOrthographicSize * growth;
    } else {
        targetCamera->fieldOfView = referenceFOV * growth;
    }
}

} // namespace Vodevez3::MainScene
