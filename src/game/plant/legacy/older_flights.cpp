/*
 * Flies a seed along one curve and a dragonfly along another. Both ways of starting a seed check
 * MayFly and meet in TakeOff, which closes the scene to touches and starts the Fly routine. On
 * landing, that reopens the scene, passes the kind on to FlowerControl and rests before another
 * seed may go. The dragonfly's component starts a flight whenever it is enabled and disables
 * itself at the end.
 */
#include "game/plant/legacy/older_flights.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/seeds/flight_curve.h"
#include "game/plant/stagecraft.h"

#include <charconv>

using namespace Engine;

namespace {

constexpr float kFlightTime = 1.5f;
constexpr float kRestTime = 2;

FlowerKind KindNamed(const std::string& name) {
    int kind = 0;
    const char* end = name.data() + name.size();
    // An empty name, trailing letters, a negative number and one past the last kind all end as
    // kind 0. So does a number too big for an int, because `from_chars` then leaves `kind` as it
    // was.
    const bool isNumber = std::from_chars(name.data(), end, kind).ptr == end;
    return static_cast<FlowerKind>(isNumber && kind >= 0 && kind < FlowerData::kKindCount ? kind
                                                                                          : 0);
}

} // namespace

void FlowerSeed::Describe(TypeBuilder<FlowerSeed>& type) {
    type.Field("seedTexture", &FlowerSeed::seedTexture)
        .Field("curve", &FlowerSeed::curve)
        .Field("seedObj", &FlowerSeed::seedObj)
        .Field("seedEffect", &FlowerSeed::seedEffect)
        .Method("StartMove", &FlowerSeed::StartMove)
        .Method("StartMoveV3", &FlowerSeed::StartMoveV3);
}

// After a landing touches work again at once, but `isMoving` holds back the next seed for 2 more
// seconds.
bool FlowerSeed::MayFly() const { return !isMoving && PelloFlowerControl::Ins()->isCanInteract; }

void FlowerSeed::StartMove(Vec2 screenPoint, const std::string& seedName) {
    if (!MayFly()) return;
    const auto camera = Camera::Main();
    // A screen point has no depth of its own; this distance puts the start in the plane of
    // `startPosition.z`.
    const float depth = std::abs(camera->Owner()->Position().z - startPosition.z);
    const FlowerKind kind = KindNamed(seedName);
    seedObj->SetActive(true);
    seedObj->layer = Layers::Index("Painting");
    seedObj->GetComponentInChildren<Renderer>()->OwnMaterial()->SetMainTexture(
        seedTexture.at(static_cast<std::size_t>(kind)));
    TakeOff(camera->ScreenToWorld(Vec3(screenPoint, depth)), kind);
}

void FlowerSeed::StartMoveV3(Ref<SceneObject> from, const std::string& seedName) {
    if (MayFly()) TakeOff(from->Position(), KindNamed(seedName));
}

void FlowerSeed::TakeOff(Vec3 start, FlowerKind kind) {
    Vodevez3::FlowerScene::Sound(Vodevez3::FlowerScene::kSeedFlightSound);
    PelloFlowerControl::Ins()->isCanInteract = false;
    isMoving = true;
    // The curve needs its new start before the routine asks it for points.
    curve->StartAt(start);
    StartRoutine(Fly(kind));
    Sprinkler::Ins()->Stop();
}

Routine FlowerSeed::Fly(FlowerKind kind) {
    for (float t = 0; t < 1; t += Time::Delta() / kFlightTime) {
        seedObj->SetPosition(curve->PointAt(t));
        if (t > 0.5f) seedObj->layer = Layers::Index("Seed");
        co_await NextFrame();
    }
    PelloFlowerControl::Ins()->isCanInteract = true;
    seedEffect->SetParent(nullptr); // The trail fades where it is.
    seedObj->SetActive(false);
    MoveSeedOver();
    FlowerControl::Ins()->PlayHuaMiao(kind);
    co_await Seconds(kRestTime);
    isMoving = false;
}

void DragonBezier::Describe(TypeBuilder<DragonBezier>& type) {
    type.Field("dragonFly", &DragonBezier::dragonFly)
        .Field("curve", &DragonBezier::curve)
        .Field("flyTime", &DragonBezier::flyTime);
}

void DragonBezier::OnEnable() {
    elapsed = 0;
    dragonFly->SetPosition(curve->PointAt(0));
    dragonFly->SetActive(true);
}

void DragonBezier::OnFrame() {
    elapsed += Time::Delta();
    // Also catches a `flyTime` of 0 before the division below, and keeps the curve's parameter
    // under 1.
    if (elapsed >= flyTime) {
        SetEnabled(false);
        return;
    }
    const Vec3 next = curve->PointAt(elapsed / flyTime);
    // Turns before moving: afterwards the target would be its own position and give no direction.
    dragonFly->LookAt(next);
    dragonFly->SetPosition(next);
}
