#include "jorm/FlexPool.h"

#include <algorithm>

#include "jorm/WorkerPool.h"

namespace quorvex {
namespace {

constexpr size_t kLeastFlexStack = 64 * 1024;

}  // namespace

FlexPool::FlexPool(size_t maxWorkers, uint32_t idleMs, size_t stackSize)
    : m_workers(std::make_shared<WorkerPool>(WorkerPool::Limits{
          .keptWorkers = 1, .maxWorkers = maxWorkers, .idleMs = idleMs, .stackSize = stackSize})) {}

bool FlexPool::Post(Job job) {
    // The copy outlives a job that destroys the pool before this call is over.
    return std::shared_ptr(m_workers)->Submit(std::move(job), WorkerPool::WhenBusy::Queue);
}

bool FlexPool::StartFirstWorker() {
    return m_workers->StartWorkers(1);
}

bool FlexPool::Stop() {
    return std::shared_ptr(m_workers)->Stop(WorkerPool::QueuedJobs::Drop);
}

size_t FlexPool::WorkerCount() const {
    return m_workers->WorkerCount();
}

struct JORM_ThreadPoolFlex {
    void (*work)(void* item);
    FlexPool workers;
};

JORM_ThreadPoolFlex* JORM_ThreadPoolFlex_Create(int maxWorkers, uint32_t idleMs, void (*work)(void* item),
                                                int stackSize) {
    if (maxWorkers <= 0 || !work || stackSize < 0) return nullptr;
    const size_t stack = stackSize == 0 ? 0 : std::max(static_cast<size_t>(stackSize), kLeastFlexStack);
    return new JORM_ThreadPoolFlex{work, FlexPool(maxWorkers, idleMs, stack)};
}

bool JORM_ThreadPoolFlex_Work(JORM_ThreadPoolFlex* pool, void* item) {
    return pool && pool->workers.Post([work = pool->work, item] { work(item); });
}

void JORM_ThreadPoolFlex_Destroy(JORM_ThreadPoolFlex* pool) {
    delete pool;
}

}  // namespace quorvex
