/*
 * A single function hands the helpers' component types to the engine module, so that its caller
 * needs neither their headers nor their names.
 */
#include "game/common/helpers/module.h"

#include "engine/reflect/registry.h"
#include "game/common/helpers/dax_pool.h"
#include "game/common/helpers/debug_aids.h"
#include "game/common/helpers/nav_mesh_object.h"
#include "game/common/helpers/play_sound_script.h"
#include "game/common/helpers/scene_helpers.h"
#include "game/common/helpers/screen_scaling.h"
#include "game/common/helpers/sort_list_manager.h"
#include "game/common/helpers/sound_manager.h"

namespace Vodevez3::Common {

void RegisterHelpers(Engine::Module& module) {
    module.Add<CameraScaleToAspectController, CameraScaleToAspect>();
    module.Add<UIScaleController, UIScaleAdapter, UIEffectScale>();
    module.Add<SoundManager, PlaySoundScript, Zandrel::Forgo::BGMusicControl>();
    // DaxPoolable is abstract, its Key being pure virtual, so its concrete subclasses stand here.
    // DaxPool is no component.
    module.Add<SimplePoolable, AudioControl, SortListManager>();
    module.Add<UnDestroyInScene, TixiAutoHide, ObjectManage, RaycastManager>();
    module.Add<zandrel::NavMeshEx::NavMeshObject>();
    module.Add<SceneDebugDisplay, SetPosition, NotifierPerformance, Testdkfkf>();
    module.Add<ScreenRotation, FitScreenTest, Test, Test1, TestScall>();
}

} // namespace Vodevez3::Common
