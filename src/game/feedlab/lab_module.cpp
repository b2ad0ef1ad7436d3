/*
 * Registers the classes of both labs with the engine's module. RegisterMagicLab is the single
 * entry: it adds the newer lab's classes itself and leaves the older lab's to a helper. A new
 * component or state behaviour has to be put into one of these lists to be registered with them.
 */
#include "game/feedlab/lab_module.h"

#include "engine/reflect/registry.h"
#include "game/feedlab/lab/animator_state_controller.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/game_manager.h"
#include "game/feedlab/lab/glass_container_controller.h"
#include "game/feedlab/lab/pello_quib_controller.h"
#include "game/feedlab/lab/stage.h"
#include "game/feedlab/legacy/lab/dragging.h"
#include "game/feedlab/legacy/lab/machine.h"
#include "game/feedlab/legacy/lab/panel.h"
#include "game/feedlab/legacy/lab/props.h"
#include "game/feedlab/legacy/lab/small_parts.h"
#include "game/feedlab/legacy/lab/state_maching.h"

namespace Vodevez3::MagicLabScene {
namespace {

// The directive makes PipeLab's names visible as if they stood in Vodevez3. A class of the same
// name in MagicLabScene would therefore hide PipeLab's here and be registered in its stead.
void RegisterPipeLab(Engine::Module& module) {
    using namespace PipeLab;
    module.Add<SceneInit, ObjectList, ColorConfiguration, LabCup, HideCup>();
    module.Add<LabPipe, AnimatorBehaviour, RobotBehaviour, RobotPress>();
    module.Add<StateMaching, InteractionEffect, Leaguestatistics, DrinkBehavious, ActionBehaviours,
               BodyChanges>();
    module.Add<ButtonsManage, EnterOrExitPlane, DisableCanvas, DisableCanvasAnimator,
               PlayFunBehaviour, idelSoundMaster, IdleCheck>();
    module.Add<ExperimentPipe, Drag2D, LeagueTotalCup, MachesReferAnimator, EnterStateMachine,
               SeriList>();
}

} // namespace

void RegisterMagicLab(Engine::Module& module) {
    module.Add<GameManager, GlassContainerController, BeakerController, EffectsManager,
               MainCameraController, PelloQuibController, PelloQuibAnimatorStateController,
               MagicScenePelloAnimationStateBehaviour, MagicMachine>();
    RegisterPipeLab(module);
}

} // namespace Vodevez3::MagicLabScene
