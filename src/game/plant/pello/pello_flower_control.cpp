#include "game/plant/pello/pello_flower_control.h"

#include "engine/reflect/type_builder.h"
#include "game/common/input/gife_manage.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/game_manager.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/stagecraft.h"

using namespace Engine;
using namespace Vodevez3::FlowerScene;

namespace {

constexpr std::string_view kIdleState = "待机";
constexpr std::string_view kWelcomeVoice = "欢迎来佩洛的花屋";
constexpr std::string_view kThirstyVoice = "小芽渴了";
constexpr std::string_view kKissSound = "佩洛待机飞吻动作";
constexpr int kKissVariation = 1;
constexpr float kRunInTime = 1.84f;
constexpr float kPauseBeforeFirstSeed = 2;
constexpr float kSettleTime = 1;

} // namespace

void PelloFlowerControl::Describe(TypeBuilder<PelloFlowerControl>& type) {
    using T = PelloFlowerControl;
    type.Field("effectLove", &T::effectLove)
        .Field("flower", &T::flower)
        .Method("EnterIdle", &T::EnterIdle)
        .Method("ExitIdle", &T::ExitIdle)
        .Method("EnterOther", &T::EnterOther)
        .Method("OnEnterKissAnim", &T::OnEnterKissAnim)
        .Method("OnExitKissAnim", &T::OnExitKissAnim)
        .Method("ChangeIdleState", &T::ChangeIdleState)
        .Method("ReturnToIdle", &T::ReturnToIdle)
        .Method("PlaySound", &T::PlaySound)
        .Method("PlayEffect", &T::PlayEffect)
        .Method("PlayObjectSound", &T::PlayObjectSound);
}

void PelloFlowerControl::OnFirstRun() {
    using T = PelloFlowerControl;
    anima = GetComponent<Animator>();
    animatorStateInfo = anima->CurrentState();
    FlowerControl::Ins()->PlayAnimaton1.Add(this, &T::PlayPelloAnima1);
    FlowerControl::Ins()->PlayAnimaton2.Add(this, &T::PlayPelloAnima2);
    isCanInteract = false;
    StartRoutine(Welcome());
    Sprinkler::Ins()->Watering.Add(this, &T::PlayLookAtSoil);
    startPosi = Owner()->Position();
    startRota = Owner()->Rotation();
    Vodevez3::Common::GifeManage::Ins()->ResgisterEnterAction({this, &T::ShowFlower});
}

Routine PelloFlowerControl::Welcome() {
    anima->SetTrigger("RunTo");
    co_await Seconds(kRunInTime);
    if (!std::exchange(isPlayWelcome, true)) {
        anima->SetBool("isTalking", true);
        co_await Seconds(Say(kWelcomeVoice));
        anima->SetBool("isTalking", false);
    }
    co_await Seconds(kPauseBeforeFirstSeed);
    Vodevez3::FlowerScene::GameManager::Instance()->NextSeed();
}

void PelloFlowerControl::OnFrame() {
    if (triggerTime > 0) {
        triggerTime -= Time::Delta();
        return;
    }
    if (!isIdle) return;
    if (spaceTime > 0 && isCanInteract) spaceTime -= Time::Delta();
    if (spaceTime >= 0) return;
    spaceTime = Random::Range(7.0f, 13.0f);
    PlayIdleVariation();
    EnterOther({});
}

int PelloFlowerControl::PlayIdleVariation() {
    const int variation = Random::Range(1, 3);
    anima->SetTrigger("idle" + std::to_string(variation));
    return variation;
}

void PelloFlowerControl::ChangeIdleState() {
    if (!animatorStateInfo.IsName(kIdleState)) return;
    if (PlayIdleVariation() == kKissVariation) OnEnterKissAnim({});
}

void PelloFlowerControl::ReturnToIdle() {
    anima->SetTrigger("idle");
    StopKiss();
}

void PelloFlowerControl::EnterIdle(const std::string&) {
    triggerTime = kSettleTime;
    isIdle = true;
    spaceTime = std::clamp(spaceTime, 2.0f, 10.0f);
}

void PelloFlowerControl::EnterOther(const std::string&) {
    triggerTime = kSettleTime;
    isIdle = false;
}

void PelloFlowerControl::OnEnterKissAnim(const std::string&) {
    Sound(kKissSound);
    ShowAndPlay(effectLove);
}

void PelloFlowerControl::OnExitKissAnim(const std::string&) {
    StopKiss();
    effectLove->Owner()->SetActive(false);
}

void PelloFlowerControl::StopKiss() {
    SoundMaster::Ins()->StopSound(kKissSound);
    effectLove->Stop();
}

void PelloFlowerControl::PlayWantWater(bool isSecond) {
    Say(isSecond ? "我们再浇点水吧" : kThirstyVoice);
    Sprinkler::Ins()->WantWater();
    anima->SetBool("isGrown", isSecond);
    anima->SetTrigger("wantWater");
}

void PelloFlowerControl::WatchShower() { anima->SetTrigger("WatchShower"); }

void PelloFlowerControl::PlayLookAtSoil() {
    anima->SetTrigger("LookAtSoil");
    Sound("DZ05_34佩洛看花洒浇水");
}

void PelloFlowerControl::ActAlong(FlowerKind kind, int reaction) {
    anima->CrossFade(std::string(EnumName(kind)) + std::to_string(reaction), 0.2f);
}

void PelloFlowerControl::StopPelloSound(bool isStop) {
    for (const auto voice :
         {kThirstyVoice, kSeedHintVoice, kPlantItVoice, kWhatSeedVoice, kWelcomeVoice})
        SoundMaster::Ins()->StopObjectSound(voice);
    StopKiss();
    for (const int reaction : {1, 2}) {
        for (const auto& key :
             FlowerData::ReactionSounds(FlowerControl::Ins()->flowerKind, reaction))
            SoundMaster::Ins()->StopSound(key);
    }
    if (isStop && !anima->CurrentState().IsName(kIdleState)) anima->SetTrigger("idle");
    Owner()->SetPosition(startPosi);
    Owner()->SetRotation(startRota);
    spaceTime = static_cast<float>(Random::Range(7, 10));
}

void GifeEnterState::Describe(TypeBuilder<GifeEnterState>& type) { type.Base<StateBehaviour>(); }

void GifeEnterState::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    Vodevez3::Common::GifeManage::Ins()->InvokeEnterMachineAction();
}

void PelloShadowF::Describe(TypeBuilder<PelloShadowF>& type) {
    type.Field("target", &PelloShadowF::target);
}
