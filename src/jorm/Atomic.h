// Atomic operations on plain values, for memory that can't be a std::atomic. Each is a full barrier.
#pragma once

#include <atomic>
#include <cstdint>

namespace quorvex {

// These two return the new value.

inline int32_t JORM_AtomicInc(int32_t& value) {
    return ++std::atomic_ref(value);
}

inline int32_t JORM_AtomicDec(int32_t& value) {
    return --std::atomic_ref(value);
}

// The others return the old one.

inline int32_t JORM_AtomicAdd(int32_t& value, int32_t addend) {
    return std::atomic_ref(value).fetch_add(addend);
}

inline int32_t JORM_AtomicExchange(int32_t& value, int32_t replacement) {
    return std::atomic_ref(value).exchange(replacement);
}

inline int32_t JORM_AtomicCompareExchange(int32_t& value, int32_t replacement, int32_t comparand) {
    std::atomic_ref(value).compare_exchange_strong(comparand, replacement);
    return comparand;
}

inline void* JORM_AtomicCompareExchangePtr(void*& value, void* replacement, void* comparand) {
    std::atomic_ref(value).compare_exchange_strong(comparand, replacement);
    return comparand;
}

}  // namespace quorvex
