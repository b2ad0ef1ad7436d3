/// Hands work from any thread to the main thread, and from there to the workers.
#pragma once

#include "engine/scene/component.h"
#include "framework/startup/app_initializer.h"

namespace Zandrel::Orvo {

class ThreadHelper : public Engine::Component {
public:
    /// True on every thread until start-up has made the first `ThreadHelper`.
    static bool IsMainThread();
    /// On the main thread the action runs inside this call; from others, in the next frame.
    static void QueueOnMainThread(Engine::Action action);
    static void QueueOnThreadPool(std::function<void(const Engine::Value&)> callBack,
                                  Engine::Value state = {});

private:
    void OnCreate() override;
    void OnFrame() override;
};

class ThreadHelperInitializer : public IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<ThreadHelperInitializer>& type);

    void Initialize() override;
};

} // namespace Zandrel::Orvo
