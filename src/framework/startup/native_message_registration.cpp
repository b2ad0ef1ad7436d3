#include "framework/startup/native_message_registration.h"

#include "engine/scene/component.h"
#include "framework/startup/reflection_util.h"

namespace Zandrel::Orvo {

std::vector<std::string>
HandleNativeMessageAttribute::MessageName(const Engine::MethodInfo& method) {
    std::vector<std::string> names;
    for (const auto& [mark, messageName] : method.attributes.list) {
        if (mark == kMark) names.push_back(messageName.ToString());
    }
    return names;
}

void NativeMesasgeHandlerInitializer::Describe(
    Engine::TypeBuilder<NativeMesasgeHandlerInitializer>& type) {
    type.Base<IAppInitializer>();
}

void NativeMesasgeHandlerInitializer::Initialize() {
    const Engine::Type* handler = ReflectionUtil::FindType(ReflectionUtil::kApplicationModule,
                                                           "Zandrel.Orvo.NativeMessageHandler");
    if (!handler) return;
    auto receiver = Engine::SceneObject::Find(NativeMessageHandlerConsts::GAME_OBJECT_NAME);
    if (!receiver) {
        receiver = Engine::SceneObject::Create(NativeMessageHandlerConsts::GAME_OBJECT_NAME);
        receiver->MakePersistent();
    }
    receiver->AddComponent(*handler);
}

} // namespace Zandrel::Orvo
