#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "support/HostileDevice.h"

namespace quorvex::fuzz {

// A zeroed record, its size word set, with bytes behind it that no call may write.
template <typename Record>
class Guarded {
public:
    static constexpr size_t kGuardSize = 64;
    static constexpr uint8_t kGuard = 0xA5;

    Guarded() : m_bytes(sizeof(Record) + kGuardSize) {
        std::fill(m_bytes.begin() + sizeof(Record), m_bytes.end(), kGuard);
        if constexpr (requires(Record record) { record.dwSize; }) {
            const auto size = static_cast<uint32_t>(sizeof(Record));
            std::memcpy(m_bytes.data() + offsetof(Record, dwSize), &size, sizeof size);
        }
    }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    ~Guarded() {
        Check(std::all_of(m_bytes.begin() + sizeof(Record), m_bytes.end(),
                          [](uint8_t byte) { return byte == kGuard; }),
              "nothing is written beyond the record");
    }

    Record* get() { return reinterpret_cast<Record*>(m_bytes.data()); }
    std::span<uint8_t> Bytes() { return {m_bytes.data(), sizeof(Record)}; }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace quorvex::fuzz
