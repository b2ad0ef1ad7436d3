/// Worker threads for file and network jobs, and the way back to the main thread.
#pragma once

#include <functional>

namespace Engine::ThreadPool {

/// Runs `job` on a worker. Workers are added on demand, so a blocking job delays no other.
void Run(std::function<void()> job);
/// Blocks until every job has ended, or for `seconds`; answers whether all have.
bool WaitUntilIdle(double seconds);

/// Runs `job` on the main thread at the start of the next frame. Any thread may call it.
void PostToMainThread(std::function<void()> job);
bool IsMainThread();

/// For the frame loop.
void RunPostedJobs();
/// Waits for the running jobs and drops the rest.
void Shutdown();

} // namespace Engine::ThreadPool
