// The seam through which tests shorten the library's long timers. It is not exported.
#pragma once

#include <chrono>
#include <cstdint>

namespace quorvex {

using namespace std::chrono_literals;

// How many milliseconds to really wait for a fixed period of the library's own: `stop.Wait(Period(5s))`.
// Apply it once, at the wait. Arithmetic such as "ticks in the long time-out" uses the nominal value,
// and time-outs that the application sets are never scaled.
uint32_t Period(std::chrono::milliseconds nominal);

// While one exists, every period passes `factor` times as fast, but takes at least a millisecond.
class FastPeriods {
public:
    explicit FastPeriods(uint32_t factor);
    FastPeriods(const FastPeriods&) = delete;
    FastPeriods& operator=(const FastPeriods&) = delete;
    ~FastPeriods();

private:
    uint32_t m_previous;
};

}  // namespace quorvex
