/*
 * Puts the lab's effects to rest when the scene is created, hands them out by colour index, and
 * switches the camera's touch mask with the fingers on the screen. Both components claim their
 * place in OnCreate and are reached through `instance`, so neither can be used before that.
 */
#include "game/feedlab/lab/stage.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "game/feedlab/lab/color_config.h"

#include <array>

namespace Vodevez3::MagicLabScene {

using namespace Engine;

void EffectsManager::Describe(TypeBuilder<EffectsManager>& type) {
    using T = EffectsManager;
    type.Field("tornado", &T::tornado)
        .Field("blackSmoke", &T::blackSmoke)
        .Field("rabbitSmokeEffect", &T::rabbitSmokeEffect)
        .Field("fireworks", &T::fireworks)
        .Field("transformation", &T::transformation)
        .Field("thunderCloud", &T::thunderCloud)
        .Field("lightning", &T::lightning)
        .Field("pourEffect0", &T::pourEffect0)
        .Field("pourEffect1", &T::pourEffect1)
        .Field("pourEffect2", &T::pourEffect2)
        .Field("doubleYellowMix", &T::doubleYellowMix)
        .Field("doubleBlueMix", &T::doubleBlueMix)
        .Field("doubleRedMix", &T::doubleRedMix)
        .Field("yellowBlueMix", &T::yellowBlueMix)
        .Field("yellowRedMix", &T::yellowRedMix)
        .Field("blueRedMix", &T::blueRedMix)
        .Field("beakerAppear", &T::beakerAppear);
}

void EffectsManager::OnCreate() {
    ClaimInstance(this);
    for (const Effect& effect : Owner()->GetComponentsInChildren<Particles>()) effect->Stop();
    tornado->SetActive(false);
    // The objects of the pour effects are switched off too, so whoever pours has to activate the
    // owner besides playing the effect.
    for (int color = 0; color < kColorCount; ++color) PourEffect(color)->Owner()->SetActive(false);
}

EffectsManager::Effect EffectsManager::PourEffect(int colorIndex) const {
    // Any index other than yellow or blue falls through to the third effect.
    return colorIndex == kYellow ? pourEffect0 : colorIndex == kBlue ? pourEffect1 : pourEffect2;
}

EffectsManager::Effect EffectsManager::MixEffect(int colorIndex0, int colorIndex1) const {
    // Rows and columns run yellow, blue, red, and the table is symmetric: (0, 2) and (2, 0) both
    // give yellowRedMix. An index outside it throws.
    const std::array<std::array<Effect, kColorCount>, kColorCount> mixes = {{
        {doubleYellowMix, yellowBlueMix, yellowRedMix},
        {yellowBlueMix, doubleBlueMix, blueRedMix},
        {yellowRedMix, blueRedMix, doubleRedMix},
    }};
    return mixes.at(colorIndex0).at(colorIndex1);
}

void MainCameraController::Describe(TypeBuilder<MainCameraController>& type) {
    type.Field("maskCollider", &MainCameraController::maskCollider);
}

void MainCameraController::OnCreate() {
    if (ClaimInstance(this)) camera = GetComponent<Camera>();
}

// With no finger down the mask is off, so that the next touch can reach what lies behind it.
void MainCameraController::OnFrame() { maskCollider->SetEnabled(Input::TouchCount() > 0); }

} // namespace Vodevez3::MagicLabScene
