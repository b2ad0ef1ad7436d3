/// The framework's services as the service facade reaches them: by name alone. The names, the
/// parameter lists and their order in each `Describe` are a contract.
#pragma once

#include "engine/reflect/type.h"
#include "framework/uni_api/uni_api_attributes.h"

namespace Zandrel::Orvo {

/// The main thread and JSON.
struct GlobalModule {
    static constexpr UniApi::UniApiModuleAttribute kModule{"Global", "主线程与JSON"};

    static void Describe(Engine::TypeBuilder<GlobalModule>& type);
};

/// The calendar, holidays, routines and timers.
struct ToolsUniApi {
    static constexpr UniApi::UniApiModuleAttribute kModule{"Tools", "农历、节假日、协程与计时器"};

    static void Describe(Engine::TypeBuilder<ToolsUniApi>& type);
};

/// Paths, pointer rays, threads and time stamps.
struct UtilUniApi {
    static constexpr UniApi::UniApiModuleAttribute kModule{"Util", "路径、射线、线程与时间戳"};

    static void Describe(Engine::TypeBuilder<UtilUniApi>& type);
};

} // namespace Zandrel::Orvo
