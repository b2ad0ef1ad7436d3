/*
 * Deals the turns of a visit and turns each finished mix into a reaction. LoadTwoContainers draws
 * a pair of colours from a shuffled bag, sends two registered bottles to the table and resets the
 * beaker. Once both are poured, the beaker calls PlayResultAnimation, which finds the reaction in
 * the same recipe table that filled the bag. Pairs travel as text such as "0 2". The bottles must
 * have registered before the first turn is dealt.
 */
#include "game/feedlab/lab/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/feedlab/lab/animator_state_controller.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/glass_container_controller.h"
#include "game/feedlab/lab/pello_quib_controller.h"

#include <fmt/format.h>

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;
using namespace Common;
using State = MagicScenePelloAnimationState;

constexpr const char* kLastCombinationKey = "MAGICSCENE_LASTCOMBINATIONSTRINGKEY";
constexpr int kActivity = 3; ///< As `GlobalGameState` counts.
constexpr float kFlightTime = 0.5f;
constexpr float kFirstBottleDelay = 0.3f;

struct Recipe {
    int first, second;
    State reaction;
};

// Order counts: yellow then blue (0 1) makes him sing, blue then yellow (1 0) brings lightning.
// Each ordered pair of the three colours has one row. Without its row a pair would never be dealt,
// and pouring in that order would bring no reaction.
constexpr Recipe kRecipes[] = {
    {kYellow, kYellow, State::Explode},  {kYellow, kBlue, State::Sing},
    {kYellow, kRed, State::ChangeColor}, {kBlue, kYellow, State::Lightning},
    {kBlue, kBlue, State::Fireworks},    {kBlue, kRed, State::WhiteSmoke},
    {kRed, kYellow, State::Tornado},     {kRed, kBlue, State::Transform},
    {kRed, kRed, State::Flower},
};

// Filling the bag and looking up a recipe both use this format, so the two cannot drift apart.
std::string PairText(int first, int second) { return fmt::format("{} {}", first, second); }

/// Null for a text that is no pair.
const Recipe* FindRecipe(const std::string& pair) {
    for (const Recipe& recipe : kRecipes) {
        if (PairText(recipe.first, recipe.second) == pair) return &recipe;
    }
    return nullptr;
}

} // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    using T = GameManager;
    type.Field("backButtonScaleTweener", &T::backButtonScaleTweener)
        .Field("backButtonScaleTweener2", &T::backButtonScaleTweener2)
        .Field("backButtonEffect", &T::backButtonEffect)
        .Field("ingredient0", &T::ingredient0)
        .Field("ingredient1", &T::ingredient1)
        .Method("OnPelloQuibIntroFinished", &T::OnPelloQuibIntroFinished)
        .Method("PlayGeneralClickSound", &T::PlayGeneralClickSound)
        .Method("OnBackButtonClicked", &T::OnBackButtonClicked);
}

void GameManager::OnCreate() {
    if (!ClaimInstance(this)) return;
    // The full set that RefillBag copies from; it is not changed after this.
    for (const Recipe& recipe : kRecipes)
        containerCombinationList.push_back(PairText(recipe.first, recipe.second));
    backButtonEffect->Stop();
    DataManager::SendDataLoadingScene(SceneName::魔法实验室);
    DataManager::SendSecondDataManage(SceneName::魔法实验室);
}

void GameManager::OnFrame() {
    // The G key jumps straight to the ending, by pretending that all ten turns have been dealt.
    if (!Input::KeyDown(Key{'G'})) return;
    containerLoadCount = kTurnsPerVisit;
    LoadTwoContainers(false);
}

void GameManager::RegisterGlassContainerController(Ref<GlassContainerController> controller,
                                                   int colorIndex, int containerIndex) {
    // Throws for a colour outside 0 to 2 or a container outside 0 to 1. A second bottle with the
    // same two numbers replaces the first.
    glassContainerControllerList.at(colorIndex).at(containerIndex) = controller;
}

