// Fields of up to 24 bits, most significant bit first.
#pragma once

#include <bit>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// The number of binary digits; 0 for 0.
constexpr int BitCount(uint32_t value) {
    return static_cast<int>(std::bit_width(value));
}

constexpr uint32_t LowBits(int count) {
    return (1u << count) - 1;
}

// Bits beyond the end read as zero, and make Remaining() negative.
class BitReader {
public:
    explicit BitReader(Bytes bytes) : m_bytes(bytes) {}

    int Remaining() const {
        return 8 * (static_cast<int>(m_bytes.size()) - static_cast<int>(m_next)) + m_held;
    }

    uint32_t Take(int count) {
        for (; m_held < count; m_held += 8, ++m_next) {
            m_bits = m_bits << 8 | (m_next < m_bytes.size() ? m_bytes[m_next] : 0);
        }
        m_held -= count;
        return m_bits >> m_held & LowBits(count);
    }

private:
    Bytes m_bytes;
    size_t m_next = 0;
    uint32_t m_bits = 0;
    int m_held = 0;
};

// Stores each byte once it is full. Bits beyond the end are dropped, and make Remaining() negative.
class BitWriter {
public:
    explicit BitWriter(MutableBytes bytes) : m_bytes(bytes) {}

    int Remaining() const {
        return 8 * (static_cast<int>(m_bytes.size()) - static_cast<int>(m_next)) - m_held;
    }

    void Put(uint32_t value, int count) {
        m_bits = m_bits << count | value;
        for (m_held += count; m_held >= 8; m_held -= 8, ++m_next) {
            if (m_next < m_bytes.size()) m_bytes[m_next] = static_cast<uint8_t>(m_bits >> (m_held - 8));
        }
    }

private:
    MutableBytes m_bytes;
    size_t m_next = 0;
    uint32_t m_bits = 0;
    int m_held = 0;
};

}  // namespace quorvex
