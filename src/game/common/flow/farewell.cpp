/*
 * Plays an activity's closing: it shows the next activity's picture at once, then sets timed
 * actions for the spoken invitation, the picture's removal and the end of the visit. The waits all
 * count from the same call, so the order of the actions rests on the times in the struct alone.
 */
#include "game/common/flow/farewell.h"

#include "engine/animation/animator.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/flow/show_next_scene.h"
#include "game/common/helpers/behaviour_extension.h"

#include <algorithm>

namespace Vodevez3::Common {
namespace {

constexpr float kPictureLeavesEarlyBy = 2;

} // namespace

void Farewell::Play(const Engine::Ref<Engine::Component>& pello,
                    std::function<void()> onEnd) const {
    const auto after = [&](float seconds, std::function<void()> action) {
        ::BehaviourExtension::InvokeWaitForSeconds(pello, std::move(action), seconds);
    };
    const SceneName next = MorrowPushManager::instance->GetNextSceneName();
    ShowNextScene::INS->ShowNextImage(activity, next);

    // Holds when no invitation names the next scene; the animator is then left alone and no voice
    // is planned.
    float endTime = endTimeWithoutInvitation;
    const auto* invitation = std::ranges::find(invitations, next, &Invitation::next);
    if (invitation != invitations.end()) {
        endTime = invitation->endTime;
        pello->GetComponent<Engine::Animator>()->SetInteger("SceneId", invitation->sceneId);
        // Runs after `Play` has returned, so it carries its own copy of the voice pointer.
        after(invitationTime, [voice = invitation->voice] {
            if (!SceneLoader::IsLeaving()) SoundMaster::Ins()->PlayObjectSound(voice);
        });
    }
    after(endTime - kPictureLeavesEarlyBy, [] { ShowNextScene::INS->HideNextImage(); });
    // A back button pressed in the meantime has ended the visit already.
    after(endTime, [onEnd = std::move(onEnd)] {
        if (SceneLoader::ClaimExit()) onEnd();
    });
}

} // namespace Vodevez3::Common
