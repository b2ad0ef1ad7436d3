/*
 * Makes the components for navigation, the tour, adverts, analytics and language known to the
 * engine by adding their types to one module.
 */
#include "game/common/flow/module.h"

#include "engine/reflect/registry.h"
#include "engine/reflect/type_builder.h"
#include "game/common/analytics/window_debug.h"
#include "game/common/flow/control_uv.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/loading_screen.h"
#include "game/common/flow/morrow_push_manager.h"
#include "game/common/flow/pic_ad_ctr.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/flow/scene_managers.h"
#include "game/common/flow/show_next_scene.h"
#include "game/common/language/localized_components.h"

namespace Vodevez3::Common {

void RegisterFlow(Engine::Module& module) {
    module.Add<SceneLoader, ControlUV, LoadingSceneCanvasController, MaskAnimation, PicADCtr>();
    // A type's place in these lists is not what sets its running order: `MasterManager` asks for
    // its order of -1000 in its own `Describe`.
    module.Add<PreLoadingManager, MasterManager, SceneItem, AutoSceneLoader, LoadingManager,
               LoadScene>();
    module.Add<MorrowPushManager, ShowNextScene, ScenePlaytimeCounter>();
    module.Add<WindowDebug, LocalizedTextLoader, LocalizedAudioLoader, LocalizedTextureSwap,
               ReadXML>();
}

} // namespace Vodevez3::Common
