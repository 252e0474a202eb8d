/*
 * Jobs pass from Submit through one queue to workers that loop in Serve, and one mutex guards the
 * queue, both worker lists and the idle count. Jobs run, and threads are joined, with that mutex
 * released. Workers above the kept number retire after an idle spell, and Stop takes the remaining
 * ones out of the lists and joins them.
 */
#include "jorm/WorkerPool.h"

#include <iterator>
#include <utility>

#include "jorm/Debug.h"
#include "jorm/StackSize.h"
#include "jorm/Wait.h"

namespace quorvex {

bool WorkerPool::StartWorkers(size_t count) {
    const std::lock_guard lock(m_mutex);
    while (m_workers.size() < count) {
        if (!MayGrow() || !StartWorker()) return false;
    }
    return true;
}

bool WorkerPool::Submit(Job job, WhenBusy whenBusy) {
    if (!job) return false;
    std::unique_lock lock(m_mutex);
    if (whenBusy == WhenBusy::Wait) {
        m_workerFreed.wait(lock, [this] { return m_stopped || HasFreeWorker() || MayGrow(); });
    }
    if (m_stopped) return false;
    // A free worker is an idle one that no queued job has claimed: with two idle and one job
    // queued, one is free. A worker started here counts as idle at once, so the next Submit sees
    // it.
    const bool served = HasFreeWorker() || (MayGrow() && StartWorker());
    // Without a single worker, a queued job would have nobody to run it, so it is refused.
    if (!served && (whenBusy != WhenBusy::Queue || m_workers.empty())) return false;
    m_jobs.push_back(std::move(job));
    m_jobAdded.notify_one();
    return true;
}

bool WorkerPool::Stop(QueuedJobs queued) {
    // Both are let go without the lock: joining takes time, and a job may own anything.
    std::list<Job> dropped;
    Workers leaving;
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        if (queued == QueuedJobs::Drop) dropped.swap(m_jobs);
        leaving.splice(leaving.end(), m_workers);
        leaving.splice(leaving.end(), m_retired);
        m_jobAdded.notify_all();
        m_workerFreed.notify_all();
    }
    return JoinAll(leaving);
}

// A worker that waits for the caller is kept for a later Stop.
bool WorkerPool::JoinAll(Workers& leaving) {
    for (auto worker = leaving.begin(); worker != leaving.end();)
        worker = worker->Join() ? leaving.erase(worker) : std::next(worker);
    if (leaving.empty()) return true;
    const std::lock_guard lock(m_mutex);
    m_retired.splice(m_retired.end(), leaving);
    return false;
}

size_t WorkerPool::WorkerCount() const {
    const std::lock_guard lock(m_mutex);
    return m_workers.size();
}

bool WorkerPool::StartWorker() {
    // Needs the lock. The new thread blocks on it in Serve until its list element has moved to
    // m_workers; splicing keeps `self` valid.
    Workers added(1);
    const auto self = added.begin();
    if (!self->Start([pool = shared_from_this(), self] { pool->Serve(self); },
                     m_limits.stackSize ? m_limits.stackSize : kPoolDefaultStack)) {
        JORM_DebugPrint("WorkerPool: starting a thread failed");
        return false;
    }
    m_workers.splice(m_workers.end(), added);
    ++m_idle;
    return true;
}

void WorkerPool::Serve(Workers::iterator self) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        const uint32_t patience = MayShrink() ? m_limits.idleMs : kWaitForever;
        WaitOn(m_jobAdded, lock, patience, [this] { return m_stopped || !m_jobs.empty(); });
        // Jobs come before the stop flag, so those that Stop leaves queued still run before the
        // workers go.
        if (!m_jobs.empty()) {
            RunFirstJob(lock);
        } else if (m_stopped) {
            return;
        } else if (MayShrink()) {
            return Retire(self, lock);
        }
    }
}

void WorkerPool::RunFirstJob(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    --m_idle;
    lock.unlock();
    RunGuarded(job);
    // What the job owns is destroyed here, while the lock is still free, since that may take long
    // or call back into the pool.
    job = nullptr;
    lock.lock();
    ++m_idle;
    m_workerFreed.notify_one();
}

void WorkerPool::Retire(Workers::iterator self, std::unique_lock<std::mutex>& lock) {
    --m_idle;
    // A thread can't join itself, so each retiring worker leaves its own Thread in m_retired and
    // takes out the one before it, which is let go on return, after the unlock.
    const Workers predecessor = std::exchange(m_retired, {});
    m_retired.splice(m_retired.end(), m_workers, self);
    lock.unlock();
}

}  // namespace quorvex
