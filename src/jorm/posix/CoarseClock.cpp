#include <time.h>

#include "jorm/Wait.h"
#include "jorm/posix/ClockReading.h"

namespace quorvex {

// The standard clock is CLOCK_MONOTONIC, whose value at the last tick this one is.
std::chrono::steady_clock::time_point CoarseNow() {
    return os::ReadClock(CLOCK_MONOTONIC_COARSE);
}

std::chrono::nanoseconds CoarseLag() {
    static const std::chrono::nanoseconds lag = [] {
        timespec resolution{};
        clock_getres(CLOCK_MONOTONIC_COARSE, &resolution);
        return os::DurationOf(resolution);
    }();
    return lag;
}

}  // namespace quorvex
