/*
 * Brings in the scene's sound and effects, connects the costume canvas to the flow, and runs the
 * two ways out. The farewell and the back button share the exit claim in SceneLoader: the button
 * takes it, and the farewell does not begin once it is taken.
 */
#include "game/dress/flow/main_manger.h"

#include "engine/scene/template.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/effects/effect_play.h"
#include "game/common/flow/scene_loader.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/flow/game_manager.h"
#include "game/dress/panel/canvas_manager.h"
#include "game/dress/panel/dress_ui_loader.h"

namespace Vodevez3::DressScene {

using namespace Engine;
using namespace Common;

void GameGenerator::Describe(TypeBuilder<GameGenerator>& type) {
    type.Field("SceneSound", &GameGenerator::SceneSound)
        .Field("SceneEffect", &GameGenerator::SceneEffect)
        .Field("UIPanrent", &GameGenerator::UIPanrent)
        .Field("LiWuHe", &GameGenerator::LiWuHe);
}

Routine GameGenerator::Generate() {
    // The two objects are created in separate frames, which spreads the cost of loading.
    co_await NextFrame();
    Instantiate(SceneSound);
    co_await NextFrame();
    Instantiate(SceneEffect);
    PelloController::Ins()->GetComponent<EffectPlay>()->Initialized(
        SceneEffect->GetComponent<EffectPlay>());
}

void MainManger::Describe(TypeBuilder<MainManger>& type) {
    type.Field("DressUiLoad", &MainManger::DressUiLoad)
        .Field("MainCanvas", &MainManger::MainCanvas)
        .Field("GameGenerator", &MainManger::GameGenerator);
}

void MainManger::OnAwake() { MainCanvas->PlayShowBunttonAnimator(); }

void MainManger::OnFirstRun() {
    MainCanvas->OnIntial({DressUiLoad, &DressUILoader::ReplaceInteraction},
                         {this, &MainManger::OnCompleteAllDressItem});
}

void MainManger::OnCompleteAllDressItem() {
    // The exchange marks the farewell as begun and returns the old value: false lets the first
    // call through, true stops a second. If the exit is claimed, the mark is not touched.
    if (SceneLoader::IsExitClaimed() || std::exchange(isEnding, true)) return;
    const Ref<PelloController> pello = PelloController::Ins();
    pello->CloseCollider();
    // Leaving is handed over as a callback, so the scene can stay until the farewell has played.
    pello->PlayEndCurrentSceneAnimator({SceneLoader::instance, &SceneLoader::GotoTheMainScene});
}

void DressBtnComponent::Describe(TypeBuilder<DressBtnComponent>& type) {
    type.Method("OnBackBtnClick", &DressBtnComponent::OnBackBtnClick);
}

void DressBtnComponent::OnBackBtnClick() {
    // Comes first, so a refused claim makes no sound and no second report.
    if (!SceneLoader::ClaimExit()) return;
    PlaySound(Sfx::kClick);
    GameManager::Instance->OnBackScene();
    SceneLoader::instance->GotoMainScene();
    DataManager::SendDataLoadingSceneEnd(SceneName::换装场景);
}

} // namespace Vodevez3::DressScene
