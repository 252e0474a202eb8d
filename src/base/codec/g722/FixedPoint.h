// The saturating arithmetic of G.722.1. Its output is defined bit for bit, so the order of the terms
// and the places where a sum saturates matter.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quorvex::g722 {

inline int16_t Saturate16(int value) {
    return static_cast<int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

inline int64_t Saturate32(int64_t value) {
    return std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
}

// Multiplies by a power of two, which may be negative.
inline int16_t Scale(int16_t value, int shift) {
    return Saturate16(shift >= 0 ? value << shift : value >> -shift);
}

// A sum of products of 16-bit fractions.
class Accumulator {
public:
    Accumulator& Add(int factor, int value) {
        m_sum = Saturate32(m_sum + int64_t{2} * factor * value);
        return *this;
    }

    int16_t Round(int shift) const { return Saturate16(static_cast<int>(((m_sum << shift) + 0x8000) >> 16)); }

private:
    int64_t m_sum = 0;
};

}  // namespace quorvex::g722
