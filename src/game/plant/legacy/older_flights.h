/// Two older things that fly along a curve: the carousel's seed, and a dragonfly.
#pragma once

#include "engine/scene/component.h"
#include "game/plant/pot/flower_data.h"

namespace Engine {
class Texture;
}
namespace Vodevez3::FlowerScene {
class FlightCurve;
}

/// On the pot's object. A seed's name is the number of its kind; any other name plants the first.
class FlowerSeed : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FlowerSeed>& type);

    void StartMove(Engine::Vec2 screenPoint, const std::string& seedName);
    /// Flies the seed as it is, without showing it or choosing its picture.
    void StartMoveV3(Engine::Ref<Engine::SceneObject> from, const std::string& seedName);
    void FlowerEvenCount(FlowerKind) {}

    Engine::Action MoveSeedOver;

private:
    void OnFirstRun() override { startPosition = seedObj->Position(); }

    bool MayFly() const;
    void TakeOff(Engine::Vec3 start, FlowerKind kind);
    Engine::Routine Fly(FlowerKind kind);

    std::vector<std::shared_ptr<Engine::Texture>> seedTexture; ///< By `FlowerKind`.
    Engine::Ref<Vodevez3::FlowerScene::FlightCurve> curve;
    Engine::Ref<Engine::SceneObject> seedObj, seedEffect;
    Engine::Vec3 startPosition{0};
    bool isMoving = false;
};

/// Flies the curve once each time it is enabled, and then disables itself.
class DragonBezier : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DragonBezier>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    Engine::Ref<Engine::SceneObject> dragonFly;
    Engine::Ref<Vodevez3::FlowerScene::FlightCurve> curve;
    float flyTime = 1;
    float elapsed = 0;
};
