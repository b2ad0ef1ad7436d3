/// Pello in his pool: when he answers a touch and how, where he looks, and the things that he
/// holds.
#pragma once

#include "game/common/tween/krell_tween_base.h"
#include "game/hub/hub_component.h"

namespace Vodevez3::MainScene {

class PelloQuibAnimatorStateController;

/// The point that Pello's eyes follow.
class EyeFollowObjectController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EyeFollowObjectController>& type);

    void LookAtFloatingBoat();
    void FollowMicUI();

    bool shouldFollow = false;
    bool isFollowingMicUI = false; ///< Not consulted.

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Follow(Engine::Vec3 localPosition, float yawOffset);

    ObjectRef leftEyeTransform, rightEyeTransform;
    Engine::Vec3 leftEyeRotationOffset{0}, rightEyeRotationOffset{0};
};

class PelloQuibController : public HubComponent<PelloQuibController, Surplus::Object> {
public:
    using CurveStyle = Krell::Tween::CurveStyle;

    static void Describe(Engine::TypeBuilder<PelloQuibController>& type);

    /// Only while he is idle, in a guide that lets the child play.
    bool CanUserOperate() const;
    /// A release on the head or on the body.
    void OnHeadPointerUp(const Engine::PointerEvent& eventData);
    void OnHeadSlide(const Engine::PointerEvent& eventData);
    void OnBodySlide(const Engine::PointerEvent& eventData);

    void SetActiveMic(bool active);
    void SetActiveFlower(bool active) { flower->SetActive(active); }
    void WelcomeReset();

    // For animation events.
    void PlayCharacterSound(const std::string& soundID);
    void SwitchModelTransform(Engine::Vec3 targetScale, float duration);
    void PositionTweenByDelta(Engine::Vec3 deltaPosition, float duration, CurveStyle curve);
    void PositionTweenTo(Engine::Vec3 targetPosition, float duration, CurveStyle curve);

    ObjectRef targetModel;
    ObjectRef soundRecordingGO;
    Engine::Ref<EyeFollowObjectController> eyeFollowerScript;
    Effect headDizzyEffect, kissEffect, waterBalloonHeadWaterEffect, hungerEffect;
    /// The presents.
    ObjectRef trumpet, soccerBall, balloon;
    Detector trumpetInputDetector, soccerBallInputDetector, balloonInputDetector;

private:
    void OnRegistered() override;
    void OnFirstRun() override;
    void OnFrame() override;

    bool HasModel() const;
    /// Answers whether a reaction may follow, and then has the animator ready for it.
    bool BeginReaction();

    Engine::Ref<PelloQuibAnimatorStateController> animationStateController;
    Detector headInputDetector, bodyInputDetector;
    Effect fallDownEffect, dizzyEffect;
    ObjectRef micObject, flower, nullObject;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::AudioSource> pelloSound;
    ScaleTweener transformScaleTweener;
    PositionTweener transformPositionTweener;
    int headHitCount = 0;
    float userOperationTimeCountdown = 0;
};

} // namespace Vodevez3::MainScene
