/// The configuration as the service facade reaches it, by name.
#pragma once

#include "engine/reflect/type.h"
#include "framework/config/ini_document.h"
#include "framework/uni_api/uni_api_attributes.h"

namespace Zandrel::Orvo {

class OrvoCfgModuleClass {
public:
    static constexpr UniApi::UniApiModuleAttribute kModule{"Cfg", "配置文件orvo.cfg"};

    static void Describe(Engine::TypeBuilder<OrvoCfgModuleClass>& type);

    /// The global keys, then those of every section. Throws when a name occurs twice.
    static IniDocument::Section RawContent();
};

struct OrvoCfgAppModuleClass {
    static constexpr UniApi::UniApiModuleAttribute kModule{"Cfg.App", "配置文件的app段"};

    static void Describe(Engine::TypeBuilder<OrvoCfgAppModuleClass>& type);
};

/// A built game has no build or editor settings: in these two every key is absent.
struct OrvoCfgBuildModuleClass {
    static constexpr UniApi::UniApiModuleAttribute kModule{"Cfg.Build", "打包时的配置"};

    static void Describe(Engine::TypeBuilder<OrvoCfgBuildModuleClass>& type);
};

struct OrvoCfgEditorModuleClass {
    static constexpr UniApi::UniApiModuleAttribute kModule{"Cfg.Editor", "编辑器中的配置"};

    static void Describe(Engine::TypeBuilder<OrvoCfgEditorModuleClass>& type);
};

} // namespace Zandrel::Orvo
