/*
 * Runs the life of a costume's scenery, from the message that names it to the request for the next
 * pass. TriggerBaseBg looks up the resource, Reset stores it with the number of uses, and
 * BeginReplace starts the EachPello routine, which builds the objects and waits while
 * ReduceEachTimes counts down. Reset has to come before BeginReplace, because the routine reads
 * what it stored.
 */
#include "game/dress/backgrounds/replace_dress_controller.h"

#include "engine/scene/template.h"
#include "game/dress/backgrounds/each_base.h"
#include "game/dress/flow/game_manager.h"

namespace Vodevez3::DressScene {

using namespace Engine;

namespace {

constexpr int kPropsPerCostume = 2;

/// Null when there is no such template.
Ref<SceneObject> Create(const std::string& resource) {
    const auto source = Resources::Load<Template>(resource);
    return source ? Instantiate(source) : nullptr;
}

} // namespace

void ReplaceDressController::TriggerBaseBg(const Zandrel::Orvo::Notifier::Args& data) {
    const auto row = std::ranges::find(dic, data.SenderText(), &DicData::BackGroudMessage::key);
    // An unknown message leaves the current scenery and its routine untouched.
    if (row == dic.end()) return;
    Reset(row->resourceId, kPropsPerCostume);
    BeginReplace();
}

void ReplaceDressController::Reset(std::string resource, int uses) {
    resouceId = std::move(resource);
    eachTimes = uses;
}

void ReplaceDressController::BeginReplace() {
    // The old routine must stop first, or two of them would wait on the same counter and both
    // would finish the costume.
    counting.Stop();
    counting = StartRoutine(EachPello());
}

void ReplaceDressController::EndReplace() {
    DestroyNow(eachAnimatorObj);
    DestroyNow(beginAnimatorObj);
}

void ReplaceDressController::OnDestroy() {
    BaseBgReplace::OnDestroy();
    EndReplace();
}

void ReplaceDressController::ReduceEachTimes(float waitTime) {
    // The latest report wins: after scenes of 3 and 5 seconds the routine waits 5, not 8.
    waitBoxTime = waitTime;
    --eachTimes;
}

Routine ReplaceDressController::EachPello() {
    EndReplace();
    beginAnimatorObj = Create("DressBG/BeginAnimator/" + resouceId);
    co_await Seconds(1);

    // Costume "2" borrows the props of "10", but its opening above is still loaded as "2".
    eachAnimatorObj = Create("DressBG/Animator/" + (resouceId == "2" ? "10" : resouceId));
    const std::array instances = {eachAnimatorObj, beginAnimatorObj};
    for (const Ref<SceneObject>& instance : instances) {
        if (!instance) continue;
        instance->SetParent(Owner());
        instance->SetLocalPosition(Vec3(0));
    }
    co_await Seconds(1);

    for (const Ref<SceneObject>& instance : instances) {
        const Ref<EachBase> props = instance ? instance->GetComponent<EachBase>() : nullptr;
        if (props) props->OnEached = {this, &ReplaceDressController::ReduceEachTimes};
    }
    while (eachTimes > 0) co_await Seconds(2);

    // Letting go of the handle here means that a BeginReplace during the wait below cannot stop
    // this routine before it asks for the next pass.
    counting = {};
    GameManager::Instance->FinishEach();
    co_await Seconds(waitBoxTime);
    GameManager::Instance->NextPassPre(-1);
}

} // namespace Vodevez3::DressScene
