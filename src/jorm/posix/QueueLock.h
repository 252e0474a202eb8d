// The completion queue's hold on its lock, which each wait in epoll, standby and sleep lets go and takes
// again. It does what std::unique_lock does there, without the checks for a missing mutex and for a lock
// taken twice, which throw and cost some ten instructions at each frame's wait: the queue's steps rule both
// out by their order, and debug builds assert it.
#pragma once

#include <cassert>
#include <mutex>

#include "jorm/LightMutex.h"

namespace quorvex::os {

class QueueLock {
public:
    explicit QueueLock(LightMutex& mutex) : m_mutex(mutex) { lock(); }
    // Not yet taken.
    QueueLock(LightMutex& mutex, std::defer_lock_t) : m_mutex(mutex) {}
    QueueLock(const QueueLock&) = delete;
    QueueLock& operator=(const QueueLock&) = delete;
    ~QueueLock() {
        if (m_owns) m_mutex.unlock();
    }

    void lock() {
        assert(!m_owns);
        m_mutex.lock();
        m_owns = true;
    }

    void unlock() {
        assert(m_owns);
        m_owns = false;
        m_mutex.unlock();
    }

    bool owns_lock() const { return m_owns; }
    LightMutex* mutex() const { return &m_mutex; }

private:
    LightMutex& m_mutex;
    bool m_owns = false;
};

}  // namespace quorvex::os
