/// Turns a pivot, such as a head, towards a target or the pointer, within a cone.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Zandrel::Orvo {

class SceneObjectLookAt : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneObjectLookAt>& type);

    /// The rotation at rest: in the world, or relative to the pivot's parent as that stands now.
    void SetOriginRotation(Engine::Vec3 rotationEuler);
    void SetOriginRotationLocal(Engine::Vec3 rotationEuler);

    Engine::Ref<Engine::SceneObject> pivot;
    /// Its axes at creation say what is ahead and what is up; without one, the world's do.
    Engine::Ref<Engine::SceneObject> referenceTransform;
    bool useCustomOriginRotation = false;
    Engine::Vec3 customOriginRotation{0};
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::Camera> mouseCamera;
    /// The share of the remaining turn that one frame makes.
    float turnSpeed = 0.4f;
    /// The whole width of the cone; 0 or less sets no limit.
    float maxHorizontalAngle = 60;
    float maxVerticalAngle = 60;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Vec3 AimPoint() const;
    Engine::Quat TurnAbout(Engine::Vec3 localAxis, Engine::Vec3 towards, float maxAngle) const;

    Engine::Quat axes = Engine::kNoRotation;
    Engine::Quat originRotation = Engine::kNoRotation;
};

} // namespace Zandrel::Orvo
