/*
 * Registers the game's classes by passing one open module to the register function of each area in
 * turn.
 */
#include "game/module.h"

#include "engine/reflect/registry.h"
#include "game/common/effects/module.h"
#include "game/common/flow/module.h"
#include "game/common/helpers/module.h"
#include "game/common/input/module.h"
#include "game/common/kit/module.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/module.h"
#include "game/feedlab/feed_module.h"
#include "game/feedlab/lab_module.h"
#include "game/hub/module.h"
#include "game/plant/module.h"

namespace Vodevez3 {

void RegisterGame() {
    // Held by reference, so the calls below all add to this same module. An area gets its classes
    // in through its own function, and a new area needs its call added to this list.
    Engine::Module& module = Engine::Registry::OpenModule("pello");
    Krell::Tween::RegisterTweeners(module);
    Coilkit::RegisterKit(module);
    DressScene::RegisterDressScene(module);
    FeedScene::RegisterFeedScene(module);
    MagicLabScene::RegisterMagicLab(module);
    Common::RegisterFlow(module);
    Common::RegisterInput(module);
    Common::RegisterEffects(module);
    Common::RegisterHelpers(module);
    MainScene::RegisterHub(module);
    FlowerScene::RegisterPlanting(module);
}

} // namespace Vodevez3
