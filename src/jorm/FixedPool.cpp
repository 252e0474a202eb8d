#include "jorm/FixedPool.h"

#include <atomic>

#include "jorm/Debug.h"
#include "jorm/WorkerPool.h"

namespace quorvex {
namespace {

constexpr size_t kMaxPools = 64;

std::atomic<size_t> poolCount = 0;

}  // namespace

std::unique_ptr<FixedPool> FixedPool::Create(size_t initialThreads, size_t maxThreads, size_t stackSize,
                                             uint32_t idleMs) {
    if (maxThreads == 0 || maxThreads > MAX_THREAD_PER_THREADPOOL) {
        JORM_DebugPrint("JORM_ThreadPool_Create: the maximum is not in 1..MAX_THREAD_PER_THREADPOOL");
        return nullptr;
    }
    std::unique_ptr<FixedPool> pool(new FixedPool(std::make_shared<WorkerPool>(WorkerPool::Limits{
        .keptWorkers = initialThreads, .maxWorkers = maxThreads, .idleMs = idleMs, .stackSize = stackSize})));
    if (poolCount > kMaxPools) {
        JORM_DebugPrint("JORM_ThreadPool_Create: no free pool");
        return nullptr;
    }
    if (!pool->m_workers->StartWorkers(initialThreads)) {
        JORM_DebugPrint("JORM_ThreadPool_Create: starting the initial threads failed");
        return nullptr;
    }
    return pool;
}

FixedPool::FixedPool(std::shared_ptr<WorkerPool> workers) : m_workers(std::move(workers)) {
    ++poolCount;
}

FixedPool::~FixedPool() {
    Stop();
    --poolCount;
}

bool FixedPool::Work(Job job, bool wait) {
    // The copy outlives a pool that is destroyed while this call waits.
    return std::shared_ptr(m_workers)->Submit(std::move(job),
                                              wait ? WorkerPool::WhenBusy::Wait : WorkerPool::WhenBusy::Fail);
}

void FixedPool::Stop() {
    std::shared_ptr(m_workers)->Stop(WorkerPool::QueuedJobs::Run);
}

size_t FixedPool::ThreadCount() const {
    return m_workers->WorkerCount();
}

FixedPool* JORM_ThreadPool_Create(size_t initialThreads, size_t maxThreads, size_t stackSize,
                                  uint32_t idleMs) {
    return FixedPool::Create(initialThreads, maxThreads, stackSize, idleMs).release();
}

FixedPool* JORM_ThreadPool_CreateFixed(size_t initialThreads, size_t maxThreads, size_t stackSize) {
    return JORM_ThreadPool_Create(initialThreads, maxThreads, stackSize, kWaitForever);
}

FixedPool* JORM_ThreadPool_CreateSimple(size_t initialThreads, size_t maxThreads) {
    return JORM_ThreadPool_CreateFixed(initialThreads, maxThreads, 0);
}

bool JORM_ThreadPool_Work(FixedPool* pool, JORM_PoolRoutine routine, void* argument, bool wait) {
    if (pool && routine) return pool->Work([=] { routine(argument); }, wait);
    JORM_DebugPrint("JORM_ThreadPool_Work: no pool or no function");
    return false;
}

bool JORM_ThreadPool_WorkNoWait(FixedPool* pool, JORM_PoolRoutine routine, void* argument) {
    return JORM_ThreadPool_Work(pool, routine, argument, false);
}

bool JORM_ThreadPool_Destroy(FixedPool* pool) {
    if (!pool) {
        JORM_DebugPrint("JORM_ThreadPool_Destroy: no pool");
        return false;
    }
    delete pool;
    return true;
}

bool JORM_ThreadPoolObj::Create(size_t initialThreads, size_t maxThreads) {
    m_pool = FixedPool::Create(initialThreads, maxThreads);
    return m_pool != nullptr;
}

}  // namespace quorvex
