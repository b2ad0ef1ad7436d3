/*
 * Corrects cameras, canvases and particles for the real screen's shape. The two controllers store
 * a static factor in OnCreate, and the appliers read it in OnFirstRun, so it has to be set by
 * then. Particles need no controller and work out their own ratio.
 */
#include "game/common/helpers/screen_scaling.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/canvas.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

float FactorToFit(Vec2 resolution) {
    const Vec2 ratio = Screen::Size() / resolution;
    // The smaller ratio lets the whole design fit: 1080 x 2400 over 768 x 1024 gives 1.41 and
    // 2.34, so 1.41 is used.
    return std::min(ratio.x, ratio.y);
}

float AspectOf(Vec2 size) { return size.x / size.y; }

} // namespace

void CameraScaleToAspectController::Describe(TypeBuilder<CameraScaleToAspectController>& type) {
    type.Field("idealAspect", &CameraScaleToAspectController::idealAspect).ExecutionOrder(-50);
}

void CameraScaleToAspectController::OnCreate() {
    const float ratio = AspectOf(idealAspect);
    // An unset aspect of 0 by 0 divides to NaN, which is caught here and leaves the factor as it
    // was.
    if (!std::isfinite(ratio) || ratio <= 0) {
        Log::Error("please set the idealAspect correctly!");
        return;
    }
    ScaleFactor = ratio / Camera::Main()->Aspect();
}

void CameraScaleToAspect::OnFirstRun() {
    Camera& camera = *GetComponent<Camera>();
    float& extent = camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
    extent *= CameraScaleToAspectController::ScaleFactor;
}

void UIScaleController::Describe(TypeBuilder<UIScaleController>& type) {
    type.Field("idealResolution", &UIScaleController::idealResolution).ExecutionOrder(-49);
}

void UIScaleController::OnCreate() { ScaleFactor = FactorToFit(idealResolution); }

void UIScaleAdapter::OnFirstRun() {
    // The static factor outlives its controller, so it counts only while a controller is found.
    GetComponent<Canvas>()->scaleFactor = SceneObject::FindOfType<UIScaleController>()
                                              ? UIScaleController::ScaleFactor
                                              : FactorToFit(kDesignResolution);
}

void UIEffectScale::Describe(TypeBuilder<UIEffectScale>& type) {
    type.Field("screen", &UIEffectScale::screen)
        .Field("isPlayOnAwake", &UIEffectScale::isPlayOnAwake);
}

void UIEffectScale::OnCreate() {
    const auto particles = GetComponent<Particles>();
    // With the 768 x 1024 default, a screen of 1 : 2 gives 0.5 / 0.75, two thirds of the size.
    particles->SetStartSize(particles->StartSize() * AspectOf(Screen::Size()) / AspectOf(screen));
    if (isPlayOnAwake) {
        particles->playOnEnable = true;
        particles->Play();
    }
}

} // namespace Vodevez3::Common
