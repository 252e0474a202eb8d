// How the completion queue's standby sleeps and is called. On the system's steady clock it sleeps on a word
// of its own with the look's deadline, where a condition variable's timed wait cost some 300 instructions at
// each look, most of them its own mutex; a test's clock waits on the condition variable, which a call then
// notifies as well.
//
// Everything but the sleep itself runs under the queue's lock, which orders the call before the sleeper's
// next look: the sleeper reads the word under it and the caller changes the word under it, so a call either
// comes before the sleeper's look at its condition or changes the word the sleeper compares. A call that
// finds nobody asleep only notes so.
#pragma once

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <utility>

#include "jorm/posix/QueueClock.h"
#include "jorm/posix/QueueLock.h"
#include "jorm/posix/Sleepers.h"

namespace quorvex::os {

// For one sleeper at a time, as the queue has at most one standby.
class StandbyCall {
public:
    // Null: the system's steady clock.
    explicit StandbyCall(QueueClock* testClock) : m_testClock(testClock) {}

    // Under `lock`, until `done` holds.
    template <typename Done>
    void Wait(QueueLock& lock, const Done& done) {
        while (!done())
            Sleep(lock, nullptr);
    }

    // Under `lock`, until `done` holds or the clock has reached `deadline`.
    template <typename Done>
    void WaitUntil(QueueLock& lock, QueueClock::TimePoint deadline, const Done& done) {
        if (m_testClock) return WaitOnTestClock(lock, deadline, done);
        const timespec until = SteadyDeadline(deadline);
        while (!done() && Sleep(lock, &until)) {
        }
    }

    // Under the lock.
    void Call() {
        if (m_testClock) m_changed.notify_one();
        if (!std::exchange(m_asleep, false)) return;
        m_word.store(m_word.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        WakeOnWord(m_word);
    }

private:
    // Lets the lock go while it sleeps. False once `deadline` has passed.
    bool Sleep(QueueLock& lock, const timespec* deadline) {
        assert(!m_asleep);
        const uint32_t seen = m_word.load(std::memory_order_relaxed);
        m_asleep = true;
        lock.unlock();
        const bool inTime = SleepOnWord(m_word, seen, deadline);
        lock.lock();
        m_asleep = false;
        return inTime;
    }

    // Out of line, so that the function object it builds stays off the system clock's way.
    template <typename Done>
    [[gnu::noinline]] void WaitOnTestClock(QueueLock& lock, QueueClock::TimePoint deadline,
                                           const Done& done) {
        m_testClock->WaitUntil(m_changed, lock, deadline, std::function<bool()>(done));
    }

    QueueClock* const m_testClock;
    // Changed only under the lock, and only where the sleeper may be on its way to sleep or asleep.
    std::atomic<uint32_t> m_word = 0;
    bool m_asleep = false;
    std::condition_variable_any m_changed;
};

}  // namespace quorvex::os
