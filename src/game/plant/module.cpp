#include "game/plant/module.h"

#include "engine/reflect/registry.h"
#include "game/plant/cans/sprinkler.h"
#include "game/plant/cans/sprinkler_new_controller.h"
#include "game/plant/flowers/bystanders.h"
#include "game/plant/flowers/flowers.h"
#include "game/plant/game_manager.h"
#include "game/plant/legacy/older_flights.h"
#include "game/plant/legacy/seed_carousel.h"
#include "game/plant/legacy/susliks.h"
#include "game/plant/pello/click_pello_flower.h"
#include "game/plant/pello/pello_flower_control.h"
#include "game/plant/pello/pello_flower_controller.h"
#include "game/plant/pot/flower_control.h"
#include "game/plant/pot/soil_wet.h"
#include "game/plant/seeds/flight_curve.h"
#include "game/plant/seeds/flower_seed.h"
#include "game/plant/seeds/gopher.h"
#include "game/plant/tall_screen_view.h"

namespace Vodevez3::FlowerScene {

void RegisterPlanting(Engine::Module& module) {
    module.Add<GameManager, FlowerBtnComponent, TallScreenView, GifeEnterState>();
    module.Add<PelloFlowerController, PelloFlowerControl, ClickPelloFlower, PelloShadowF>();
    module
        .Add<FlightCurve, FlowerSeed, SusliksAnimatorController, SusliksModelControl, SeedChoice>();
    module.Add<FlowerControl, SoilWet, Sprinkler, SprinklerShaow, SprinklerNewController>();
    module.Add<ManEaterFlower, PeaShooter, Cactus, Clover, Nicotiana, Corn>();
    module.Add<DunPai, Butterfly, ContrlSceenEffect>();

    // The older generation, which the flower house no longer holds.
    module.Add<ClickLeftRightButton, SeedUITips, SeedUIMove, SetUIEdgePosi, FlowerUIControl>();
    module.Add<::FlowerSeed, Susliks, SliderMove, DragCup, UI_Soft, DragonBezier>();
}

} // namespace Vodevez3::FlowerScene
