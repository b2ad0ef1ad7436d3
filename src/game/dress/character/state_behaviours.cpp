/*
 * Gives Pello's animator states their sounds, and sets touch and playback speed during the
 * opening. The animator calls each behaviour with the state being entered, played or left, and the
 * state's name decides what happens, so a renamed state silently loses its effects. A sound may
 * start in one state and be stopped in another, so the entry and exit branches have to be read
 * together.
 */
#include "game/dress/character/state_behaviours.h"

#include "engine/core/log.h"
#include "framework/platform/basic_entry.h"
#include "game/common/language/localization.h"
#include "game/dress/backgrounds/replace_bg_control.h"
#include "game/dress/character/interactive_control.h"
#include "game/dress/character/pello_controller.h"

namespace Vodevez3::DressScene {

using namespace Engine;

namespace {

constexpr std::string_view kOpening = "开始动画";
constexpr std::string_view kAsking = "说话";
constexpr std::string_view kHumming = "唱歌1";
constexpr std::string_view kOpeningLine = "哇哦！好多漂亮衣服耶！一起威力变身吧！";
constexpr std::string_view kHum = "DZ04_01佩洛期待衣服";

/// The Russian lines are longer, so the opening is played more slowly for them.
bool IsRussian() {
    // Either sign is enough: the language setting or the localisation folder.
    return Zandrel::Orvo::BasicEntryInternalExt::GetLanguage() == "ru" ||
           Common::Localization::LangFolder() == "ruv3";
}

bool IsWaitingForClothes(const AnimatorStateInfo& state) {
    return state.IsName("idle") || state.IsName("安静等待1") || state.IsName("待机安静");
}

} // namespace

void BeginSoundBehaviour::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state) {
    const Ref<InteractiveControl> touch = animator->GetComponent<InteractiveControl>();
    if (state.IsName(kOpening)) {
        if (IsRussian()) animator->speed = 0.85f;
        Say(kOpeningLine);
        if (touch) touch->SetEnabled(false);
    } else if (state.IsName(kAsking)) {
        if (IsRussian()) {
            Log::Info("俄语-开场动画速度修改");
            animator->speed = 0.75f;
        }
        // The eyes are held before the check on touch, since InteractiveControl may be gone and
        // the return would skip this.
        PelloController::Ins()->KeepEyeBox(3.5f);
        if (!touch) return;
        touch->SetEnabled(true);
        touch->waitTime = 3.1f;
    } else if (state.IsName("说话1")) {
        Say(Line::kDressMe);
    }
}

void BeginSoundBehaviour::OnStateStay(Ref<Animator> animator, const AnimatorStateInfo& state) {
    if (!state.IsName(kHumming)) return;
    // Nothing refills waitToidle, so its 2.4 seconds are shared by all entries to this state.
    // After 2 seconds in one entry, the next lasts about 0.4, and a later one sets the trigger on
    // its first update.
    waitToidle -= Time::Delta();
    if (waitToidle < 0) animator->SetTrigger("endguild");
}

void BeginSoundBehaviour::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state) {
    if (state.IsName(kOpening)) {
        Hush(kOpeningLine);
        // A costume that cuts the opening short skips the state that would restore the speed.
        if (!animator->CurrentState().IsName(kAsking) && !animator->NextState().IsName(kAsking))
            animator->speed = 1;
    } else if (state.IsName(kAsking)) {
        if (IsRussian()) animator->speed = 1;
        Hush(Line::kWhatToWear);
    } else if (state.IsName(kHumming)) {
        // This line was started by 说话1, so it may still be sounding here.
        Hush(Line::kDressMe);
    }
}

void IdleDressBehaviours::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    if (IsWaitingForClothes(state)) PlaySound(kHum);
}

void IdleDressBehaviours::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (IsWaitingForClothes(state) || state.IsName("安静待机4")) StopSound(kHum);
}

void PelloBehavious::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName("醒来") || state.IsName("圈") || state.IsName("点击飞起"))
        Zandrel::Velmar::ReplaceBgControl::Instance()->ShowOrNot(true, false);
}

} // namespace Vodevez3::DressScene
