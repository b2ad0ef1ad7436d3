/// A seed that is held out to the child. A tap sends it flying into the pot.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Renderer;
class Texture;
} // namespace Engine

namespace Vodevez3::FlowerScene {

class FlightCurve;

class FlowerSeed : public Engine::Component {
public:
    static constexpr float kFullScale = 2;

    static void Describe(Engine::TypeBuilder<FlowerSeed>& type);

    /// Either callback may be empty.
    void Init(Engine::Ref<FlightCurve> way, Engine::Action clicked, Engine::Action landed);
    /// Becomes the next kind of its shuffled order.
    void SetRandSeed();
    /// Back in its parent's grip, at scale 0.
    void ResetPos();
    /// Shrinks away, and takes no tap until it has become the next kind.
    void Withdraw();
    void StartMoveV3(int = 0);
    void OnSeedToSoil();
    void FlowerEvenCount(int) {}

    Engine::Event<> tookOff;

private:
    void OnCreate() override;

    void OnClickSeed(Engine::Ref<Engine::SceneObject>);
    void MoveToSoil();

    std::vector<std::shared_ptr<Engine::Texture>> seedTexture; ///< By `FlowerKind`.
    Engine::Ref<Engine::Renderer> seedModel;
    Engine::Ref<Engine::SceneObject> seedEffect;
    Engine::Ref<FlightCurve> curve;
    std::vector<Engine::Vec3> path;
    Engine::Action onClicked, onMovedToSoil;
    std::vector<int> randomCurrents;
    std::size_t currentIndex = 0;
    bool isMoving = false;
    bool isWithdrawn = false;
};

} // namespace Vodevez3::FlowerScene
