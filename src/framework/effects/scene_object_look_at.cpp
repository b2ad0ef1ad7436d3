/*
 * Turns `pivot` towards a target object or, without one, towards the pointer. Each late frame
 * computes the goal afresh from `originRotation` and two limited turns, so the limits hold
 * relative to the origin and errors do not add up. The pivot then moves part of the way to that
 * goal.
 */
#include "framework/effects/scene_object_look_at.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/log/ulog.h"

namespace Zandrel::Orvo {

using Engine::Quat;
using Engine::Vec3;

void SceneObjectLookAt::Describe(Engine::TypeBuilder<SceneObjectLookAt>& type) {
    using Self = SceneObjectLookAt;
    type.Field("pivot", &Self::pivot)
        .Field("referenceTransform", &Self::referenceTransform)
        .Field("useCustomOriginRotation", &Self::useCustomOriginRotation)
        .Field("customOriginRotation", &Self::customOriginRotation)
        .Field("target", &Self::target)
        .Field("mouseCamera", &Self::mouseCamera)
        .Field("turnSpeed", &Self::turnSpeed)
        .Field("maxHorizontalAngle", &Self::maxHorizontalAngle)
        .Field("maxVerticalAngle", &Self::maxVerticalAngle);
}

void SceneObjectLookAt::SetOriginRotation(Vec3 rotationEuler) {
    originRotation = Engine::FromEuler(rotationEuler);
}

void SceneObjectLookAt::SetOriginRotationLocal(Vec3 rotationEuler) {
    SetOriginRotation(rotationEuler);
    // The parent's rotation turns the local angles into the world rotation that `OnLateFrame`
    // works with.
    if (const auto parent = pivot->Parent()) originRotation = parent->Rotation() * originRotation;
}

void SceneObjectLookAt::OnCreate() {
    originRotation = pivot->Rotation();
    if (useCustomOriginRotation) SetOriginRotationLocal(customOriginRotation);
    if (referenceTransform) axes = referenceTransform->Rotation();
    if (!mouseCamera) mouseCamera = Engine::Camera::Main();
    ULog::Info(mouseCamera->Owner()->name);
}

void SceneObjectLookAt::OnLateFrame() {
    const Vec3 towards = AimPoint() - pivot->Position();
    // Read from the right: the origin first, then the horizontal turn, then the vertical one.
    Quat goal = TurnAbout(Engine::kRight, towards, maxVerticalAngle) *
                TurnAbout(Engine::kUp, towards, maxHorizontalAngle) * originRotation;
    const Quat current = pivot->Rotation();
    if (glm::dot(current, goal) < 0) goal = -goal; // The same rotation, by the shorter way.
    // `turnSpeed` is the share of the way covered per frame, and 1 arrives at once. `lerp`
    // shortens the quaternion, hence the normalizing.
    pivot->SetRotation(glm::normalize(glm::lerp(current, goal, Engine::Clamp01(turnSpeed))));
}

Vec3 SceneObjectLookAt::AimPoint() const {
    if (target) return target->Position();
    // A screen position has no depth, so half the distance between camera and pivot serves as one.
    const float depth = glm::distance(pivot->Position(), mouseCamera->Owner()->Position()) / 2;
    return mouseCamera->ScreenToWorld({Engine::Input::PointerPosition(), depth});
}

Quat SceneObjectLookAt::TurnAbout(Vec3 localAxis, Vec3 towards, float maxAngle) const {
    const Vec3 axis = axes * localAxis;
    const Vec3 forward = axes * Engine::kForward;
    const float angle = glm::degrees(
        std::atan2(glm::dot(glm::cross(forward, towards), axis), glm::dot(forward, towards)));
    // `maxAngle` is the whole span: 90 allows -45 to 45 degrees. Zero or less means no limit.
    return Engine::AngleAxis(maxAngle > 0 ? std::clamp(angle, -maxAngle / 2, maxAngle / 2) : angle,
                             axis);
}

} // namespace Zandrel::Orvo
