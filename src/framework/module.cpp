#include "framework/module.h"

#include "engine/reflect/registry.h"
#include "framework/audio/module.h"
#include "framework/config/module.h"
#include "framework/effects/animation_lock.h"
#include "framework/effects/scene_object_look_at.h"
#include "framework/effects/smart_particle_fx.h"
#include "framework/log/screen_debug.h"
#include "framework/platform/basic_entry.h"
#include "framework/pointer/clickers.h"
#include "framework/resources/download/module.h"
#include "framework/resources/module.h"
#include "framework/routines/reminder.h"
#include "framework/routines/thread_helper.h"
#include "framework/routines/timer_system.h"
#include "framework/scenes/orvo_scene_loader.h"
#include "framework/startup/native_message_registration.h"
#include "framework/uni_api/module.h"
#include "framework/windows/ui_screen_boundary.h"

namespace Zandrel::Orvo {

void RegisterFramework() {
    Engine::Module& module = Engine::Registry::OpenModule("zan-orvo");
    Engine::Module& internal = Engine::Registry::OpenModule("zan-orvo-internal");

    module.Add<IAppInitializer, IAppAsyncInitializer, ThreadHelperInitializer,
               NativeMesasgeHandlerInitializer>();
    module.Add<OrvoLoading, Reminder, ScreenDebug, SimpleTimerMono, ThreadHelper>();
    module.Add<AntiSpamClicker, AntiSpamClicker3D, ButtonEvent, UIScreenBoundary>();
    module.Add<AnimationLock, SceneObjectLookAt, SmartParticleFx>();
    RegisterFacadeTargets(module, internal);
    internal.onLoad.push_back(&DisableEngineAnalytics::Boot);
    RegisterConfiguration(module, internal);
    AssetBundleManager::RegisterResources(module);
    AssetBundleManager::RegisterDownloads(module);
    RegisterAudio(module, internal);
}

} // namespace Zandrel::Orvo
