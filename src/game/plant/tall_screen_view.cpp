#include "game/plant/tall_screen_view.h"

#include "engine/render/camera.h"

namespace Vodevez3::FlowerScene {

void TallScreenView::OnCreate() { fieldOfView = GetComponent<Engine::Camera>()->fieldOfView; }

void TallScreenView::OnFrame() {
    constexpr float kNarrowestFit = 9.0f / 16;
    constexpr float kMostWidening = 1.3f; // Beyond this the backdrop ends.
    const auto camera = GetComponent<Engine::Camera>();
    camera->fieldOfView =
        fieldOfView * std::clamp(kNarrowestFit / camera->Aspect(), 1.0f, kMostWidening);
}

} // namespace Vodevez3::FlowerScene
