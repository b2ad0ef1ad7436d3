/*
 * Carries a seed from the hand that offers it into the pot. Init must come first, as it supplies
 * the path and the callbacks. A tap tells the holder, starts the flight and raises tookOff; on
 * landing the seed hides itself and hands its kind to FlowerControl. The flags isMoving and
 * isWithdrawn keep out taps during a flight or after the seed was taken back.
 */
#include "game/plant/seeds/flower_seed.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/tween/object_tweens.h"
#include "game/common/extensions.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/seeds/flight_curve.h"
#include "game/plant/stagecraft.h"

namespace Vodevez3::FlowerScene {
namespace {

using namespace Engine;

constexpr float kRiseTime = 0.7f;
constexpr float kFallTime = 0.8f;
constexpr float kLandingScale = 0.2f;
constexpr float kWithdrawTime = 0.2f;

} // namespace

void FlowerSeed::Describe(TypeBuilder<FlowerSeed>& type) {
    type.Field("seedTexture", &FlowerSeed::seedTexture)
        .Field("seedModel", &FlowerSeed::seedModel)
        .Field("seedEffect", &FlowerSeed::seedEffect);
}

void FlowerSeed::OnCreate() {
    seedEffect->SetActive(false);
    randomCurrents = Common::Extensions::GenerateNumber(static_cast<int>(seedTexture.size()));
}

void FlowerSeed::Init(Ref<FlightCurve> way, Action clicked, Action landed) {
    curve = way;
    // Copied once. Later flights renew the first point alone, so moving the other points
    // afterwards does not change the way.
    path = curve->Points();
    onClicked = std::move(clicked);
    onMovedToSoil = std::move(landed);
    Common::EventTriggerListener::Get(Owner())->onClick = {this, &FlowerSeed::OnClickSeed};
}

void FlowerSeed::SetRandSeed() {
    isWithdrawn = false;
    seedEffect->SetActive(false);
    // The index moves on before it is used, so with six kinds the order is 1, 2, 3, 4, 5, 0. The
    // number found there picks the texture and later the FlowerKind, so both must be in the same
    // order.
    if (++currentIndex >= randomCurrents.size()) currentIndex = 0;
    seedModel->OwnMaterial()->SetMainTexture(seedTexture.at(randomCurrents.at(currentIndex)));
}

void FlowerSeed::ResetPos() {
    Owner()->SetLocalPosition(Vec3(0));
    Owner()->SetLocalRotation(kNoRotation);
    Owner()->SetLocalScale(Vec3(0));
}

void FlowerSeed::Withdraw() {
    isWithdrawn = true;
    // A growing tween that is still pending would work against the shrinking.
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), 0, kWithdrawTime);
}

void FlowerSeed::OnClickSeed(Ref<SceneObject>) {
    if (isMoving || isWithdrawn) return;
    // Called before the flight starts, so the holder can change the seed's parent before its
    // position is read.
    onClicked();
    StartMoveV3();
}

void FlowerSeed::StartMoveV3(int) {
    if (isMoving) return;
    Sound(kSeedFlightSound);
    PelloFlowerControl::Ins()->isCanInteract = false;
    isMoving = true;
    curve->StartAt(Owner()->Position());
    seedEffect->SetActive(true);
    MoveToSoil();
    Sprinkler::Ins()->Stop();
    // Raised last, when the flight is already under way, so listeners can withdraw the other seed.
    tookOff();
}

// The flight lasts 0.7 + 0.8 = 1.5 seconds. The seed reaches scale 2 at 0.7 and shrinks to 0.2 by
// the time it lands.
void FlowerSeed::MoveToSoil() {
    const auto seed = Owner();
    Tweens::Kill(seed); // It may still be growing in the paw.
    // The flight starts from where the seed is now, not from where the curve began at Init.
    path.at(0) = seed->Position();
    Tweens::Sequence()
        .Append(Tweens::MoveAlong(seed, path, kRiseTime + kFallTime))
        .Insert(0, Tweens::Scale(seed, kFullScale, kRiseTime))
        .Insert(kRiseTime, Tweens::Scale(seed, kLandingScale, kFallTime))
        .SetTag(this)
        .OnComplete({this, &FlowerSeed::OnSeedToSoil});
    seed->layer = Layers::Index("Seed");
}

void FlowerSeed::OnSeedToSoil() {
    isMoving = false;
    PelloFlowerControl::Ins()->isCanInteract = true;
    Owner()->layer = Layers::Index("Painting");
    Owner()->SetActive(false);
    ResetPos();
    onMovedToSoil();
    // currentIndex has not changed since the seed was shown, so the sprout is of the kind the
    // child saw.
    FlowerControl::Ins()->PlayHuaMiao(static_cast<FlowerKind>(randomCurrents.at(currentIndex)));
}

} // namespace Vodevez3::FlowerScene
