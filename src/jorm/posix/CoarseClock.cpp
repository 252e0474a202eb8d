#include <time.h>

#include "jorm/Wait.h"

namespace quorvex {
namespace {

std::chrono::nanoseconds Of(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

// The standard clock is CLOCK_MONOTONIC, whose value at the last tick this one is.
std::chrono::steady_clock::time_point CoarseNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(Of(now)));
}

std::chrono::nanoseconds CoarseLag() {
    static const std::chrono::nanoseconds lag = [] {
        timespec resolution{};
        clock_getres(CLOCK_MONOTONIC_COARSE, &resolution);
        return Of(resolution);
    }();
    return lag;
}

}  // namespace quorvex
