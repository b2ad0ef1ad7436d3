/*
 * Runs jobs on up to 32 threads and hands others back to the main thread. One mutex guards both
 * queues and the counts, and one condition variable announces every change to workers and to
 * WaitUntilIdle alike. Jobs run with the mutex released, so they may queue more.
 */
#include "engine/core/thread_pool.h"

#include "engine/core/error.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::ThreadPool {
namespace {

constexpr std::size_t kMaxWorkers = 32;
const std::thread::id kMainThread = std::this_thread::get_id();

struct Pool {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting;
    std::vector<std::function<void()>> posted;
    std::vector<std::thread> workers;
    std::size_t running = 0;
    bool isClosing = false;
};

Pool& ThePool() {
    static auto* pool = new Pool; // Workers may outlive static objects.
    return *pool;
}

void Work() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    while (true) {
        pool.changed.wait(lock, [&] { return pool.isClosing || !pool.waiting.empty(); });
        if (pool.isClosing) return;
        auto job = std::move(pool.waiting.front());
        pool.waiting.pop_front();
        ++pool.running;
        lock.unlock();
        Guard(job, "a worker job");
        // What the job captured is destroyed before the lock is retaken, since a destructor that
        // calls Run would deadlock, and before the job stops counting as running.
        job = nullptr;
        lock.lock();
        --pool.running;
        pool.changed.notify_all();
    }
}

} // namespace

void Run(std::function<void()> job) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.isClosing) return;
    pool.waiting.push_back(std::move(job));
    // One busy worker and one new job make 2, so a second thread starts; an idle worker with one
    // job needs no help.
    if (pool.workers.size() < std::min(kMaxWorkers, pool.running + pool.waiting.size())) {
        pool.workers.emplace_back(Work);
    }
    pool.changed.notify_all();
}

bool WaitUntilIdle(double seconds) {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    return pool.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                 [&] { return pool.running == 0 && pool.waiting.empty(); });
}

void PostToMainThread(std::function<void()> job) {
    const std::lock_guard lock(ThePool().mutex);
    ThePool().posted.push_back(std::move(job));
}

bool IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void RunPostedJobs() {
    std::unique_lock lock(ThePool().mutex);
    // Jobs posted by these jobs land in the emptied list and wait for the next call.
    const auto jobs = std::exchange(ThePool().posted, {});
    lock.unlock();
    for (const auto& job : jobs) Guard(job);
}

void Shutdown() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    pool.isClosing = true;
    pool.changed.notify_all();
    auto workers = std::exchange(pool.workers, {});
    lock.unlock();
    // Joined without the lock, which each worker needs in order to leave Work.
    for (std::thread& worker : workers) worker.join();
    lock.lock();
    const auto dropped = std::pair(std::exchange(pool.waiting, {}), std::exchange(pool.posted, {}));
    lock.unlock();
}

} // namespace Engine::ThreadPool
