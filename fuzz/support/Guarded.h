#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "support/HostileDevice.h"

namespace quorvex::fuzz {

// The caller's bytes, zeroed, with more behind them that no call may write.
class GuardedBytes {
public:
    static constexpr size_t kGuardSize = 64;
    static constexpr uint8_t kGuard = 0xA5;

    explicit GuardedBytes(size_t size) : m_size(size), m_bytes(size + kGuardSize) {
        std::fill(m_bytes.begin() + static_cast<ptrdiff_t>(size), m_bytes.end(), kGuard);
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes() {
        Check(std::all_of(m_bytes.begin() + static_cast<ptrdiff_t>(m_size), m_bytes.end(),
                          [](uint8_t byte) { return byte == kGuard; }),
              "nothing is written beyond what the caller gave");
    }

    uint8_t* data() { return m_bytes.data(); }
    const uint8_t* data() const { return m_bytes.data(); }
    uint32_t size() const { return static_cast<uint32_t>(m_size); }
    std::span<uint8_t> Bytes() { return {m_bytes.data(), m_size}; }
    std::span<const uint8_t> Bytes() const { return {m_bytes.data(), m_size}; }
    // Up to the first zero byte.
    std::string_view Text() const {
        const char* begin = reinterpret_cast<const char*>(m_bytes.data());
        return {begin, std::find(begin, begin + m_size, '\0')};
    }

private:
    size_t m_size;
    std::vector<uint8_t> m_bytes;
};

template <typename Record>
constexpr bool kHasSizeWord = requires(Record record) {
    record.dwSize;
};

// As a caller sets it before the call.
template <typename Record>
void SetSizeWord(uint8_t* bytes) {
    if constexpr (kHasSizeWord<Record>) {
        const auto size = static_cast<uint32_t>(sizeof(Record));
        std::memcpy(bytes + offsetof(Record, dwSize), &size, sizeof size);
    }
}

// A zeroed record, its size word set.
template <typename Record>
class Guarded : public GuardedBytes {
public:
    Guarded() : GuardedBytes(sizeof(Record)) { SetSizeWord<Record>(data()); }

    Record* get() { return reinterpret_cast<Record*>(data()); }
};

// As many zeroed records as the caller has, none being a null pointer.
template <typename Item>
class GuardedArray : public GuardedBytes {
public:
    explicit GuardedArray(size_t count) : GuardedBytes(count * sizeof(Item)), m_count(count) {}

    Item* get() { return m_count ? reinterpret_cast<Item*>(data()) : nullptr; }
    size_t Count() const { return m_count; }

private:
    size_t m_count;
};

}  // namespace quorvex::fuzz
