#include "game/feedlab/lab_module.h"

#include "engine/reflect/registry.h"
#include "game/feedlab/lab/animator_state_controller.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/game_manager.h"
#include "game/feedlab/lab/glass_container_controller.h"
#include "game/feedlab/lab/pello_quib_controller.h"
#include "game/feedlab/lab/stage.h"

namespace Vodevez3::MagicLabScene {

void RegisterMagicLab(Engine::Module& module) {
    module.Add<GameManager, GlassContainerController, BeakerController, EffectsManager,
               MainCameraController, PelloQuibController, PelloQuibAnimatorStateController,
               MagicScenePelloAnimationStateBehaviour, MagicMachine>();
}

} // namespace Vodevez3::MagicLabScene
