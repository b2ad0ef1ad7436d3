/// Shows a hint after a while, and hides it again whenever it is told that the user is active.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Orvo {

class Reminder : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Reminder>& type);

    void StartReminder();
    void StopReminder();
    void Suppress();

    Engine::Ref<Engine::SceneObject> targetObj;
    /// Seconds until the hint returns after `Suppress`.
    float ActivateDelay = 0;
    /// Seconds until it first shows.
    float InitDelay = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    float currentTime = 0;
    bool started = false;
};

} // namespace Zandrel::Orvo
