#include "framework/objects/singletons.h"

#include "engine/platform/application.h"
#include "framework/log/ulog.h"

namespace Zandrel::Orvo {

bool SingletonComponent::WinsAgainst(const Engine::Component& registered) {
    const std::string& name = GetType().fullName;
    if (OverrideWhenMultiple()) {
        Engine::Log::Info("A new instance is replacing the old one: " + name);
        Engine::Destroy(registered.Owner());
        return true;
    }
    Engine::Log::Error("There's already an instance of Singleton \"" + name + "\" present!");
    if (DestroyWhenMultiple()) Engine::Destroy(Owner());
    return false;
}

bool SingletonComponent::MayCreateLazily() {
    if (Engine::Application::Facts().isPlaying) return true;
    ULog::Error("请勿在Editor模式下尝试访问LazyMonoSingleton!");
    return false;
}

} // namespace Zandrel::Orvo
