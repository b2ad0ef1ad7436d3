/*
 * Runs the cycle of offering a seed: fetch it out, talk about it, hint once, then swap it for the
 * next kind. Two countdowns drive this from OnFrame, one for the talking pose and one for the
 * child's patience, and both stand still unless IsCarried is set. FetchOutSeed starts the cycle,
 * while a tap on the seed or PutSeedAway ends it. FlowerSeed does the flying and calls back on the
 * tap and on landing. The same object also plays the farewell, which a flag limits to one run.
 */
#include "game/plant/pello/pello_flower_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/farewell.h"
#include "game/common/flow/scene_managers.h"
#include "game/plant/game_manager.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/seeds/flight_curve.h"
#include "game/plant/seeds/flower_seed.h"
#include "game/plant/stagecraft.h"

namespace Vodevez3::FlowerScene {
namespace {

using namespace Common;
using namespace Engine;

constexpr float kPromptDelay = 1.5f;
constexpr float kPatience = 8;

constexpr Farewell kFarewell{
    .activity = SceneName::种花场景,
    .invitationTime = 3.3f,
    .endTimeWithoutInvitation = 4.978f,
    .invitations = {{
        {SceneName::喂食场景, 3, "main_feed", 9.498f},
        {SceneName::换装场景, 2, "main_dress", 10.628f},
        {SceneName::魔法实验室, 1, "main_magiclab", 8.698f},
    }},
};

} // namespace

void PelloFlowerController::Describe(TypeBuilder<PelloFlowerController>& type) {
    using T = PelloFlowerController;
    type.Field("bezierCurve", &T::bezierCurve)
        .Field("ToothUp", &T::ToothUp)
        .Field("ToothDown", &T::ToothDown)
        .Field("animatorSeedAnimator", &T::animatorSeedAnimator)
        .Field("flowerSeed", &T::flowerSeed)
        .Method("OnFetchOutAnimBegin", &T::OnFetchOutAnimBegin)
        .Method("OnFetchOutAnimEnd", &T::OnFetchOutAnimEnd);
}

void PelloFlowerController::OnAwake() {
    flowerSeed->Init(bezierCurve, {this, &PelloFlowerController::OnClickSeed},
                     {this, &PelloFlowerController::OnMovedToSoil});
    animator = GetComponent<Animator>();
    if (!animator->Graph()) animator->SetGraph(PreLoadingManager::instance->Flower());
    DataManager::SendDataLoadingScene(SceneName::种花场景);
    DataManager::SendSecondDataManage(SceneName::种花场景);
}

// An ignored seed gets one hint after 8 seconds, since hintTimes starts at 1, and is swapped after
// 8 more, when hintTimes is 0. Both branches go through Prompt, which restarts the wait.
void PelloFlowerController::OnFrame() {
    if (!IsCarried) return;
    if (RunsOut(talkingTime)) StopTalking();
    if (RunsOut(fetchIdleTime)) hintTimes > 0 ? HintSeed() : FetchOutSeed();
}

void PelloFlowerController::FetchOutSeed() {
    hintTimes = 1;
    flowerSeed->ResetPos();
    flowerSeed->SetRandSeed();
    flowerSeed->Owner()->SetActive(true);
    PlayFetchOutSeed();
    // ResetPos left the scale at 0, so without this tween the seed would stay invisible.
    Tweens::Scale(flowerSeed->Owner(), FlowerSeed::kFullScale, 0.3f).SetDelay(0.2f);
    // Clears the pot's two reaction flags. Left set, they would make the next sprout count as the
    // end of a turn instead of asking for water.
    FlowerControl::Ins()->ResetSprinkerTimes();
    Prompt(isFist ? kPlantItVoice : kWhatSeedVoice);
    isFist = !isFist;
    GameManager::Instance()->FlowerBtnHint();
    // Set before the event goes out, so that listeners find the seed already on offer.
    IsCarried = true;
    seedFetched();
}

void PelloFlowerController::PlayFetchOutSeed() {
    animator->SetTrigger("FetchOut");
    animator->SetBool("isTalking", true);
}

void PelloFlowerController::HintSeed() {
    --hintTimes;
    for (const auto& actor : {animator, animatorSeedAnimator}) {
        actor->SetTrigger("hint");
        actor->SetBool("isTalking", true);
    }
    Prompt(kSeedHintVoice);
}

void PelloFlowerController::Prompt(std::string_view voice) {
    // The voice starts late by the delay, so the delay is added: if Say returns 2, the pose is
    // held for 3.5 seconds.
    talkingTime = Say(voice, kPromptDelay) + kPromptDelay;
    fetchIdleTime = kPatience;
}

void PelloFlowerController::StopTalking() {
    talkingTime = kOff;
    animatorSeedAnimator->SetBool("isTalking", false);
    animator->SetBool("isTalking", false);
}

void PelloFlowerController::OnClickSeed() {
    StopTalking();
    animator->SetTrigger("idle");
    animatorSeedAnimator->speed = 0; // Or it would shake the seed in its flight.
    // Freezes both countdowns. What is left in them does no harm, because Prompt sets them anew at
    // the next fetch.
    IsCarried = false;
    for (const auto voice : {kSeedHintVoice, kPlantItVoice, kWhatSeedVoice})
        SoundMaster::Ins()->StopObjectSound(voice);
}

void PelloFlowerController::OnMovedToSoil() { animatorSeedAnimator->speed = 1; }

void PelloFlowerController::PutSeedAway() {
    OnClickSeed();
    // Has to follow OnClickSeed, which stops the animator. No flight follows here, so
    // OnMovedToSoil would not start it again.
    animatorSeedAnimator->speed = 1;
    flowerSeed->Withdraw();
}

void PelloFlowerController::OnFetchOutAnimBegin(const std::string&) {
    animatorSeedAnimator->SetTrigger("FetchOut");
    animatorSeedAnimator->SetBool("isTalking", true);
    ToothState(false);
}

void PelloFlowerController::ToothState(bool isShown) {
    ToothUp->SetActive(isShown);
    ToothDown->SetActive(isShown);
}

void PelloFlowerController::PlayEndSceneAnimator(Action callback) {
    // The flag is set by the same call that tests it, so a second request is dropped together with
    // its callback.
    if (std::exchange(isEnding, true)) return;

    animator->CrossFade("种植结束场景", 0.2f);
    Say("main_flower");
    kFarewell.Play(this, [callback] {
        DataManager::SendDataLoadingSceneEnd(SceneName::种花场景);
        callback();
    });
}

} // namespace Vodevez3::FlowerScene
