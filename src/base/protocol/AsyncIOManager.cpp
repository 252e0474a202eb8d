#include "base/protocol/AsyncIOManager.h"

#include <atomic>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <map>

#include "base/globalcontrol/Lifecycle.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/AsyncIO.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

constinit std::atomic<JORM_HANDLE> g_queue = nullptr;

// One thread, started on first use, that hands jobs to the queue when they are due.
class Timer {
public:
    bool Add(uint32_t delayMs, Job job) {
        const std::lock_guard lock(m_lock);
        if (!Running()) return false;
        const auto added = m_jobs.emplace(Clock::now() + std::chrono::milliseconds(delayMs), std::move(job));
        // The thread waits for the first job's time; a later one would only wake it in vain, and every
        // link that watches for silence adds one for each receive timeout.
        if (added == m_jobs.begin()) m_changed.notify_all();
        return true;
    }

    bool Prepare() {
        const std::lock_guard lock(m_lock);
        return Running();
    }

    // The queue has been withdrawn, which is what ends the thread.
    void Stop() {
        {
            const std::lock_guard lock(m_lock);
            m_jobs.clear();
            m_changed.notify_all();
        }
        // The thread only hands jobs over and never waits, so no join of it closes a ring.
        [[maybe_unused]] const bool joined = m_thread.Join();
        assert(joined);
    }

private:
    using Clock = std::chrono::steady_clock;

    // Under the lock.
    bool Running() {
        return g_queue &&
               (m_thread.Joinable() || m_thread.Start([this] { Run(); }, StackOf(ThreadKind::IoQueue)));
    }

    void Run() {
        std::unique_lock lock(m_lock);
        while (const JORM_HANDLE queue = g_queue) {
            if (m_jobs.empty()) {
                m_changed.wait(lock);
            } else if (const Clock::time_point due = m_jobs.begin()->first; due > Clock::now()) {
                m_changed.wait_until(lock, due);
            } else {
                Job job = std::move(m_jobs.extract(m_jobs.begin()).mapped());
                JORM_AsyncIO_PostQueuedCompleteStatus(queue, 0, 0, [job](uint32_t, uint32_t) { job(); });
            }
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Job> m_jobs;
    Thread m_thread;
};

Timer& GetTimer() {
    static auto* timer = new Timer;
    return *timer;
}

void CreateAsyncIOQueue() {
    g_queue = JORM_AsyncIO_CreateQueue();
    if (g_queue) {
        LogDebug("Create asyncio queue succ!");
    } else {
        LogError("Create asyncio queue failed!");
    }
}

void DestroyAsyncIOQueue() {
    const JORM_HANDLE queue = g_queue.exchange(nullptr);
    if (!queue) return LogError("s_hAsyncIOQueue is unvalid!");
    GetTimer().Stop();
    JORM_AsyncIO_DestroyQueue(queue);
    LogDebug("Destroy asyncio queue succ!");
}

const ServiceRegistration kRegistration(Service::AsyncIoQueue,
                                        {.start = CreateAsyncIOQueue, .stop = DestroyAsyncIOQueue});

}  // namespace

JORM_HANDLE GetAsyncIOQueue() {
    return g_queue;
}

bool PostAfter(uint32_t delayMs, Job job) {
    return GetTimer().Add(delayMs, std::move(job));
}

bool PrepareTimer() {
    return GetTimer().Prepare();
}

}  // namespace quorvex
