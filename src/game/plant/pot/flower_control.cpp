/*
 * Keeps the state of the pot and moves a turn along as seeds, cans and flowers report in.
 * PlayHuaMiao shows the sprout, and OnCompleteAnima then asks for the older can. When that can is
 * empty, SprinklerOnComplete grows the flower; when the newer one is, it sets off the second
 * reaction. Two flags record the reactions, and once both are set the next report ends the turn.
 * OnFlowerComplete then clears the pot for another seed or, after the sixth turn, ends the visit.
 */
#include "game/plant/pot/flower_control.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/template.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/scene_loader.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/cans/sprinkler_new_controller.h"
#include "game/plant/flowers/flower_base.h"
#include "game/plant/game_manager.h"
#include "game/plant/pello/click_pello_flower.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pello/pello_flower_controller.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr int kTurnsInAVisit = 6;
constexpr float kSproutTime = 1;
constexpr float kSoakTime = 2;
constexpr float kPuffTime = 0.2f;
constexpr float kAdmireTime = 2;
constexpr float kEmptyPotTime = 1;

} // namespace

void FlowerControl::Describe(TypeBuilder<FlowerControl>& type) {
    using T = FlowerControl;
    type.Field("flowerTemplates", &T::flowerTemplates)
        .Field("HuaMiao", &T::HuaMiao)
        .Field("huaMiaoAnima", &T::huaMiaoAnima)
        .Field("createFlowerEffect", &T::createFlowerEffect)
        .Field("changeFlowerEffect", &T::changeFlowerEffect)
        .Field("sprinklerNewController", &T::sprinklerNewController)
        .Method("OnCompleteStartAnima", &T::OnCompleteStartAnima);
}

void FlowerControl::OnFirstRun() {
    // Both cans report to the same method, which tells them apart by soilState and not by the
    // sender.
    Sprinkler::Ins()->OnComplete.Add(this, &FlowerControl::SprinklerOnComplete);
    sprinklerNewController->OnSprinkerComplete = {this, &FlowerControl::SprinklerOnComplete};
}

void FlowerControl::OnFrame() {
    if (Input::KeyDown(Key::G)) EndVisit();
}

Ref<FlowerBase> FlowerControl::Flower() const {
    return nowFlower ? nowFlower->GetComponent<FlowerBase>() : nullptr;
}

bool FlowerControl::IsFlowerBusy() const {
    const auto flower = Flower();
    // A missing flower counts as busy. That covers the 0.2 seconds between the change of state and
    // the new flower, and the time from its removal to the next sprout.
    return soilState == SoilState::BigFlower && !(flower && flower->isIdle);
}

void FlowerControl::PlayHuaMiao(FlowerKind kind) {
    PelloFlowerControl::Ins()->StopPelloSound(true);
    flowerKind = kind;
    // Lets OnCompleteAnima end a turn again; it was set when the last turn closed.
    isTurnOver = false;
    HuaMiao->SetActive(true);
    huaMiaoAnima->Play("grow");
    Sound("CJ05_03长成小芽");
    soilState = SoilState::SmallFlower;
    ClearOldProps();
    CallLater(kSproutTime, [this] { OnCompleteAnima(); });
}

void FlowerControl::OnCompleteStartAnima() { Sprinkler::Ins()->StartDowm(); }

void FlowerControl::OnCompleteAnima() {
    if (std::exchange(isFistTime, false)) OnCompleteStartAnima();
    // Tested before the soil state, which is still BigFlower at this point. Otherwise a late
    // report would bring out the newer can again.
    if (isEachedSmall && isEachedBig) {
        // The clover reports twice, and the last flower reports whenever it is touched.
        if (!std::exchange(isTurnOver, true)) StartRoutine(OnFlowerComplete());
    } else if (soilState == SoilState::SmallFlower) {
        PelloFlowerControl::Ins()->PlayWantWater(false);
        Sprinkler::Ins()->MoveSprikler(false);
    } else if (soilState == SoilState::BigFlower) {
        PelloFlowerControl::Ins()->PlayWantWater(true);
        sprinklerNewController->SprinklerDisplay(false);
    }
}

void FlowerControl::SprinklerOnComplete() {
    if (soilState == SoilState::SmallFlower) {
        StartRoutine(CreateFlower(flowerKind));
        CreateFlowerAction();
    } else if (const auto flower = Flower()) {
        flower->SprinklerFlower();
        FlowerPlayAnima2();
    }
}

// Touches are shut off for the whole 2.2 seconds. The state stays SmallFlower while the water
// soaks in and changes to BigFlower just before the sprout is hidden. A kind without a template
// makes at() throw.
Routine FlowerControl::CreateFlower(FlowerKind kind) {
    PelloFlowerControl::Ins()->isCanInteract = false;
    co_await Seconds(kSoakTime);
    Sound("CJ05_04长成成熟植株");
    soilState = SoilState::BigFlower;
    HuaMiao->SetActive(false);
    ShowAndPlay(createFlowerEffect);
    co_await Seconds(kPuffTime);
    nowFlower = Instantiate(flowerTemplates.at(static_cast<std::size_t>(kind)));
    nowFlower->SetParent(Owner());
    PelloFlowerControl::Ins()->isCanInteract = true;
}

void FlowerControl::FlowerPlayAnima1() {
    isEachedSmall = true;
    PlayAnimaton1(Flower()->nowFlowerData);
}

// Needs a grown flower, as Flower() is used without a test; SprinklerOnComplete has checked it
// beforehand.
void FlowerControl::FlowerPlayAnima2() {
    isEachedBig = true;
    FlowerScene::GameManager::Instance()->FinishOnceEach();
    PlayAnimaton2(Flower()->nowFlowerData);
}

void FlowerControl::WateringFlower() {
    if (nowFlower) nowFlower->GetComponent<Animator>()->SetTrigger("watering");
}

Routine FlowerControl::OnFlowerComplete() {
    ++PlayGameTimes;
    Common::DataCollection::SendEvent(Common::DataCollectionType::SecondScene_Plant);
    // Turns 1 to 5 go on to the next seed after 2 + 1 seconds. The sixth leaves here, so its
    // flower stays in the pot during the farewell.
    if (PlayGameTimes >= kTurnsInAVisit) {
        ClickPelloFlower::Ins()->isCanClickPello = false;
        EndVisit();
        co_return;
    }
    co_await Seconds(kAdmireTime);
    // The state is read again after the wait, and nothing is removed if it has moved on from
    // BigFlower.
    if (soilState == SoilState::BigFlower) DeleteOldFlower();
    co_await Seconds(kEmptyPotTime);
    FlowerScene::GameManager::Instance()->NextSeed();
}

void FlowerControl::DeleteOldFlower() {
    if (!nowFlower) return;
    // Touches stay off after the removal, until the next seed has landed and FlowerSeed opens the
    // gate again.
    PelloFlowerControl::Ins()->isCanInteract = false;
    Sound("02002植物消失");
    // The member is emptied first, so Flower() answers null from here on.
    Destroy(std::exchange(nowFlower, nullptr));
    ShowAndPlay(changeFlowerEffect);
}

void FlowerControl::EndVisit() {
    PelloFlowerController::Ins()->PlayEndSceneAnimator(
        [] { Common::SceneLoader::instance->GotoTheMainScene(); });
}
