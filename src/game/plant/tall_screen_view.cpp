/*
 * The scene's field of view and rotation are kept at creation, and each frame works out both anew
 * from them and the current aspect, so nothing adds up and a resized window is followed.
 */
#include "game/plant/tall_screen_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Vodevez3::FlowerScene {

using namespace Engine;

void TallScreenView::Describe(TypeBuilder<TallScreenView>& type) {
    type.Field("turn", &TallScreenView::turn);
}

void TallScreenView::OnCreate() {
    fieldOfView = GetComponent<Camera>()->fieldOfView;
    rotation = Owner()->LocalRotation();
}

void TallScreenView::OnFrame() {
    constexpr float kNarrowestFit = 0.6f; // The backdrop's own shape.
    constexpr float kMostWidening = 1.3f; // Beyond this the backdrop ends above and below.
    constexpr float kSquarest = 3.0f / 4, kTurnedFully = 9.0f / 16;
    const auto camera = GetComponent<Camera>();
    const float aspect = camera->Aspect();
    // An aspect of 0.5 gives 0.6 / 0.5 = 1.2 times the scene's angle; from 0.6 upwards the factor
    // stays 1.
    camera->fieldOfView = fieldOfView * std::clamp(kNarrowestFit / aspect, 1.0f, kMostWidening);
    // An aspect of 0.65625 lies halfway and gives 0.5.
    const float turning = std::clamp((kSquarest - aspect) / (kSquarest - kTurnedFully), 0.0f, 1.0f);
    Owner()->SetLocalRotation(rotation * AngleAxis(turn * turning, kUp));
}

} // namespace Vodevez3::FlowerScene
