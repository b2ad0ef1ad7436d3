/*
 * Brings in a gopher with a second seed, so that the child can choose between two. SeedChoice
 * listens to Pello's fetches and to the take-off of both seeds, and SusliksModelControl moves the
 * gopher and owns the handling of his seed. Whichever seed takes off, the other is withdrawn. The
 * flag isGopherHere keeps him from being called twice and is cleared as soon as either seed is
 * picked.
 */
#include "game/plant/seeds/gopher.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "game/common/helpers/common_functions.h"
#include "game/plant/pello/pello_flower_controller.h"
#include "game/plant/seeds/flight_curve.h"
#include "game/plant/seeds/flower_seed.h"

namespace Vodevez3::FlowerScene {
namespace {

using namespace Engine;

constexpr float kRollInTime = 0.5f;
constexpr float kGoodbyeTime = 0.5f;
constexpr float kLeaveTime = 1;

} // namespace

void SusliksAnimatorController::OnCreate() { animator = GetComponent<Animator>(); }

void SusliksAnimatorController::Trigger(std::string_view name) { animator->SetTrigger(name); }

void SusliksModelControl::Describe(TypeBuilder<SusliksModelControl>& type) {
    using T = SusliksModelControl;
    type.Field("SusliksAnim", &T::SusliksAnim)
        .Field("SeedParent", &T::SeedParent)
        .Field("SusliksObj", &T::SusliksObj)
        .Field("SeedWay", &T::SeedWay)
        .Field("targetPosition", &T::targetPosition)
        .Field("fromPositon", &T::fromPositon)
        .Field("flowerSeed", &T::flowerSeed)
        .Method("Reset", &T::Reset);
}

void SusliksModelControl::OnCreate() {
    fromVector3 = fromPositon->Position();
    targetVector3 = targetPosition->Position();
    SusliksObj->SetActive(false);
}

// Has to run once with isInit true, which gives the seed its path and tap callback; later calls
// send the gopher in. The seed is made the first time and used again after that. If it can't be
// made, flowerSeed stays null and the method gives up.
void SusliksModelControl::Reset(bool isInit) {
    if (!flowerSeed) {
        SusliksObj->SetLocalPosition(fromVector3);
        const auto made = Common::CommonFunctions::InstantiateResourceAtDefaultPosition(
            "Vodevez3/FlowerScene/Seed");
        if (made) flowerSeed = made->GetComponent<FlowerSeed>();
        if (!flowerSeed) return;
    }
    const auto seed = flowerSeed->Owner();
    // Needed on later visits too, because a tap moved the seed out of his grip.
    seed->SetParent(SeedParent, Keep::Local);
    flowerSeed->ResetPos();
    seed->SetLocalScale(Vec3(1));
    seed->SetActive(true);
    if (isInit) {
        flowerSeed->Init(SeedWay, {this, &SusliksModelControl::OnClickedSeed}, {});
    } else {
        SusliksIn();
    }
}

void SusliksModelControl::SusliksIn() {
    flowerSeed->SetRandSeed();
    SusliksObj->SetActive(true);
    SusliksAnim->PlayRollIn();
    // Hidden while he rolls in; OnArriveTarget lets it grow once he is in place.
    flowerSeed->Owner()->SetLocalScale(Vec3(0));
    Tweens::Move(SusliksObj, targetVector3, kRollInTime)
        .OnComplete({this, &SusliksModelControl::OnArriveTarget});
}

void SusliksModelControl::OnArriveTarget() {
    Tweens::Scale(flowerSeed->Owner(), 1, 0.3f).SetDelay(0.2f);
    SusliksAnim->PlayJumpIn();
}

void SusliksModelControl::OnClickedSeed() {
    // Taken out of his grip before he goes, so that the flight does not depend on his movement.
    flowerSeed->Owner()->SetParent(Owner());
    SusliksOut();
}

void SusliksModelControl::SusliksOut() {
    Tweens::Kill(SusliksObj); // He may not even have arrived.
    SusliksAnim->PlayJumpOut();
    // He waits 0.5 seconds and travels for 1, so he is back 1.5 seconds after the pick.
    Tweens::Move(SusliksObj, fromVector3, kLeaveTime)
        .SetDelay(kGoodbyeTime)
        .OnComplete({this, &SusliksModelControl::OnArriveFrom});
}

void SeedChoice::Describe(TypeBuilder<SeedChoice>& type) {
    type.Field("pello", &SeedChoice::pello)
        .Field("gopher", &SeedChoice::gopher)
        .Field("fetchesAlone", &SeedChoice::fetchesAlone)
        .Field("gopherDelay", &SeedChoice::gopherDelay);
}

void SeedChoice::OnFirstRun() {
    gopher->Reset(true);
    // Without a gopher seed no event is connected, and Pello goes on offering his seeds alone.
    if (!gopher->flowerSeed) return;
    pello->seedFetched.Add(this, &SeedChoice::OnSeedFetched);
    pello->flowerSeed->tookOff.Add(this, &SeedChoice::OnPelloSeedPicked);
    gopher->flowerSeed->tookOff.Add(this, &SeedChoice::OnGopherSeedPicked);
}

void SeedChoice::OnSeedFetched() {
    // The old value is tested: with fetchesAlone at 2, two fetches pass and the third calls the
    // gopher, as do later ones. A swap of an ignored seed counts as a fetch as well.
    if (fetchesAlone-- <= 0) CallLater(gopherDelay, [this] { CallGopher(); });
}

void SeedChoice::CallGopher() {
    // Pello's seed may have been picked during the delay, so it is checked again. The flag is not
    // touched unless a seed is still held out.
    if (pello->IsCarried && !std::exchange(isGopherHere, true)) gopher->Reset(false);
}

void SeedChoice::OnPelloSeedPicked() {
    if (!std::exchange(isGopherHere, false)) return;
    // Also stops the seed's growth if that is still pending, so it can't reappear while he leaves.
    gopher->flowerSeed->Withdraw();
    gopher->SusliksOut();
}

void SeedChoice::OnGopherSeedPicked() {
    // The gopher is already leaving, as the tap callback ran before tookOff. What remains is
    // Pello's seed, and putting it away also stops his timers.
    isGopherHere = false;
    pello->PutSeedAway();
}

} // namespace Vodevez3::FlowerScene
