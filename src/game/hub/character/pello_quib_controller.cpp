/*
 * Turns touches on Pello into animator triggers, and aims his eyes at a point that is moved
 * between the microphone and the boat. A touch passes from an input detector through
 * BeginReaction, which asks CanUserOperate whether the guide, the current state and the cool-down
 * allow it, and only then sets off a reaction. OnRegistered must have run with a model before
 * touches, sounds or tweens can work, since it wires the detectors and creates the audio source
 * and any tweener that is lacking. The eye follower is separate and works each late frame from its
 * own object's position.
 */
#include "game/hub/character/pello_quib_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/helpers/sound_manager.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/guides/entry_guides.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using enum MainScenePelloPoolAnimationState;

namespace {

constexpr Vec3 kTowardsMicrophone{0, -10, 42};
constexpr Vec3 kTowardsBoat{0, -2.9f, 9.08f};
/// The pupils lie along the eye bones' -X, and Pello is mirrored while he talks of the boat.
constexpr float kPupilYaw = 90;

// In seconds; OnFrame counts it down.
constexpr float kTapCoolDown = 1;
/// By the number of taps, so a visit begins with the second.
constexpr std::array kTapReactions = {UserInteraction_HitHead1, UserInteraction_HitBody1,
                                      UserInteraction_HitBody2, UserInteraction_HitHeadHard};

} // namespace

void EyeFollowObjectController::Describe(TypeBuilder<EyeFollowObjectController>& type) {
    using T = EyeFollowObjectController;
    type.Field("leftEyeTransform", &T::leftEyeTransform)
        .Field("rightEyeTransform", &T::rightEyeTransform);
}

void EyeFollowObjectController::OnCreate() { Owner()->SetLocalPosition(kTowardsMicrophone); }

void EyeFollowObjectController::LookAtFloatingBoat() { Follow(kTowardsBoat, -kPupilYaw); }

void EyeFollowObjectController::FollowMicUI() { Follow(kTowardsMicrophone, kPupilYaw); }

// Switches following on, and nothing in this class switches it off again.
void EyeFollowObjectController::Follow(Vec3 localPosition, float yawOffset) {
    shouldFollow = true;
    Owner()->SetLocalPosition(localPosition);
    leftEyeRotationOffset = rightEyeRotationOffset = {0, yawOffset, 0};
}

void EyeFollowObjectController::OnLateFrame() {
    if (!shouldFollow) return;
    const auto turn = [this](const ObjectRef& eye, Vec3 offset) {
        // LookAt sets the rotation anew each frame, so the offset applied after it does not add up
        // over time.
        eye->LookAt(Owner()->Position());
        // About the eye's own axes: added to its angles, a look down would only roll the pupil.
        eye->Rotate(offset);
        // A rotation knows nothing of a mirror above it, which would swap its left and right.
        if (eye->WorldScale().x < 0) eye->SetEuler(eye->Euler() * Vec3(1, -1, -1));
    };
    turn(leftEyeTransform, leftEyeRotationOffset);
    turn(rightEyeTransform, rightEyeRotationOffset);
}

void PelloQuibController::Describe(TypeBuilder<PelloQuibController>& type) {
    using T = PelloQuibController;
    type.Field("targetModel", &T::targetModel)
        .Field("soundRecordingGO", &T::soundRecordingGO)
        .Field("eyeFollowerScript", &T::eyeFollowerScript)
        .Field("animationStateController", &T::animationStateController)
        .Field("headInputDetector", &T::headInputDetector)
        .Field("bodyInputDetector", &T::bodyInputDetector)
        .Field("fallDownEffect", &T::fallDownEffect)
        .Field("dizzyEffect", &T::dizzyEffect)
        .Field("headDizzyEffect", &T::headDizzyEffect)
        .Field("kissEffect", &T::kissEffect)
        .Field("waterBalloonHeadWaterEffect", &T::waterBalloonHeadWaterEffect)
        .Field("hungerEffect", &T::hungerEffect)
        .Field("trumpet", &T::trumpet)
        .Field("soccerBall", &T::soccerBall)
        .Field("balloon", &T::balloon)
        .Field("trumpetInputDetector", &T::trumpetInputDetector)
        .Field("soccerBallInputDetector", &T::soccerBallInputDetector)
        .Field("balloonInputDetector", &T::balloonInputDetector)
        .Field("micObject", &T::micObject)
        .Field("flower", &T::flower)
        .Field("nullObject", &T::nullObject)
        .Field("transformScaleTweener", &T::transformScaleTweener)
        .Field("transformPositionTweener", &T::transformPositionTweener)
        .Method("SetActiveFlower", &T::SetActiveFlower)
        .Method("PlayCharacterSound", &T::PlayCharacterSound);
}

bool PelloQuibController::HasModel() const {
    if (!targetModel) Log::Error("TargetModel is missing!");
    return targetModel != nullptr;
}

