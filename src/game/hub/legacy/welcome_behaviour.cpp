/*
 * Keeps two static flags in step with the animator: entering "daiji" or "ShuoHua" raises
 * `isFirstEnterScene`, and leaving "IdleSound" lowers both it and the lab's `isRobotCanPlay`.
 */
#include "game/hub/legacy/welcome_behaviour.h"

#include "engine/reflect/type_builder.h"
#include "game/feedlab/legacy/lab/manage.h"

namespace Vodevez3::MainScene {

using namespace Engine;

void WelcomeBehaviour::Describe(TypeBuilder<WelcomeBehaviour>& type) {
    type.Field("idleSound", &WelcomeBehaviour::idleSound);
}

void WelcomeBehaviour::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName("daiji") || state.IsName("ShuoHua")) isFirstEnterScene = true;
}

void WelcomeBehaviour::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (!state.IsName("IdleSound")) return;
    // The flag is static, so it is shared by all instances and stays lowered until one of the two
    // states above is entered.
    isFirstEnterScene = false;
    PipeLab::Manage::isRobotCanPlay = false;
}

} // namespace Vodevez3::MainScene
