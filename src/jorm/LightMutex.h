// A mutex for the short sections that each received block passes through many times: taking a free one and
// letting it go are one atomic instruction each, where the system's mutex spends some thirty instructions on
// either. A thread that finds it held sleeps in the system until it is let go, as with the system's mutex.
// Not re-entrant. A condition that waits with it is a std::condition_variable_any.
#pragma once

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace quorvex {

namespace os {
// Sleeps while the word holds the value, unless woken first; it may also return for no reason. A wake after
// a change of the word reaches a sleeper that saw the old value.
void SleepWhile(const std::atomic<uint32_t>& word, uint32_t value);
void WakeOne(std::atomic<uint32_t>& word);
}  // namespace os

class LightMutex {
public:
    LightMutex() { Announce(); }
    LightMutex(const LightMutex&) = delete;
    LightMutex& operator=(const LightMutex&) = delete;
    ~LightMutex() { Retire(); }

    void lock() {
        BeforeLock(0);
        uint32_t state = kFree;
        if (!m_state.compare_exchange_strong(state, kHeld, std::memory_order_acquire)) LockHeld(state);
        AfterLock(0);
    }

    bool try_lock() {
        BeforeLock(kTry);
        uint32_t state = kFree;
        const bool taken = m_state.compare_exchange_strong(state, kHeld, std::memory_order_acquire);
        AfterLock(taken ? kTry : kTryFailed);
        return taken;
    }

    void unlock() {
        BeforeUnlock();
        if (m_state.exchange(kFree, std::memory_order_release) == kHeldAndAwaited) os::WakeOne(m_state);
        AfterUnlock();
    }

private:
    static constexpr uint32_t kFree = 0;
    static constexpr uint32_t kHeld = 1;
    // Someone may sleep on it, so its release wakes one.
    static constexpr uint32_t kHeldAndAwaited = 2;

    // Each waiter marks the lock awaited as it takes it, since others may still sleep.
    void LockHeld(uint32_t state) {
        if (state != kHeldAndAwaited) state = m_state.exchange(kHeldAndAwaited, std::memory_order_acquire);
        while (state != kFree) {
            os::SleepWhile(m_state, kHeldAndAwaited);
            state = m_state.exchange(kHeldAndAwaited, std::memory_order_acquire);
        }
    }

    // The thread sanitizer then sees a lock, with its order and its holder, not only atomic operations.
#if defined(__SANITIZE_THREAD__)
    static constexpr unsigned kTry = __tsan_mutex_try_lock;
    static constexpr unsigned kTryFailed = __tsan_mutex_try_lock | __tsan_mutex_try_lock_failed;
    void Announce() {
        __tsan_mutex_create(this, 0);
    }
    void Retire() {
        __tsan_mutex_destroy(this, 0);
    }
    void BeforeLock(unsigned flags) {
        __tsan_mutex_pre_lock(this, flags);
    }
    void AfterLock(unsigned flags) {
        __tsan_mutex_post_lock(this, flags, 0);
    }
    void BeforeUnlock() {
        __tsan_mutex_pre_unlock(this, 0);
    }
    void AfterUnlock() {
        __tsan_mutex_post_unlock(this, 0);
    }
#else
    static constexpr unsigned kTry = 0;
    static constexpr unsigned kTryFailed = 0;
    void Announce() {}
    void Retire() {}
    void BeforeLock(unsigned) {}
    void AfterLock(unsigned) {}
    void BeforeUnlock() {}
    void AfterUnlock() {}
#endif

    std::atomic<uint32_t> m_state = kFree;
};

}  // namespace quorvex
