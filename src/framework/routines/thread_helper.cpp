/*
 * Keeps a process-wide queue of actions that other threads fill and the ThreadHelper component
 * empties once a frame. The initializer creates that component, whose OnCreate records its own
 * thread as the main one; from then on IsMainThread can tell threads apart, and QueueOnMainThread
 * chooses between calling at once and queueing.
 */
#include "framework/routines/thread_helper.h"

#include "engine/core/thread_pool.h"

#include <mutex>
#include <thread>

namespace Zandrel::Orvo {
namespace {

struct Queue {
    std::atomic<std::thread::id> mainThread;
    std::mutex mutex;
    std::vector<Engine::Action> actions;
};

Queue& TheQueue() {
    static auto* queue = new Queue; // Never freed: a worker may outlive static destruction.
    return *queue;
}

bool IsMainThreadKnown() { return TheQueue().mainThread.load() != std::thread::id(); }

} // namespace

bool ThreadHelper::IsMainThread() {
    return !IsMainThreadKnown() || TheQueue().mainThread.load() == std::this_thread::get_id();
}

void ThreadHelper::QueueOnMainThread(Engine::Action action) {
    if (!action) return;
    if (IsMainThread()) return action();
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().actions.push_back(std::move(action));
}

void ThreadHelper::QueueOnThreadPool(std::function<void(const Engine::Value&)> callBack,
                                     Engine::Value state) {
    if (!callBack) return;
    Engine::ThreadPool::Run(
        [callBack = std::move(callBack), state = std::move(state)] { callBack(state); });
}

void ThreadHelper::OnCreate() {
    // An earlier helper has claimed the main thread, so a second one removes itself.
    if (IsMainThreadKnown()) return Engine::Destroy(this);
    TheQueue().mainThread = std::this_thread::get_id();
    Owner()->MakePersistent();
}

void ThreadHelper::OnFrame() {
    std::vector<Engine::Action> batch;
    {
        // The lock covers the swap alone, so workers can go on queueing while the batch runs; what
        // they add then waits for the next frame.
        const std::lock_guard lock(TheQueue().mutex);
        batch.swap(TheQueue().actions);
    }
    for (const Engine::Action& action : batch) Engine::Guard(action);
}

void ThreadHelperInitializer::Describe(Engine::TypeBuilder<ThreadHelperInitializer>& type) {
    type.Base<IAppInitializer>().Mark(OrvoExecutionOrder, -990);
}

void ThreadHelperInitializer::Initialize() {
    Engine::SceneObject::Create("{ThreadHelper}")->AddComponent<ThreadHelper>();
}

} // namespace Zandrel::Orvo
