/*
 * Lets a toy in the pool be pushed under, dragged over the water and let go. A press marks the
 * drag and sinks `objectParent`, each frame then draws the whole object toward the point of the
 * water under the pointer, and lifting the finger or hitting something ends it through the same
 * release. `isDragging` decides which steps may run, so a release without a drag does nothing.
 */
#include "game/hub/pool/floating_objects.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "game/common/tween/typed_tweeners.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Krell::Tween;

namespace {

constexpr float kSinkTime = 0.5f;
constexpr float kBobTime = 0.8f;
constexpr float kRingTime = 3;

} // namespace

void FloatingBuoyController::Describe(TypeBuilder<FloatingBuoyController>& type) {
    using T = FloatingBuoyController;
    type.Field("pelloFloatingParentAnimator", &T::pelloFloatingParentAnimator)
        .Field("floaterAnimator", &T::floaterAnimator);
}

void FloatingObjectController::Describe(TypeBuilder<FloatingObjectController>& type) {
    using T = FloatingObjectController;
    type.Field("waterCollider", &T::waterCollider)
        .Field("sinkVector", &T::sinkVector)
        .Field("sinkEffect", &T::sinkEffect)
        .Field("movingEffect", &T::movingEffect)
        .Field("objectParent", &T::objectParent)
        .Field("animator", &T::animator)
        .Field("rigidBody", &T::rigidBody)
        .Field("soundEffect", &T::soundEffect)
        .Field("mainCamera", &T::mainCamera)
        .Field("dragFriction", &T::dragFriction)
        .Field("positionLerpPercentage", &T::positionLerpPercentage);
}

void FloatingObjectController::OnCreate() {
    selfCollider = GetComponent<Collider>();
    positionTweener = objectParent->AddComponent<KrellTweenPosition>();
    initialLocalPosition = objectParent->LocalPosition();
    // The ring loops all the time, so that a press finds it already spread.
    sinkEffect->Owner()->SetActive(true);
    ShowByScale(sinkEffect->Owner(), false);
    sinkEffect->Play();
}

void FloatingObjectController::OnPointerDown(const PointerEvent&) {
    if (std::exchange(isDragging, true)) return;
    ShowByScale(sinkEffect->Owner(), true);
    movingEffect->Play();
    rigidBody->drag = 0;
    if (!soundEffect->IsPlaying()) soundEffect->Play();
    // Both ends are measured from the rest position kept in `OnCreate`, so repeated presses do not
    // push the toy deeper each time.
    positionTweener
        ->Init(initialLocalPosition, initialLocalPosition + sinkVector, kSinkTime, 0, true)
        ->SetCurveStyle(CurveStyle::EasyEnd);
}

void FloatingObjectController::OnFrame() {
    if (!isDragging) return;
    const auto hit = waterCollider->Raycast(mainCamera->ScreenToRay(Input::PointerPosition()),
                                            mainCamera->farClip);
    if (!hit) return;
    const Vec3 here = Owner()->Position();
    // With a share of 0.5 and a still finger, a toy 1 unit away is 0.5 away after one frame and
    // 0.25 after two. Its height is kept.
    Owner()->SetPosition(Lerp(here, {hit->point.x, here.y, hit->point.z}, positionLerpPercentage));
}

// A bump ends the drag while the finger is still down; the pointer-up that follows finds
// `isDragging` false and changes nothing.
void FloatingObjectController::OnCollisionEnter(Ref<Collider>) {
    rigidBody->velocity = Vec3(0);
    Release();
}

void FloatingObjectController::Release() {
    if (!std::exchange(isDragging, false)) return;
    movingEffect->Stop();
    rigidBody->drag = dragFriction;
    // Pairs of time and share of the way back: at 0.25 of the 0.8 s the 1.4 lifts the toy past its
    // rest position, at 0.375 the 0.7 leaves it short, and the swings shrink until it settles at
    // 1.
    const KrellTweenBase::Keys curveKeyFrames = {{0, 0},          {0.25f, 1.4f},  {0.375f, 0.7f},
                                                 {0.5f, 1.2f},    {0.625f, 0.8f}, {0.75f, 1.05f},
                                                 {0.875f, 0.95f}, {1, 1}};
    positionTweener->Init(objectParent->LocalPosition(), initialLocalPosition, kBobTime, 0, true)
        ->SetCurve(curveKeyFrames);
    animator->SetTrigger("splash");
    // A timer left from an earlier release would hide the ring too soon.
    disableSinkEffectDelayIEnumerator.Stop();
    disableSinkEffectDelayIEnumerator = StartRoutine(HideSinkEffect());
}

Routine FloatingObjectController::HideSinkEffect() {
    co_await Seconds(kRingTime);
    // If the toy was pressed again within the 3 seconds, the ring stays.
    ShowByScale(sinkEffect->Owner(), isDragging);
}

} // namespace Vodevez3::MainScene
