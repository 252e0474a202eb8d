#include "jorm/ThreadSqueeze.h"

#include <atomic>

namespace quorvex {
namespace {

constexpr int64_t kUnlimited = -1;

constinit std::atomic<int64_t> g_startsLeft = kUnlimited;
constinit std::atomic<uint32_t> g_refused = 0;

}  // namespace

ThreadSqueeze::ThreadSqueeze(uint32_t allowed) {
    g_refused = 0;
    g_startsLeft = allowed;
}

ThreadSqueeze::~ThreadSqueeze() {
    g_startsLeft = kUnlimited;
}

uint32_t ThreadSqueeze::Refused() const {
    return g_refused;
}

bool MayStartThread() {
    int64_t left = g_startsLeft.load(std::memory_order_relaxed);
    while (left != kUnlimited) {
        if (left == 0) {
            ++g_refused;
            return false;
        }
        if (g_startsLeft.compare_exchange_weak(left, left - 1)) return true;
    }
    return true;
}

}  // namespace quorvex