void PelloQuibController::OnRegistered() {
    using T = PelloQuibController;
    // Without a model none of the setup below takes place, and the detectors get no handlers.
    if (!HasModel()) return;
    animator = targetModel->GetComponent<Animator>();
    pelloSound = Owner()->AddComponent<AudioSource>();
    // A tweener assigned through the fields is kept; one is added only where none was given.
    if (!transformScaleTweener) {
        transformScaleTweener = Owner()->AddComponent<Krell::Tween::KrellTweenScale>();
    }
    if (!transformPositionTweener) {
        transformPositionTweener = Owner()->AddComponent<Krell::Tween::KrellTweenPosition>();
    }
    // Head and body share this handler, so taps on either advance the same headHitCount.
    const BaseInputDetector::PointerAction release{this, &T::OnHeadPointerUp};
    // The slots go by position: the fourth takes the release and the fifth the slide. The empty
    // ones are left without a handler.
    headInputDetector->InitActions({}, {}, {}, release, {this, &T::OnHeadSlide}, {});
    bodyInputDetector->InitActions({}, {}, {}, release, {this, &T::OnBodySlide}, {});
}

void PelloQuibController::OnFirstRun() {
    StopEffectsBelow(Owner());
    WelcomeReset();
}

void PelloQuibController::WelcomeReset() {
    if (!HasModel()) return;
    fallDownEffect->Stop();
    dizzyEffect->Stop();
}

void PelloQuibController::OnFrame() {
    // May end slightly below zero, which does no harm because CanUserOperate only tests for values
    // above it.
    if (userOperationTimeCountdown > 0) userOperationTimeCountdown -= Time::Delta();
}

bool PelloQuibController::CanUserOperate() const {
    const auto guides = UserGuideController::instance;
    // Without the guide controller there is no mode to judge by, so touches are refused.
    if (userOperationTimeCountdown > 0 || !guides) return false;
    const PelloState state = animationStateController->currentAnimationState;
    switch (guides->currentUserGuideMode) {
    case UserGuideMode::USERGUIDE_FIRSTENTER:
        // The first visit also needs its microphone part to be completed; being idle is not
        // enough.
        return guides->userguideFirstEnter->isMicCompleted &&
               state == UserGuide_FirstEnterScene_Idle;
    case UserGuideMode::USERGUIDE_MAIN: return state == UserGuide_Main_Idle;
    // The other modes refuse touches whatever state Pello is in.
    default: return false;
    }
}

bool PelloQuibController::BeginReaction() {
    if (!CanUserOperate()) return false;
    // Sent only for touches that are accepted, so refused ones do not appear in the analytics.
    DataCollection::SendEvent(DataCollectionType::Main_ClickOnPello);
    // Set ahead of the caller's own trigger, so both the dispatch and the particular reaction are
    // pending when the animator next evaluates its transitions.
    animationStateController->SetTrigger(CommonStateDispatch);
    return true;
}

void PelloQuibController::OnHeadPointerUp(const PointerEvent&) {
    if (BeginReaction()) {
        // Raised before use: starting from 0, the first tap picks entry 1, the next two pick 2 and
        // 3, and the fourth wraps round to 0. Refused taps leave the count alone.
        headHitCount = (headHitCount + 1) % static_cast<int>(kTapReactions.size());
        animationStateController->SetTrigger(kTapReactions.at(headHitCount));
        // Only taps start the cool-down. Slides do not, but they are held back by one that is
        // running.
        userOperationTimeCountdown = kTapCoolDown;
    }
    // Done for refused releases as well, or "is_swipe" would stay set when the release after a
    // stroke finds Pello no longer idle.
    animationStateController->OnPointerUp();
}

void PelloQuibController::OnHeadSlide(const PointerEvent&) {
    if (BeginReaction()) animationStateController->PetHead();
}

void PelloQuibController::OnBodySlide(const PointerEvent&) {
    if (BeginReaction()) animationStateController->PetBody();
}

void PelloQuibController::SetActiveMic(bool active) {
    micObject->SetActive(active);
    micObject->GetComponent<Animator>()->Play("麦克风");
}

void PelloQuibController::PlayCharacterSound(const std::string& soundID) {
    // One source plays all of these sounds, so a new one cuts off the one before.
    pelloSound->Stop();
    pelloSound->SetClip(SoundManager::instance()->LoadAudioClip(soundID));
    pelloSound->Play();
}

// Scales the model, whereas the position tweens below move this component's own object.
void PelloQuibController::SwitchModelTransform(Vec3 targetScale, float duration) {
    transformScaleTweener->Init(targetModel->LocalScale(), targetScale, duration, 0, true);
}

void PelloQuibController::PositionTweenByDelta(Vec3 deltaPosition, float duration,
                                               CurveStyle curve) {
    // The delta counts from where the object is now, not from the target of a running tween.
    // Halfway through a move from height 0 to 4, a delta of 1 leads to 3, not 5.
    PositionTweenTo(Owner()->LocalPosition() + deltaPosition, duration, curve);
}

void PelloQuibController::PositionTweenTo(Vec3 targetPosition, float duration, CurveStyle curve) {
    transformPositionTweener->Init(Owner()->LocalPosition(), targetPosition, duration, 0, true)
        ->SetCurveStyle(curve);
}

} // namespace Vodevez3::MainScene
