/// The pot, which runs each turn: a seed lands, sprouts, is watered, grows into a flower that
/// reacts, is watered again, reacts once more, and makes room for the next.
#pragma once

#include "game/plant/found_in_scene.h"
#include "game/plant/pot/flower_data.h"

namespace Engine {
class Animator;
class Particles;
class Template;
} // namespace Engine
namespace Vodevez3::FlowerScene {
class SprinklerNewController;
}
class FlowerBase;

enum class SoilState { empty, SmallFlower, BigFlower };

class FlowerControl : public FoundInScene<FlowerControl> {
public:
    static void Describe(Engine::TypeBuilder<FlowerControl>& type);

    /// A seed has landed.
    void PlayHuaMiao(FlowerKind kind);
    /// The sprout is up, or a reaction is nearly over: asks for water or ends the turn.
    void OnCompleteAnima();
    void OnCompleteStartAnima();
    /// Either can has finished pouring.
    void SprinklerOnComplete();
    void FlowerPlayAnima1();
    void FlowerPlayAnima2();
    void WateringFlower();
    void DeleteOldFlower();
    void ResetSprinkerTimes() { isEachedSmall = isEachedBig = false; }
    void FlowerEvenCount(FlowerKind) {}

    /// Null for a moment while it grows, once the clover has flown, and after its removal.
    Engine::Ref<FlowerBase> Flower() const;
    /// Whether a flower has grown that is now reacting, or is not there to be asked.
    bool IsFlowerBusy() const;

    Engine::Event<FlowerData> PlayAnimaton1, PlayAnimaton2;
    Engine::Event<> CreateFlowerAction; ///< The sprout starts to grow.
    Engine::Event<> ClearOldProps;      ///< A new sprout is shown.
    SoilState soilState = SoilState::empty;
    FlowerKind flowerKind = FlowerKind::ManEater;
    int PlayGameTimes = 0; ///< Finished turns.

private:
    void OnFirstRun() override;
    void OnFrame() override;

    Engine::Routine CreateFlower(FlowerKind kind);
    Engine::Routine OnFlowerComplete();
    static void EndVisit();

    std::vector<std::shared_ptr<Engine::Template>> flowerTemplates; ///< By `FlowerKind`.
    Engine::Ref<Engine::SceneObject> HuaMiao;
    Engine::Ref<Engine::Animator> huaMiaoAnima;
    Engine::Ref<Engine::Particles> createFlowerEffect, changeFlowerEffect;
    Engine::Ref<Vodevez3::FlowerScene::SprinklerNewController> sprinklerNewController;
    Engine::Ref<Engine::SceneObject> nowFlower;
    bool isEachedSmall = false; ///< The first reaction has played in this turn.
    bool isEachedBig = false;   ///< And the second.
    bool isFistTime = true;
    bool isTurnOver = false;
};
