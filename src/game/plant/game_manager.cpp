/*
 * Counts the seeds fetched and the flowers watered in one visit, and ends the visit when the back
 * button is clicked. The number of earlier entries decides what the counts lead to: zero means a
 * first visit and two a third. OnBackClick reports before it asks for the main scene, while the
 * counts are still there.
 */
#include "game/plant/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/plant/pello/pello_flower_controller.h"
#include "game/plant/stagecraft.h"

namespace Vodevez3::FlowerScene {
namespace {

using namespace Common;

constexpr int kPlantingStatistics = 1;
constexpr int kFetchesBeforeBackHint = 7;
constexpr int kMostCountedWaterings = 15;

int EarlierVisits() { return GlobalGameState::GetSubSceneEnterCount(kPlantingStatistics); }

} // namespace

void GameManager::Describe(Engine::TypeBuilder<GameManager>& type) {
    type.Field("pelloController", &GameManager::pelloController)
        .Field("btnHintTweener", &GameManager::btnHintTweener)
        .Field("btnHintEffect", &GameManager::btnHintEffect)
        .Field("isTest", &GameManager::isTest);
}

void GameManager::OnFrame() {
    if (isTest && Engine::Input::KeyDown(Engine::Key::H)) NextSeed();
}

void GameManager::NextSeed() { pelloController->FetchOutSeed(); }

void GameManager::FlowerBtnHint() {
    // The count goes up on every call, whatever the visit. The seventh fetch is the first to get
    // past this line, and only when there were no earlier visits.
    if (++fetchOutSeedTimes < kFetchesBeforeBackHint || EarlierVisits() != 0) return;
    // An enabled tweener has already been started, so later fetches don't restart it. The animator
    // is switched off so that the two don't both drive the button.
    if (!btnHintTweener->IsEnabled()) {
        btnHintTweener->SetEnabled(true);
        btnHintTweener->GetComponent<Engine::Animator>()->SetEnabled(false);
        btnHintTweener->Play(0);
    }
    btnHintEffect->SetActive(true);
}

void GameManager::OnBackScene() const {
    const int visits = EarlierVisits();
    // 15 waterings give "15次", 16 or more "15次以上".
    const std::string label =
        eachTimes <= kMostCountedWaterings ? std::to_string(eachTimes) + "次" : "15次以上";
    if (visits == 0) DataCollection::SendEvent(DataCollectionType::Seed_FirstTimeExitScene, label);
    if (visits == 2) DataCollection::SendEvent(DataCollectionType::Seed_ThirdTimeExitScene, label);
}

void FlowerBtnComponent::Describe(Engine::TypeBuilder<FlowerBtnComponent>& type) {
    type.Method("OnBackClick", &FlowerBtnComponent::OnBackClick);
}

void FlowerBtnComponent::OnBackClick() {
    if (!SceneLoader::ClaimExit()) return;
    Sound(kClickSound);
    GameManager::Instance()->OnBackScene();
    SceneLoader::instance->GotoMainScene();
    DataManager::SendDataLoadingSceneEnd(SceneName::种花场景);
}

} // namespace Vodevez3::FlowerScene
