#include "jorm/Wait.h"

namespace quorvex {

// The performance counter is cheap to read here, so the coarse clock is the full one.
std::chrono::steady_clock::time_point CoarseNow() {
    return std::chrono::steady_clock::now();
}

std::chrono::nanoseconds CoarseLag() {
    return {};
}

}  // namespace quorvex
