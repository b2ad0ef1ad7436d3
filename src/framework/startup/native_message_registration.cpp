#include "framework/startup/native_message_registration.h"

#include "engine/scene/component.h"
#include "framework/startup/reflection_util.h"

namespace Zandrel::Orvo {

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
