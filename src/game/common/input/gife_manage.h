/// Carries the entry into an activity's closing animation to whichever character is on stage.
#pragma once

#include "framework/objects/singletons.h"

namespace Vodevez3::Common {

class GifeManage : public Zandrel::Orvo::LazyMonoSingleton<GifeManage> {
public:
    /// Replaces the one before.
    void ResgisterEnterAction(Engine::Action callback) { EnterAction = std::move(callback); }
    /// Does nothing when there is none, or its owner has gone with its scene.
    void InvokeEnterMachineAction() const { EnterAction(); }

protected:
    void OnAwake() override { Owner()->MakePersistent(); }

private:
    Engine::Action EnterAction;
};

} // namespace Vodevez3::Common
