#include "jorm/BlockQueue.h"

#include "jorm/Wait.h"

namespace quorvex {

bool JORM_BlockQueue::Push(void* item) {
    if (!item) return false;
    const std::lock_guard lock(m_mutex);
    m_items.push_back(item);
    m_pushed.notify_one();
    return true;
}

void* JORM_BlockQueue::Pop(uint32_t timeoutMs) {
    std::unique_lock lock(m_mutex);
    if (!WaitOn(m_pushed, lock, timeoutMs, [this] { return !m_items.empty(); })) return nullptr;
    void* const item = m_items.front();
    m_items.pop_front();
    return item;
}

void JORM_BlockQueue::Clear() {
    const std::lock_guard lock(m_mutex);
    m_items.clear();
}

}  // namespace quorvex
