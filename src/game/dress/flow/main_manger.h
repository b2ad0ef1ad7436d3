/// The scene's wiring: the costume panel to the flow, the two ways out, and the character to its
/// effects.
#pragma once

#include "framework/objects/singletons.h"

namespace Vodevez3::DressScene {

class CanvasManager;
class DressUILoader;

class GameGenerator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameGenerator>& type);

private:
    void OnFirstRun() override { StartRoutine(Generate()); }
    Engine::Routine Generate();

    Engine::Ref<Engine::SceneObject> SceneSound;
    /// Its `EffectPlay` lists the character's effects.
    Engine::Ref<Engine::SceneObject> SceneEffect;
    Engine::Ref<Engine::SceneObject> UIPanrent;
    Engine::Ref<Engine::SceneObject> LiWuHe;
};

class MainManger : public Zandrel::Orvo::MonoSingleton<MainManger> {
public:
    static void Describe(Engine::TypeBuilder<MainManger>& type);

    /// Starts the farewell, unless it is under way or the child has gone back already.
    void OnCompleteAllDressItem();

    Engine::Ref<DressUILoader> DressUiLoad;
    Engine::Ref<CanvasManager> MainCanvas;
    Engine::Ref<DressScene::GameGenerator> GameGenerator;

private:
    void OnAwake() override;
    void OnFirstRun() override;

    bool isEnding = false;
};

/// The back button.
class DressBtnComponent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DressBtnComponent>& type);

    void OnBackBtnClick();
};

} // namespace Vodevez3::DressScene
