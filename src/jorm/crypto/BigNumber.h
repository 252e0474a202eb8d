// Unsigned numbers for making RSA keys. The arithmetic does not take constant time.
#pragma once

#include <array>
#include <compare>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Holds a 1024-bit number times one more digit; larger results wrap. It is wiped when it goes.
class BigNumber {
public:
    BigNumber(uint32_t value = 0) : m_digits{value} {}
    BigNumber(const BigNumber&) = default;
    BigNumber& operator=(const BigNumber&) = default;
    ~BigNumber();

    static BigNumber PowerOfTwo(size_t exponent);
    // Both are big-endian, with the number at the end of the field.
    static BigNumber FromBytes(Bytes field);
    void ToBytes(MutableBytes field) const;

    bool operator==(const BigNumber&) const = default;
    std::strong_ordering operator<=>(const BigNumber& other) const;

    BigNumber operator+(const BigNumber& other) const;
    BigNumber operator-(const BigNumber& other) const;
    BigNumber operator*(const BigNumber& other) const;
    // No divisor may be zero.
    BigNumber operator/(uint32_t divisor) const;
    uint32_t operator%(uint32_t divisor) const;
    BigNumber operator%(const BigNumber& divisor) const;

    // For a modulus of at most 512 bits.
    BigNumber PowerModulo(const BigNumber& exponent, const BigNumber& modulus) const;

private:
    static constexpr size_t kDigits = 33;

    size_t BitLength() const;
    uint64_t WindowAt(size_t bit) const;
    void SubtractMultiple(const BigNumber& other, uint32_t factor, size_t digitOffset);

    // Least significant first.
    std::array<uint32_t, kDigits> m_digits;
};

}  // namespace quorvex
