// The workers and the queue beneath both FlexPool and FixedPool.
#pragma once

#include <condition_variable>
#include <list>

#include "jorm/Thread.h"

namespace quorvex {

// Each worker keeps the pool alive, so its owner must call Stop.
class WorkerPool : public std::enable_shared_from_this<WorkerPool> {
public:
    struct Limits {
        size_t keptWorkers;  // so many never retire
        size_t maxWorkers;
        uint32_t idleMs;
        size_t stackSize;
    };

    // What becomes of a job for which no worker is free.
    enum class WhenBusy { Queue, Fail, Wait };
    enum class QueuedJobs { Drop, Run };

    explicit WorkerPool(const Limits& limits) : m_limits(limits) {}

    // Until there are so many.
    bool StartWorkers(size_t count);
    bool Submit(Job job, WhenBusy whenBusy);
    // Joins every worker but the calling one. False when one of them waits for the caller: that one is left
    // running, and a later Stop from a thread that it does not wait for joins it.
    bool Stop(QueuedJobs queued);
    size_t WorkerCount() const;

private:
    using Workers = std::list<Thread>;

    bool HasFreeWorker() const { return m_idle > m_jobs.size(); }
    bool MayGrow() const { return m_workers.size() < m_limits.maxWorkers; }
    bool MayShrink() const { return m_workers.size() > m_limits.keptWorkers; }
    bool StartWorker();
    bool JoinAll(Workers& leaving);
    void Serve(Workers::iterator self);
    void RunFirstJob(std::unique_lock<std::mutex>& lock);
    void Retire(Workers::iterator self, std::unique_lock<std::mutex>& lock);

    const Limits m_limits;
    mutable std::mutex m_mutex;
    std::condition_variable m_jobAdded;
    std::condition_variable m_workerFreed;
    // A list, because taking its jobs away needs no memory, which a stop can't do without.
    std::list<Job> m_jobs;
    Workers m_workers;
    Workers m_retired;  // the last to leave, which the next one or Stop joins
    size_t m_idle = 0;  // includes workers that are still starting
    bool m_stopped = false;
};

}  // namespace quorvex
