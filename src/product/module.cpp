#include "product/module.h"

#include "engine/reflect/registry.h"
#include "framework/audio/game/zan_audio.h"
#include "product/account/game_center.h"
#include "product/adverts/native_adverts.h"
#include "product/adverts/reward_video.h"
#include "product/backkey/escape_modules.h"
#include "product/bridge/host_messages.h"
#include "product/console/log_overlay.h"
#include "product/language/arabic_text.h"
#include "product/startup/init_scene.h"
#include "product/startup/voice_bundles.h"
#include "product/startup/welcome.h"
#include "product/superapp/escape_window.h"
#include "product/superapp/self_ad_services.h"
#include "product/superapp/sub_packages.h"
#include "product/widgets/widgets.h"

namespace Zandrel::Product {

void RegisterProduct() {
    Engine::Module& module = Engine::Registry::OpenModule("pello");
    module.onLoad.push_back(ZanProductForceInitialize::Boot);
    module.Add<ZanInitScene, ZanProductIntializerInternal, PluginGameCenterExtInitializer>();
    module.Add<ZanProductAppSettingsPersistantProvider, OrvoSubPackageData>();
    module.Add<NativePluginEventHandler, Orvo::NativeMessageHandler>();
    module.Add<ZanAudio, ZanWelcomeScene, Morrow::AppInit>();
    module.Add<ImageAnimation, ProductBasicWindow, Morrow::OutFit, QuibArabianTextSupport>();
    module.Add<Brigo::GameManagerEntery, MVButton>();
    module.Add<QuibEscapeModuleBase, QuibEscapeInternationalModuleBase, QuibEscapeAndroid,
               QuibEscapeEmpty>();
    module.Add<SubPackageHandler, SuperApp::SelfADInitializer, SubPackagePathGetterExample>();
    module.Add<SuperAppEscape, SuperAppEscapeNotZh, SuperAppEscapeWindow, SuperAppEscapeClicker,
               GoogleChannelBackExample>();

    using namespace Orvo::LogCat;
    module.Add<LogCat, AutoAddLogMessage, AutoScrollController, ManualScrollController,
               AutoItemController, LogProcessController, InitAuto>();
}

} // namespace Zandrel::Product
