/// The configuration as the service facade reaches it, by name.
#pragma once

#include "engine/reflect/type.h"
#include "framework/config/ini_document.h"

namespace Zandrel::Orvo {

class OrvoCfgModuleClass {
public:
    static void Describe(Engine::TypeBuilder<OrvoCfgModuleClass>& type);

    /// The global keys, then those of every section. Throws when a name occurs twice.
    static IniDocument::Section RawContent();
};

struct OrvoCfgAppModuleClass {
    static void Describe(Engine::TypeBuilder<OrvoCfgAppModuleClass>& type);
};

/// A built game has no build or editor settings: in these two every key is absent.
struct OrvoCfgBuildModuleClass {
    static void Describe(Engine::TypeBuilder<OrvoCfgBuildModuleClass>& type);
};

struct OrvoCfgEditorModuleClass {
    static void Describe(Engine::TypeBuilder<OrvoCfgEditorModuleClass>& type);
};

} // namespace Zandrel::Orvo
