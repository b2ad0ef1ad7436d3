/// Darkens the soil when it is watered, and lets it dry again.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Material;
}
namespace Vodevez3::FlowerScene {
class SprinklerNewController;
}

class SoilWet : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SoilWet>& type);

    void StartWet();

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void OnSoaked();

    Engine::Ref<Vodevez3::FlowerScene::SprinklerNewController> sprinklerNewController;
    std::shared_ptr<Engine::Material> material;
    bool isDo = false;   ///< The wet patch is spreading.
    float indentity = 0; ///< How far.
    float wetTime = 10;
    float dryTime = -15; ///< It dries only while this is above 0.
};
