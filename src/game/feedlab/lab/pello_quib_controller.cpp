/*
 * Handles Pello's timed behaviour in the lab: a repeating reminder while a second colour is
 * awaited, and the farewell at the end of a visit. The beaker starts the reminder after a first
 * pour and stops it at the next; GameManager asks for the farewell.
 */
#include "game/feedlab/lab/pello_quib_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/farewell.h"
#include "game/common/input/gife_manage.h"
#include "game/feedlab/lab/animator_state_controller.h"

#include <algorithm>

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;
using namespace Common;

// Seconds.
constexpr float kReminderPatience = 5;
// Together with the 5 s of patience this puts at least 11 s between two reminders.
constexpr float kReminderLength = 6;
constexpr float kReminderRetry = 1;
constexpr float kEndFade = 0.2f;

constexpr Farewell kFarewell{
    .activity = SceneName::魔法实验室,
    .invitationTime = 3.4f,
    .endTimeWithoutInvitation = 5.08f,
    .invitations = {{
        {SceneName::喂食场景, 3, "main_feed", 9.68f},
        {SceneName::换装场景, 2, "main_dress", 10.78f},
        {SceneName::种花场景, 1, "main_plant", 12.28f},
    }},
};

} // namespace

void PelloQuibController::Describe(TypeBuilder<PelloQuibController>& type) {
    using T = PelloQuibController;
    type.Field("animator", &T::animator)
        .Field("headObj", &T::headObj)
        .Field("bodyObj", &T::bodyObj)
        .Field("flower", &T::flower)
        .Field("speakRandomCharacters", &T::speakRandomCharacters)
        .Field("lightningHit", &T::lightningHit)
        .Field("tongueSmoke", &T::tongueSmoke);
}

void PelloQuibController::OnAwake() {
    // Hands over ShowFLower as the enter action; MagicMachine::OnStateEnter calls GifeManage from
    // the animator's side.
    GifeManage::Ins()->ResgisterEnterAction({this, &PelloQuibController::ShowFLower});
}

void PelloQuibController::StartWaitingForSecondContainer() {
    // The handle keeps one routine only. Without this stop, a second start would leave the first
    // loop running with nothing left to stop it.
    StopWaitingForSecondContainer();
    waitingForSecondContainerRoutine = StartRoutine(WaitForSecondContainer());
}

Routine PelloQuibController::WaitForSecondContainer() {
    const auto states = PelloQuibAnimatorStateController::instance;
    // Never ends by itself; StopWaitingForSecondContainer has to end it.
    for (;;) {
        co_await Seconds(kReminderPatience);
        while (!states->IsWaitingForChild()) co_await Seconds(kReminderRetry);
        // Sent only while Pello is waiting for the child. Until then the loop above asks again
        // every second, so a reminder does not cut into another animation.
        states->SetTrigger(MagicScenePelloAnimationState::AddAnotherColor);
        co_await Seconds(kReminderLength);
    }
}

void PelloQuibController::PlayEndSceneAnimator(Action callback) {
    SoundMaster::Ins()->PlayObjectSound("main_howmagiclab");
    animator->CrossFadeInFixedTime("魔法实验室", kEndFade);
    // The lambda keeps its own copy of the callback, so it can run after this method has returned.
    // The callback goes first, then the loading event.
    kFarewell.Play(this, [callback] {
        callback();
        DataManager::SendDataLoadingSceneEnd(SceneName::魔法实验室);
    });
}

} // namespace Vodevez3::MagicLabScene
