/// Puts the product layer's message component on the object that the host's messages go to.
#pragma once

#include "framework/startup/app_initializer.h"

namespace Zandrel::Orvo {

/// Marks a method with the name of a host message that it handles; may be repeated.
inline constexpr auto HandleNativeMessageAttribute = "HandleNativeMessageAttribute";

struct NativeMessageHandlerConsts {
    static constexpr auto GAME_OBJECT_NAME = "NativePluginEventHandler";
};

class NativeMesasgeHandlerInitializer : public IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<NativeMesasgeHandlerInitializer>& type);

    void Initialize() override;
};

} // namespace Zandrel::Orvo
