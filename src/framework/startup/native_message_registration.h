/// Puts the product layer's message component on the object that the host's messages go to.
#pragma once

#include "framework/startup/app_initializer.h"

namespace Zandrel::Orvo {

/// Marks a method with the name of a host message that it handles; may be repeated:
///
///     type.Method("OnQuit", &Receiver::OnQuit).Mark(HandleNativeMessageAttribute::kMark, "quit");
struct HandleNativeMessageAttribute {
    static constexpr auto kMark = "HandleNativeMessageAttribute";

    /// The message names that the method is marked with, in the order given.
    static std::vector<std::string> MessageName(const Engine::MethodInfo& method);
};

struct NativeMessageHandlerConsts {
    static constexpr auto GAME_OBJECT_NAME = "NativePluginEventHandler";
};

class NativeMesasgeHandlerInitializer : public IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<NativeMesasgeHandlerInitializer>& type);

    void Initialize() override;
};

} // namespace Zandrel::Orvo
