/*
 * Registers the feeding scene's component types with an engine module, in four groups: the
 * character's interactions, his special states, the painting with its interface, and the crayon
 * and pool props under `legacy`. It keeps no state of its own; everything goes into the module
 * passed in.
 */
#include "game/feedlab/feed_module.h"

#include "engine/reflect/registry.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/character/char_special_state.h"
#include "game/feedlab/character/char_state_behaviours.h"
#include "game/feedlab/character/scene_internactive.h"
#include "game/feedlab/feeding/char_food_painter.h"
#include "game/feedlab/feeding/crayon_manager_2d.h"
#include "game/feedlab/feeding/feed_interface.h"
#include "game/feedlab/feeding/food_sound_type.h"
#include "game/feedlab/legacy/crayon_manager.h"
#include "game/feedlab/legacy/pool/chest_in_water_pool.h"
#include "game/feedlab/legacy/pool/pool_props.h"
#include "game/feedlab/legacy/pool/prop_sync.h"

namespace Vodevez3::FeedScene {

void RegisterFeedScene(Engine::Module& module) {
    module.Add<CharInteractManager, CharInteractAnim, CharInteractDisabling, CharRecordDisabling,
               CharPlayAnimDelay, CharAnimationStateEvent, SceneInternactive>();
    module.Add<CharSpecialState, SpecialStateScale, SpecialStateTransparentAlpha,
               CharEatingSpecialStateTrigger>();
    // `CharFoodPainter` and `CrayonManager2D` each have a static `Describe` that names the fields
    // and methods they expose. A new component of this scene needs a place in one of these lists.
    module.Add<CharFoodPainter, CrayonManager2D, FeedUIInit, FeedTourDisplay, FeedOkBtnScale,
               EatingParticleSetColor, FoodSoundType, EnterTalk>();
    module.Add<CrayonManager, ChestInWaterPool, ChestPropShootup, CharPropAnimation, PropAnimSync,
               PropEffectSync, PropAnimEventFake, PropDisableOnAnimFinish, PropDragCollision,
               PropDragManager, PropFloatingCloud, PropSplash, PropSwimBack, PropVase>();
}

} // namespace Vodevez3::FeedScene
