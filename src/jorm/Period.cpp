#include "jorm/Period.h"

#include <algorithm>
#include <atomic>

namespace quorvex {
namespace {

constinit std::atomic<uint32_t> g_speed = 1;

}  // namespace

uint32_t Period(std::chrono::milliseconds nominal) {
    if (nominal <= 0ms) return 0;
    return std::max(static_cast<uint32_t>(nominal.count() / g_speed), 1u);
}

FastPeriods::FastPeriods(uint32_t factor) : m_previous(g_speed.exchange(std::max(factor, 1u))) {}

FastPeriods::~FastPeriods() {
    g_speed = m_previous;
}

}  // namespace quorvex
