/*
 * Hands the dress-up scene's component classes to the engine module it is given.
 * RegisterDressScene creates no objects and keeps no state; each call passes a group of types as
 * template arguments and no values. Those types must therefore be declared where the calls stand,
 * which is why the include list follows the groups.
 */
#include "game/dress/module.h"

#include "engine/reflect/registry.h"
#include "game/dress/backgrounds/back_groud_manager.h"
#include "game/dress/backgrounds/replace_bg_control.h"
#include "game/dress/backgrounds/replace_dress_controller.h"
#include "game/dress/character/dress_view.h"
#include "game/dress/character/interactive_control.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/character/state_behaviours.h"
#include "game/dress/costumes/angel.h"
#include "game/dress/costumes/birthday.h"
#include "game/dress/costumes/christmas.h"
#include "game/dress/costumes/frog.h"
#include "game/dress/costumes/rabbit.h"
#include "game/dress/flow/game_manager.h"
#include "game/dress/flow/main_manger.h"
#include "game/dress/giftbox/giftbox.h"
#include "game/dress/legacy/click_manager.h"
#include "game/dress/legacy/dress_gife_manager.h"
#include "game/dress/legacy/older_character.h"
#include "game/dress/legacy/older_controls.h"
#include "game/dress/legacy/older_effects.h"
#include "game/dress/panel/canvas_manager.h"
#include "game/dress/panel/dress_ui_loader.h"
#include "game/dress/panel/panel_parts.h"

namespace Vodevez3::DressScene {

using namespace Zandrel::Velmar;

// The unusual spellings are the classes' real names, so renaming a class means changing it here
// too, or the build stops.
void RegisterDressScene(Engine::Module& module) {
    module.Add<GameManager, MainManger, GameGenerator, DressBtnComponent>();
    // CanvasManager and Item belong to this namespace, while DataBaseManager, DressUIPanel,
    // DressUIScale and ObjUIPosController are global. Unqualified lookup reaches the global ones
    // by stepping outward, so a class of the same name added to DressScene would hide the global
    // one and be registered in its place.
    module.Add<CanvasManager, Item, DataBaseManager, DressUIPanel, DressUIScale, DressUILoader,
               ObjUIPosController>();
    module.Add<PelloController, InteractiveControl, Internactive, InteractiveListen, DressView,
               DressMediators, BaseClass>();
    module.Add<BeginSoundBehaviour, BeginBehaviours, IdleDressBehaviours, PelloBehavious>();
    module.Add<GiftboxController, GiftboxAnimatorController, ReplaceEffectController>();
    module.Add<DicData, BackGroudManager, ReplaceBackground, ReplaceBgControl,
               ReplaceDressController, EachAnimatorManager>();

    module.Add<ChristmasDressEach, InteractiveOldHat, OldHatManager, ClickSnow,
               ChristmasSnowPosition>();
    module.Add<RabbitControl, InteractivePello, RabbitIdleControl, RabbitBehaviours>();
    module.Add<FlyControl, InteractiveFly, CupidController, AngelBackgroundController>();
    module.Add<BirthDressEach, InteractiveIcream>();
    module.Add<FrogControl, InteractiveFrog, CloudAnimController, FrogDressBirdPosition>();

    module.Add<ClickManager, PaneControl, PaneAttribute, MainCanvasControl, DressGifeManager>();
    module.Add<DressEffect, DressOtherUIController, AutoDisableEffect, EffectChart>();
    module.Add<MainUiManager, SliderControl, EventManager, PlayerManager, ShowObject, Components,
               DragDress>();
    module.Add<PelloAnimator, CreamControl, DressManager, ComBineBodyControl>();
}

} // namespace Vodevez3::DressScene
