// The completion queue's sense of time, so that a test can check its bounds with a clock of its own.
#pragma once

#include <time.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>

#include "jorm/posix/ClockReading.h"
#include "jorm/posix/QueueLock.h"

namespace quorvex::os {

class QueueClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~QueueClock() = default;
    virtual TimePoint Now() const = 0;
    // Waits on `changed`, which is notified under the mutex of `lock`, until `done` holds or this clock
    // has reached `deadline`. Returns what `done` gave last.
    virtual bool WaitUntil(std::condition_variable_any& changed, QueueLock& lock, TimePoint deadline,
                           const std::function<bool()>& done) = 0;
};

// The system's steady clock.
std::shared_ptr<QueueClock> SteadyQueueClock();

// The steady clock's reading, as std::chrono::steady_clock::now() takes it (CLOCK_MONOTONIC), read in place
// where the queue reads it for each blocking wait: the call into the C++ library cost half as much again.
inline QueueClock::TimePoint SteadyNow() {
    return ReadClock(CLOCK_MONOTONIC);
}

// A time of the steady clock as the system's deadlines on CLOCK_MONOTONIC take it.
inline timespec SteadyDeadline(QueueClock::TimePoint time) {
    const auto since = time.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    return {.tv_sec = static_cast<time_t>(seconds.count()),
            .tv_nsec = static_cast<long>(std::chrono::nanoseconds(since - seconds).count())};
}

}  // namespace quorvex::os
