/*
 * Keeps the canvas group from taking presses from the first run until UIInitFinish opens it.
 */
#include "game/hub/flow/water_pool_ui_init.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/graphic.h"

namespace Vodevez3::MainScene {

using namespace Engine;

void WaterPoolUIInit::Describe(TypeBuilder<WaterPoolUIInit>& type) {
    type.Method("UIInitFinish", &WaterPoolUIInit::UIInitFinish);
}

void WaterPoolUIInit::OnFirstRun() { GetComponent<CanvasGroup>()->interactable = false; }

void WaterPoolUIInit::UIInitFinish() {
    GetComponent<CanvasGroup>()->interactable = true;
    // A disabled animator stops writing the animated properties, so other code can change them
    // from here on.
    GetComponent<Animator>()->SetEnabled(false);
}

} // namespace Vodevez3::MainScene
