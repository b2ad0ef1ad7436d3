/// The framework's services as the service facade reaches them: by name alone. The names, the
/// parameter lists and their order in each `Describe` are a contract.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo {

/// The main thread and JSON.
struct GlobalModule {
    static void Describe(Engine::TypeBuilder<GlobalModule>& type);
};

/// The calendar, holidays, routines and timers.
struct ToolsUniApi {
    static void Describe(Engine::TypeBuilder<ToolsUniApi>& type);
};

/// Paths, pointer rays, threads and time stamps.
struct UtilUniApi {
    static void Describe(Engine::TypeBuilder<UtilUniApi>& type);
};

} // namespace Zandrel::Orvo
