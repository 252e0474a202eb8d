#pragma once

#include "jorm/Thread.h"

namespace quorvex {

class WorkerPool;

inline constexpr size_t MAX_THREAD_PER_THREADPOOL = 512;

// Hands each job straight to an idle thread; there is no queue. Threads beyond the initial ones start on
// demand and retire when idle. At most 64 of these pools exist at a time.
class FixedPool {
public:
    static std::unique_ptr<FixedPool> Create(size_t initialThreads, size_t maxThreads, size_t stackSize = 0,
                                             uint32_t idleMs = kWaitForever);
    FixedPool(const FixedPool&) = delete;
    FixedPool& operator=(const FixedPool&) = delete;
    ~FixedPool();

    // True when a thread took the job. With all threads busy it fails, or waits for one if asked to.
    bool Work(Job job, bool wait);

    // Fails the waiting callers and waits for the jobs taken. A job may stop or destroy its own pool.
    void Stop();

    size_t ThreadCount() const;

private:
    explicit FixedPool(std::shared_ptr<WorkerPool> workers);

    std::shared_ptr<WorkerPool> m_workers;
};

using JORM_PoolRoutine = void (*)(void* argument);

FixedPool* JORM_ThreadPool_Create(size_t initialThreads, size_t maxThreads, size_t stackSize,
                                  uint32_t idleMs);
FixedPool* JORM_ThreadPool_CreateFixed(size_t initialThreads, size_t maxThreads, size_t stackSize);
FixedPool* JORM_ThreadPool_CreateSimple(size_t initialThreads, size_t maxThreads);
bool JORM_ThreadPool_Work(FixedPool* pool, JORM_PoolRoutine routine, void* argument, bool wait);
bool JORM_ThreadPool_WorkNoWait(FixedPool* pool, JORM_PoolRoutine routine, void* argument);
bool JORM_ThreadPool_Destroy(FixedPool* pool);

class JORM_ThreadPoolObj {
public:
    bool Create(size_t initialThreads, size_t maxThreads);
    bool Destroy() { return JORM_ThreadPool_Destroy(m_pool.release()); }
    bool Work(JORM_PoolRoutine routine, void* argument) {
        return JORM_ThreadPool_WorkNoWait(m_pool.get(), routine, argument);
    }

private:
    std::unique_ptr<FixedPool> m_pool;
};

}  // namespace quorvex