void GameManager::LoadTwoContainers(bool shouldLoadNewBeaker) {
    // Once the ending has begun, later calls do nothing, so it cannot start twice.
    if (isEnding) return;
    // Each call after the first marks the end of a turn. Ten turns therefore send ten events, the
    // tenth just before the ending.
    if (containerLoadCount > 0) DataCollection::SendEvent(DataCollectionType::SecondScene_Magic);
    if (containerLoadCount >= kTurnsPerVisit) {
        isEnding = true;
        PelloQuibController::Ins()->PlayEndSceneAnimator(
            {SceneLoader::instance.Get(), &SceneLoader::GotoTheMainScene});
        return;
    }

    ++containerLoadCount;
    // The lookup cannot come back null here, because the bag holds only texts built from kRecipes.
    const Recipe& pair = *FindRecipe(GetContainerIndex());
    ingredient0 = glassContainerControllerList[pair.first][0];
    // "0 2" takes [0][0] and [2][0]. "1 1" needs two blue bottles and takes [1][0] and [1][1];
    // with slot 0 twice, one bottle would be sent to both places.
    ingredient1 = glassContainerControllerList[pair.second][pair.first == pair.second ? 1 : 0];
    // With its delay this bottle lands after 0.8 s, the other after 0.5 s.
    ingredient0->FlyToTablePosition(0, kFlightTime, kFirstBottleDelay);
    ingredient1->FlyToTablePosition(1, kFlightTime, 0);
    BeakerController::instance->Reset(shouldLoadNewBeaker);
}

std::string GameManager::GetContainerIndex() {
    const std::string last = Preferences::GetString(kLastCombinationKey);
    std::string pair = TakeFromBag();
    // A bag holds each pair once, so a repeat can come up only as the first draw from a new bag.
    // One more draw is then enough, as the rest of that bag differs from it. The repeat is
    // dropped, and that bag deals eight pairs instead of nine.
    if (pair == last) {
        Log::Info("Skip duplicate combination: " + last);
        pair = TakeFromBag();
    }
    Log::Info(fmt::format("CombinationString = {}, and left count = {}", pair,
                          containerCombinationListRandom.size()));
    // Stored in the preferences, so that the first draw of the next run is compared with it as
    // well.
    Preferences::SetString(kLastCombinationKey, pair);
    return pair;
}

std::string GameManager::TakeFromBag() {
    if (containerCombinationListRandom.empty()) RefillBag();
    // Copied before the erase, which destroys the element in the bag.
    std::string pair = containerCombinationListRandom.front();
    containerCombinationListRandom.erase(containerCombinationListRandom.begin());
    return pair;
}

void GameManager::RefillBag() {
    std::vector<std::string> left = containerCombinationList;
    Log::Info(fmt::format("indexList length = {}", left.size()));
    while (!left.empty()) {
        // Shuffles by moving random entries over until none is left. The upper bound of the range
        // must be exclusive, since begin() + size() is no element.
        const auto picked = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        containerCombinationListRandom.push_back(*picked);
        left.erase(picked);
    }
}

void GameManager::PlayResultAnimation(int firstColor, int secondColor) {
    // Counts mixes, not turns dealt; SendDataCollectionEvent reports it.
    ++mixSuccessCount;
    const std::string pair = PairText(firstColor, secondColor);
    Log::Info("ColorIndexString = " + pair);
    if (const Recipe* recipe = FindRecipe(pair))
        PelloQuibAnimatorStateController::instance->StartInteractionAnimation(recipe->reaction);
}

void GameManager::SwitchIngredientColliders(bool state) {
    Log::Info(fmt::format("SwitchIngredientColliders: {}", state ? "True" : "False"));
    for (const auto& bottle : {ingredient0, ingredient1}) {
        // The bottles are null before the first turn. A poured one is busy until it next lands, so
        // it cannot be tapped twice in a turn.
        if (bottle && !bottle->IsBusy()) bottle->SwitchSelfCollider(state);
    }
}

void GameManager::PlayGeneralClickSound() { SoundMaster::Ins()->PlaySound("general_click_sound"); }

void GameManager::OnBackButtonClicked() {
    // A refused claim ends the click here, with no sound, no animation and no event.
    if (!SceneLoader::ClaimExit()) return;
    PlayGeneralClickSound();
    backButtonScaleTweener->SetEnabled(false);
    backButtonScaleTweener2->SetEnabled(true);
    backButtonScaleTweener2->Play();
    DataManager::SendDataLoadingSceneEnd(SceneName::魔法实验室);
    SendDataCollectionEvent();
}

void GameManager::SendDataCollectionEvent() {
    Log::Info("MagicScene over: GameManager.OnDestroy()");
    const std::string label = fmt::format("{}次", mixSuccessCount);
    const int earlierVisits = GlobalGameState::GetSubSceneEnterCount(kActivity);
    // Only a count of 0 or 2 sends an event; on other visits the label goes unused.
    if (earlierVisits == 0)
        DataCollection::SendEvent(DataCollectionType::Magic_FirstTimeExitScene, label);
    if (earlierVisits == 2)
        DataCollection::SendEvent(DataCollectionType::Magic_ThirdTimeExitScene, label);
}

} // namespace Vodevez3::MagicLabScene
