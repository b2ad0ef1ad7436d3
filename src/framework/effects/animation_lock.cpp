/*
 * Records the pose when a lock goes on and writes it back in both frame callbacks.
 */
#include "framework/effects/animation_lock.h"

namespace Zandrel::Orvo {

void AnimationLock::Describe(Engine::TypeBuilder<AnimationLock>& type) {
    type.ExecutionOrder(10000)
        .Field("_lockPosition", &AnimationLock::lockPosition)
        .Field("_lockRotation", &AnimationLock::lockRotation);
}

void AnimationLock::SetLockPosition(bool value) {
    // Only the change from off to on records, so locking twice keeps the first pose.
    if (!std::exchange(lockPosition, value) && value) position = Owner()->Position();
}

void AnimationLock::SetLockRotation(bool value) {
    if (!std::exchange(lockRotation, value) && value) rotation = Owner()->Rotation();
}

// Locks set through the described fields bypass the setters, so the pose is taken here.
void AnimationLock::OnFirstRun() {
    rotation = Owner()->Rotation();
    position = Owner()->Position();
}

void AnimationLock::Restore() const {
    if (lockRotation) Owner()->SetRotation(rotation);
    if (lockPosition) Owner()->SetPosition(position);
}

} // namespace Zandrel::Orvo
