// Time-outs in milliseconds, of which kWaitForever is one, over the standard clock and conditions.
#pragma once

#include <chrono>
#include <utility>

#include "jorm/Types.h"

namespace quorvex {

// The standard clock as of the system's last tick, which costs a fraction of a full read: never ahead of
// it, and behind it by at most CoarseLag().
std::chrono::steady_clock::time_point CoarseNow();
std::chrono::nanoseconds CoarseLag();

// One time-out spread over several waits.
class Deadline {
public:
    explicit Deadline(uint32_t timeoutMs)
        : m_timeoutMs(timeoutMs), m_end(Clock::now() + std::chrono::milliseconds(timeoutMs)) {}

    // For a deadline that is set far more often than it is looked at. It ends no earlier than the one above
    // would, and at most a tick of the system later.
    static Deadline Coarse(uint32_t timeoutMs) { return {timeoutMs, CoarseNow() + CoarseLag()}; }

    // Rounded up, so that a wait for this long never ends early.
    uint32_t RemainingMs() const {
        if (m_timeoutMs == kWaitForever) return kWaitForever;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_end - Clock::now()).count();
        return left > 0 ? static_cast<uint32_t>(left) : 0;
    }

    bool Expired() const { return RemainingMs() == 0; }

    // For the next of the waits that share the deadline. The first, which comes as soon as the deadline is
    // set, is given all of the time, so that one met at once never reads the clock again.
    uint32_t NextWaitMs() const { return std::exchange(m_waited, true) ? RemainingMs() : m_timeoutMs; }
    uint32_t TimeoutMs() const { return m_timeoutMs; }

private:
    using Clock = std::chrono::steady_clock;

    Deadline(uint32_t timeoutMs, Clock::time_point start)
        : m_timeoutMs(timeoutMs), m_end(start + std::chrono::milliseconds(timeoutMs)) {}

    uint32_t m_timeoutMs;
    mutable bool m_waited = false;
    Clock::time_point m_end;
};

// Waits on a condition variable until ready() holds; false when the time ran out first.
template <typename Condition, typename Lock, typename Predicate>
bool WaitOn(Condition& condition, Lock& lock, uint32_t timeoutMs, Predicate ready) {
    if (timeoutMs == 0) return ready();
    if (timeoutMs != kWaitForever)
        return condition.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    condition.wait(lock, ready);
    return true;
}

}  // namespace quorvex
