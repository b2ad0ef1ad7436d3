/*
 * Keeps the number of the chosen costume, turns numbers into message keys, and reports moments of
 * the visit. NextPassPre stores a choice in current, while NextDress looks up a key and passes it
 * to AnnounceCostume, which sends a stop message first and the costume half a second later. The
 * reports depend on two counts, the finished costumes and the visits made before, and on marks in
 * the key chain that outlast the visit.
 */
#include "game/dress/flow/game_manager.h"

#include "engine/input/input.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/input/gnotify.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/flow/main_manger.h"
#include "game/dress/stagecraft.h"
#include "product/bridge/open_protocol.h"

namespace Vodevez3::DressScene {

using namespace Engine;
using namespace Common;
using Zandrel::Product::KeyChainPrefs;

namespace {

constexpr float kAnnounceDelay = 0.5f;
constexpr const char* kNotFirst = "false";

// OnBackScene takes 0 for the first visit and 2 for the third, so the current visit must not be
// counted yet.
int EarlierVisits() { return GlobalGameState::GetSubSceneEnterCount(GameManager::sceneId); }

} // namespace

void Describe(TypeBuilder<ClothType>& type) {
    type.Enumerator("圣诞装", ClothType::圣诞装)
        .Enumerator("兔子装", ClothType::兔子装)
        .Enumerator("天使装", ClothType::天使装)
        .Enumerator("皇冠装", ClothType::皇冠装)
        .Enumerator("青蛙装", ClothType::青蛙装);
}

void AnnounceCostume(Component& sender, const std::string& key) {
    SoundMaster::Ins()->StopSceneSound();
    PlaySound(Sfx::kCostumeChosen);
    GNotify::Player().Send(PlayerMessage::kStopInteraction, "2.0");
    // The key is captured by value, because the caller's string may be gone when the half second
    // is over.
    sender.CallLater(kAnnounceDelay, [key] { GNotify::Player().Send(PlayerMessage::kDress, key); });
}

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("backBtnHintTweener", &GameManager::backBtnHintTweener)
        .Field("backBtnHintEffect", &GameManager::backBtnHintEffect)
        .Field("current", &GameManager::current)
        .Field("isTest", &GameManager::isTest);
}

void GameManager::OnCreate() {
    // A second manager removes itself before it can report the scene's loading again.
    if (Instance) return Destroy(this);
    Instance = this;
    DataManager::SendDataLoadingScene(SceneName::换装场景);
    DataManager::SendSecondDataManage(SceneName::换装场景);
}

void GameManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the one in use.
    if (Instance == this) Instance = nullptr;
}

void GameManager::OnFrame() {
    if (isTest) {
        for (int costume = 0; costume < kCostumeCount; ++costume) {
            // Keys 1 to 5 stand for costumes 0 to 4.
            if (Input::KeyDown(Key{'1' + costume})) NextPassPre(costume);
        }
        if (Input::KeyDown(Key::N)) NextPassPre(-1);
    }
    if (Input::KeyDown(Key::G)) MainManger::Ins()->OnCompleteAllDressItem();
}

// Accepts 0 to 4; at() throws for anything else, including the -1 that NextPassPre allows.
void GameManager::NextDress(int currentKey) { AnnounceCostume(*this, keyValue.at(currentKey)); }

void GameManager::NextPassPre(int next) {
    // Applies on the first visit only, while no more than five costumes are finished. The tweener
    // may be absent.
    if (backBtnHintTweener && EarlierVisits() == 0 && replaceTimes <= GetPassLenth())
        backBtnHintTweener->SetEnabled(false);
    current = next;
}

void GameManager::OnBackScene() const {
    // Three finished costumes give 3次; six give 5次以上.
    const std::string label =
        replaceTimes <= kCostumeCount ? std::to_string(replaceTimes) + "次" : "5次以上";
    const int visits = EarlierVisits();
    if (visits == 0) DataCollection::SendEvent(DataCollectionType::Dress_FirstTimeExitScene, label);
    if (visits == 2) DataCollection::SendEvent(DataCollectionType::Dress_ThirdTimeExitScene, label);
}

bool GameManager::GetEventIsFirst(const std::string& key) {
    // Anything but the exact stored mark counts as first, so a key that was never written does
    // too.
    return KeyChainPrefs::GetKeyChain(key) != kNotFirst;
}

void GameManager::SetEnventIsNotFirst(const std::string& key) {
    KeyChainPrefs::SetKeyChain(key, kNotFirst);
}

void GameManager::SendEventOnce(const std::string& key, DataCollectionType event) {
    if (!GetEventIsFirst(key)) return;
    DataCollection::SendEvent(event);
    SetEnventIsNotFirst(key);
}

} // namespace Vodevez3::DressScene
