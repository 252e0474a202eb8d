#pragma once

#include "jorm/Thread.h"

namespace quorvex {

class WorkerPool;

// Runs jobs in the order they came, on workers that start on demand and retire, all but one, when idle.
class FlexPool {
public:
    FlexPool(size_t maxWorkers, uint32_t idleMs, size_t stackSize = 0);
    FlexPool(const FlexPool&) = delete;
    FlexPool& operator=(const FlexPool&) = delete;
    ~FlexPool() { Stop(); }

    // False once stopped, or when there is no worker and none can be started.
    bool Post(Job job);

    // Starts the first worker ahead of the work, which then finds one even when no thread can be started.
    bool StartFirstWorker();

    // Drops the queued jobs and waits for the running ones. A job may stop or destroy its own pool. False
    // when a running job waits for the caller (jorm/WaitChain.h): it goes on, and a later Stop waits for it.
    bool Stop();

    size_t WorkerCount() const;

private:
    std::shared_ptr<WorkerPool> m_workers;
};

// A flexible pool that hands each item to one function.
struct JORM_ThreadPoolFlex;

JORM_ThreadPoolFlex* JORM_ThreadPoolFlex_Create(int maxWorkers, uint32_t idleMs, void (*work)(void* item),
                                                int stackSize);
bool JORM_ThreadPoolFlex_Work(JORM_ThreadPoolFlex* pool, void* item);
void JORM_ThreadPoolFlex_Destroy(JORM_ThreadPoolFlex* pool);

}  // namespace quorvex
