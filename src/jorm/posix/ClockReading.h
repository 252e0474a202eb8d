// A reading of one of the system's clocks as a time of the standard steady clock, which is CLOCK_MONOTONIC.
#pragma once

#include <time.h>

#include <chrono>

// Called through its entry in the global offset table: the procedure linkage table's stub cost three more
// instructions at each call, and the queue reads a clock at each blocking wait, a stream at each block.
// Clang has no such attribute, and calls through the stub.
#if __has_attribute(noplt)
extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept __attribute__((noplt));
#endif

namespace quorvex::os {

inline std::chrono::nanoseconds DurationOf(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// For a clock that can't fail to be read, so that its time needs no filling in beforehand.
inline std::chrono::steady_clock::time_point ReadClock(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(DurationOf(now)));
}

}  // namespace quorvex::os
