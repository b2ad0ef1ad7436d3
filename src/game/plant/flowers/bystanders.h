/// Things of the scene that join in for one kind of flower.
#pragma once

#include "engine/scene/component.h"
#include "game/plant/pot/flower_data.h"

namespace Engine {
class Animator;
class Camera;
class Graphic;
} // namespace Engine

/// Pello's shield against the cactus's spines.
class DunPai : public Engine::Component {
public:
    void PlayPelloAnima1(FlowerData data);
    void MoveOut();

private:
    void OnFirstRun() override;

    Engine::Ref<Engine::Animator> anima;
};

/// Visits the cactus's blossom, and leaves when the next sprout is up.
class Butterfly : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Butterfly>& type);

    void MoveIn(FlowerData data);
    void MoveOut();

private:
    void OnFirstRun() override;

    Engine::Ref<Engine::SceneObject> butterflyObj, startPoint;
    Engine::Vec3 endPoint{0}; ///< Where the scene places it.
    bool isInScene = false;
};

/// Lets dusk fall behind the fireworks.
class ContrlSceenEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ContrlSceenEffect>& type);

    void PlayScreenEffct(FlowerData data);
    void Stop();

private:
    void OnFirstRun() override;
    Engine::Routine Dusk();

    Engine::Ref<Engine::Camera> playerCamera;
    Engine::Ref<Engine::Graphic> obj2; ///< Fills the screen.
};
