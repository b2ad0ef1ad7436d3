/*
 * Animates two material values through wetting, a pause and drying. Either can starts it through
 * StartWet; a tween spreads the patch, OnSoaked switches to fully wet, and OnFrame then counts
 * down to dry.
 */
#include "game/plant/pot/soil_wet.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/cans/sprinkler_new_controller.h"

using namespace Engine;

namespace {

constexpr std::string_view kWetPatch = "_Indentity";
constexpr std::string_view kDryness = "_Indentity2";
constexpr float kDry = 1.5f;
constexpr float kSpreadTime = 2;
constexpr float kStaysWetTime = 5;
constexpr float kDryingTime = 10;

} // namespace

void SoilWet::Describe(TypeBuilder<SoilWet>& type) {
    type.Field("sprinklerNewController", &SoilWet::sprinklerNewController);
}

void SoilWet::OnFirstRun() {
    material = GetComponent<Renderer>()->OwnMaterial();
    material->SetFloat(kWetPatch, 0);
    material->SetFloat(kDryness, kDry);
    Sprinkler::Ins()->Watering.Add(this, &SoilWet::StartWet);
    sprinklerNewController->Watering = {this, &SoilWet::StartWet};
}

void SoilWet::StartWet() {
    wetTime = kStaysWetTime;
    // 1.5 * 10 = 15, which OnFrame uses up at 1.5 a second, so drying takes 10 seconds.
    dryTime = kDry * kDryingTime;
    isDo = true;
    indentity = 0;
    Tweens::Float(this, 0, material->GetFloat(kDryness) - 0.1f, kSpreadTime,
                  [this](float value) { indentity = value; })
        .SetEase(Ease::Linear)
        .OnComplete({this, &SoilWet::OnSoaked});
}

void SoilWet::OnSoaked() {
    // The spreading patch gives way to soil that is wet all over, so both values change together.
    material->SetFloat(kWetPatch, 0);
    material->SetFloat(kDryness, 0);
    isDo = false;
}

void SoilWet::OnFrame() {
    if (isDo) {
        material->SetFloat(kWetPatch, indentity);
        return;
    }
    // The 5 wet seconds start to count after the spreading, because the branch above returns
    // early.
    wetTime -= Time::Delta();
    if (wetTime >= 0 || dryTime <= 0) return;
    dryTime -= kDry * Time::Delta();
    // Climbs from 1.5 - 15 / 10 = 0 to 1.5 - 0 = 1.5, the value the soil started with.
    material->SetFloat(kDryness, kDry - dryTime / kDryingTime);
}
