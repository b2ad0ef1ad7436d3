/// How every activity ends: Pello shows the picture of the next one and invites the child to it.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "game/common/flow/scene_name.h"

namespace Vodevez3::Common {

/// One activity's timing of it, in seconds from the start of its closing animation.
struct Farewell {
    struct Invitation {
        SceneName next;
        int sceneId; ///< Chooses the pointing state of the animator.
        const char* voice;
        float endTime;
    };

    /// `pello` sits beside the animator, and the waits end with it. `onEnd` ends the visit,
    /// unless the back button has done so first.
    void Play(const Engine::Ref<Engine::Component>& pello, std::function<void()> onEnd) const;

    SceneName activity;
    float invitationTime;
    float endTimeWithoutInvitation;
    std::array<Invitation, 3> invitations;
};

} // namespace Vodevez3::Common
