/// Lets a routine take one of its steps on a worker thread.
#pragma once

#include "engine/core/error.h"
#include "engine/core/routine.h"
#include "engine/core/thread_pool.h"

namespace Zandrel::Orvo::AssetBundleManager {

/// Waits until the job is done. The job must own all that it touches: the routine may be stopped
/// meanwhile.
inline Engine::Routine OnWorker(std::function<void()> job) {
    const auto isDone = std::make_shared<bool>(false);
    Engine::ThreadPool::Run([job = std::move(job), isDone] {
        Engine::Guard(job);
        Engine::ThreadPool::PostToMainThread([isDone] { *isDone = true; });
    });
    co_await Engine::Until([isDone] { return *isDone; });
}

} // namespace Zandrel::Orvo::AssetBundleManager
