/// The scenes' delayed call.
#pragma once

#include "engine/scene/component.h"

class BehaviourExtension {
public:
    /// Runs `action` after `waitTime` seconds of game time, and never before the next frame. It
    /// cannot be cancelled, but is dropped when `behaviour` is destroyed or its object deactivated:
    /// so it may capture that component's `this`.
    static void InvokeWaitForSeconds(const Engine::Ref<Engine::Component>& behaviour,
                                     std::function<void()> action, float waitTime);
};
