/// A visit to the magic lab: ten turns, each with two bottles on the table. The order in which the
/// child pours them chooses what happens to Pello.
#pragma once

#include "game/feedlab/lab/color_config.h"
#include "game/feedlab/lab/sole_instance.h"

#include <array>

namespace Engine {
class Particles;
}

namespace Krell::Tween {
class KrellTweenScale;
}

namespace Vodevez3::MagicLabScene {

class GlassContainerController;

class GameManager : public SoleInstance<GameManager> {
public:
    static constexpr int kTurnsPerVisit = 10;

    static void Describe(Engine::TypeBuilder<GameManager>& type);

    void RegisterGlassContainerController(Engine::Ref<GlassContainerController> controller,
                                          int colorIndex, int containerIndex);
    /// Starts the next turn or, after the last, the ending.
    void LoadTwoContainers(bool shouldLoadNewBeaker);
    void OnPelloQuibIntroFinished() { LoadTwoContainers(true); }
    /// Draws a pair of colour indices, such as "0 2". It is never the one drawn last, not even in
    /// an earlier run.
    std::string GetContainerIndex();
    /// Takes the colours in the order in which they were poured.
    void PlayResultAnimation(int firstColor, int secondColor);
    /// Leaves alone a bottle that has been poured.
    void SwitchIngredientColliders(bool state);

    void PlayGeneralClickSound();
    /// Does not leave the scene: the button asks the scene loader for that itself.
    void OnBackButtonClicked();
    void SendDataCollectionEvent();

    int mixSuccessCount = 0;
    int containerLoadCount = 0;
    /// The bottles on the table.
    Engine::Ref<GlassContainerController> ingredient0, ingredient1;

private:
    static constexpr int kContainersPerColor = 2;

    void OnCreate() override;
    void OnFrame() override;
    void RefillBag();
    std::string TakeFromBag();

    Engine::Ref<Krell::Tween::KrellTweenScale> backButtonScaleTweener;  ///< While it waits.
    Engine::Ref<Krell::Tween::KrellTweenScale> backButtonScaleTweener2; ///< When it is pressed.
    Engine::Ref<Engine::Particles> backButtonEffect;

    std::array<std::array<Engine::Ref<GlassContainerController>, kContainersPerColor>, kColorCount>
        glassContainerControllerList;
    std::vector<std::string> containerCombinationList;
    /// The bag: pairs still to be drawn, in order.
    std::vector<std::string> containerCombinationListRandom;
    bool isEnding = false;
};

} // namespace Vodevez3::MagicLabScene
