/// A visit to the flower house: its counts, and the way out through the back button.
#pragma once

#include "game/common/kit/singleton_two.h"

namespace Krell::Tween {
class KrellTweenScale;
}

namespace Vodevez3::FlowerScene {

class PelloFlowerController;

class GameManager : public SingletonTwo<GameManager> {
public:
    static void Describe(Engine::TypeBuilder<GameManager>& type);

    void NextSeed();
    /// A grown flower was watered.
    void FinishOnceEach() { ++eachTimes; }
    /// Counts a fetched seed. On a first visit that drags on, it draws the eye to the back button.
    void FlowerBtnHint();
    /// Reports how far the child got, on the first and the third visit.
    void OnBackScene() const;

private:
    void OnFrame() override;

    Engine::Ref<PelloFlowerController> pelloController;
    Engine::Ref<Krell::Tween::KrellTweenScale> btnHintTweener;
    Engine::Ref<Engine::SceneObject> btnHintEffect;
    bool isTest = false;
    int eachTimes = 0;
    int fetchOutSeedTimes = 0;
};

class FlowerBtnComponent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FlowerBtnComponent>& type);

    void OnBackClick();
};

} // namespace Vodevez3::FlowerScene
