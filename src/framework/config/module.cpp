/*
 * Registers the configuration and settings classes with two modules, `module` for the general ones
 * and `internal` for the product's own loader and switches.
 */
#include "framework/config/module.h"

#include "engine/reflect/registry.h"
#include "framework/config/orvo_cfg_loaders.h"
#include "framework/config/orvo_cfg_module_classes.h"
#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/settings/app_settings_uni_api.h"
#include "framework/settings/data_storages.h"

namespace Zandrel::Orvo {

void RegisterConfiguration(Engine::Module& module, Engine::Module& internal) {
    module.Add<DefaultOrvoCfgLoader, OrvoCfgModuleClass, OrvoCfgAppModuleClass,
               OrvoCfgBuildModuleClass, OrvoCfgEditorModuleClass>();
    module.Add<AppSettingsUniApi, BinaryDataStorage, JsonDataStorage, EnginePrefsDataStorage>();
    // This loader gives `ChooseLoader` a candidate besides the default one, which it then prefers.
    internal.Add<Internal::OrvoCfgLoaderInternal, OrvoConfExtZandrelEntry>();
}

} // namespace Zandrel::Orvo
