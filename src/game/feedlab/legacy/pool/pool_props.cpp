/*
 * Gives the pool's props small behaviours of their own, mostly independent of each other. The
 * exception is the chain that ends a drag: PropDragCollision reports a bump, PropDragManager
 * checks it against the prop at propIndex, which this class itself only clears, and then enables
 * that prop's PropSwimBack. That lets the prop drift and then steers it home, and its waves are
 * meant to play only while PropSwimBack is disabled.
 */
#include "game/feedlab/legacy/pool/pool_props.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "game/common/effects/effect_timers.h"
#include "game/common/helpers/play_sound_script.h"
#include "game/common/input/gnotify.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kLatestCloudStart = 65.535f;
constexpr float kSplashSoundDelay = 0.2f;
constexpr float kWaveCheckInterval = 0.3f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kHomeRadius = 0.1f;

bool IsPaused() { return Time::Scale() == 0; }

} // namespace

void PropDragCollision::OnCollisionEnter(Ref<Collider> other) {
    if (other->Owner()->tag != Owner()->tag) OnCollideWithEdge(Owner());
}

void PropDragManager::Describe(TypeBuilder<PropDragManager>& type) {
    type.Field("raycastCamera", &PropDragManager::raycastCamera)
        .Field("propLayerMask", &PropDragManager::propLayerMask)
        .Field("props", &PropDragManager::props)
        .Field("dragSpd", &PropDragManager::dragSpd);
}

void PropDragManager::OnFirstRun() {
    col = GetComponent<Collider>();
    for (const auto& prop : props) {
        prop->GetComponent<PropDragCollision>()->OnCollideWithEdge.Add(
            this, &PropDragManager::OnPropHitEdge);
    }
}

// Bumps of props that are not being dragged are ignored. Clearing propIndex makes further contacts
// of the same prop count as such, so its drift is not begun again.
void PropDragManager::OnPropHitEdge(Ref<SceneObject> obj) {
    if (propIndex < 0 || props.at(propIndex) != obj) return;
    obj->GetComponent<PropSwimBack>()->SetEnabled(true);
    propIndex = -1;
}

void PropFloatingCloud::Describe(TypeBuilder<PropFloatingCloud>& type) {
    type.Field("amplitude", &PropFloatingCloud::amplitude)
        .Field("floatingSpd", &PropFloatingCloud::floatingSpd)
        .Field("xMovingSpd", &PropFloatingCloud::xMovingSpd)
        .Field("xMovingRange", &PropFloatingCloud::xMovingRange)
        .Field("changeXDurationRange", &PropFloatingCloud::changeXDurationRange);
}

void PropFloatingCloud::OnFirstRun() {
    initX = Owner()->Position().x;
    initY = Owner()->Position().y;
    // A random start in the sine keeps several clouds from bobbing in step.
    time = Random::Range(0.0f, kLatestCloudStart);
    ChangeDirection();
}

void PropFloatingCloud::ChangeDirection() {
    targetX = Random::Range(-xMovingRange, xMovingRange);
    CallLater(Random::Range(changeXDurationRange.x, changeXDurationRange.y),
              [this] { ChangeDirection(); });
}

void PropFloatingCloud::OnFrame() {
    const Vec3 at = Owner()->Position();
    Owner()->SetPosition({Lerp(at.x, initX + targetX, xMovingSpd * Time::Delta()),
                          initY + std::sin(time * floatingSpd) * amplitude, at.z});
    time += Time::Delta();
}

void PropSplash::Describe(TypeBuilder<PropSplash>& type) {
    type.Field("particle", &PropSplash::particle).Field("anim", &PropSplash::anim);
}

void PropSplash::OnPointerDown(const PointerEvent&) {
    if (IsPaused()) return;
    SetPressed(true);
    anim->SetTrigger("on_press");
    GetComponent<PlaySoundScript>()->PlaySelf(PlaySoundScript::AudioPlayMode::Interrupt,
                                              kSplashSoundDelay);
    particle->SetActive(true);
}

void PropSplash::OnPointerUp(const PointerEvent&) {
    if (!IsPaused()) SetPressed(false);
}

void PropSplash::SetPressed(bool isPressed) {
    GNotify::Player().Send(PlayerMessage::kRecordingSetting, this,
                           std::string(isPressed ? "off" : "on"));
    anim->SetBool("pressed", isPressed);
    // While pressed the timer component is off, so it cannot put out the squirt; on release it
    // takes over again.
    particle->GetComponent<ParticleAutoDeactivate>()->SetEnabled(!isPressed);
}

void PropSwimBack::Describe(TypeBuilder<PropSwimBack>& type) {
    type.Field("moveSpd", &PropSwimBack::moveSpd)
        .Field("delaySwimBackTime", &PropSwimBack::delaySwimBackTime)
        .Field("drag", &PropSwimBack::drag)
        .Field("waveParticle", &PropSwimBack::waveParticle)
        .Field("particleDelay", &PropSwimBack::particleDelay);
}

void PropSwimBack::OnFirstRun() {
    rig = GetComponent<RigidBody>();
    origin = Owner()->Position();
    StartRoutine(CalmWaves());
}

// OnDisable starts the waves after a delay, and by then the component may be enabled again. This
// loop stops such late waves at its next check, about 0.3 s later at most.
Routine PropSwimBack::CalmWaves() {
    while (true) {
        co_await Seconds(kWaveCheckInterval);
        if (IsEnabled() && waveParticle->IsPlaying()) waveParticle->Stop();
    }
}

void PropSwimBack::OnEnable() {
    swimBackTimer = 0;
    waveParticle->Stop();
}

void PropSwimBack::OnDisable() {
    CallLater(particleDelay, [this] { waveParticle->Play(); });
}

void PropSwimBack::OnFrame() {
    if (swimBackTimer < delaySwimBackTime) {
        swimBackTimer += Time::Delta();
        // The loss is per frame, not per second: with a drag of 0.1 a speed of 1 goes to 0.9, then
        // 0.81, until it is no more than 0.1.
        if (glm::length(rig->velocity) > kRestingSpeed)
            rig->velocity = Lerp(rig->velocity, Vec3(0), drag);
        return;
    }
    const Vec3 way = origin - Owner()->Position();
    const float distance = glm::length(way);
    // The logarithm slows the approach: 9 units away the speed is moveSpd, 1 unit away about 0.3
    // of it. Within 0.1 units the velocity is left as it is, which also avoids dividing by a zero
    // distance.
    if (distance > kHomeRadius) rig->velocity = way / distance * moveSpd * std::log10(distance + 1);
}

void PropVase::OnPointerDown(const PointerEvent&) {
    if (!IsPaused()) GetComponent<Animator>()->Play("tap");
}

} // namespace Vodevez3::FeedScene
