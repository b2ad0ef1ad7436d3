#include "framework/module.h"

#include "engine/reflect/registry.h"
#include "framework/config/module.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/routines/reminder.h"
#include "framework/routines/thread_helper.h"
#include "framework/routines/timer_system.h"
#include "framework/startup/native_message_registration.h"

namespace Zandrel::Orvo {

void RegisterFramework() {
    Engine::Module& module = Engine::Registry::OpenModule("zan-orvo");
    Engine::Module& internal = Engine::Registry::OpenModule("zan-orvo-internal");

    module.Add<IAppInitializer, IAppAsyncInitializer, ThreadHelperInitializer,
               NativeMesasgeHandlerInitializer>();
    module.Add<ULogUniApi, Reminder, SimpleTimerMono, ThreadHelper>();
    internal.onLoad.push_back(&DisableEngineAnalytics::Boot);
    RegisterConfiguration(module, internal);
}

} // namespace Zandrel::Orvo
