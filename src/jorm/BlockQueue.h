#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "jorm/Types.h"

namespace quorvex {

// Passes items between threads, first in, first out.
class JORM_BlockQueue {
public:
    // Refuses null.
    bool Push(void* item);
    // Null when the time ran out.
    void* Pop(uint32_t timeoutMs);
    void Clear();

private:
    std::mutex m_mutex;
    std::condition_variable m_pushed;
    std::deque<void*> m_items;
};

}  // namespace quorvex
