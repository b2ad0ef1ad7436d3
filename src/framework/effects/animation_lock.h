/// Holds an object's world position or rotation still, whatever animation does to it.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Orvo {

class AnimationLock : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationLock>& type);

    bool LockPosition() const { return lockPosition; }
    bool LockRotation() const { return lockRotation; }
    /// Locking holds the pose of that moment.
    void SetLockPosition(bool value);
    void SetLockRotation(bool value);

private:
    void OnFirstRun() override;
    void OnFrame() override { Restore(); }
    void OnLateFrame() override { Restore(); }
    void Restore() const;

    bool lockPosition = false;
    bool lockRotation = false;
    Engine::Vec3 position{0};
    Engine::Quat rotation = Engine::kNoRotation;
};

} // namespace Zandrel::Orvo
