/*
 * Numbers are a fixed row of 32-bit digits, the lowest first, and carries out of the top digit are
 * dropped, so results wrap at the full width. Subtraction and long division share
 * SubtractMultiple, and PowerModulo is built from multiplication and remainder. Sizes come from
 * BitLength, which lets some loops skip leading zero digits.
 */
#include "jorm/crypto/BigNumber.h"

#include <algorithm>
#include <bit>

#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

constexpr size_t kDigitBits = 32;
constexpr size_t kDigitBytes = 4;

size_t DigitsFor(size_t bits) {
    return (bits + kDigitBits - 1) / kDigitBits;
}

}  // namespace

// Temporaries are wiped too, so the intermediate values of a calculation don't stay in memory.
BigNumber::~BigNumber() {
    Wipe(MutableBytesOf(m_digits));
}

BigNumber BigNumber::PowerOfTwo(size_t exponent) {
    BigNumber number;
    // Exponent 37 sets bit 5 of digit 1. One beyond the top digit makes at() throw.
    number.m_digits.at(exponent / kDigitBits) = 1u << exponent % kDigitBits;
    return number;
}

// The field is big-endian, so it is read from its end: {0x01, 0x02} gives 0x102. A field wider
// than the number throws, even if its extra bytes are zero.
BigNumber BigNumber::FromBytes(Bytes field) {
    BigNumber number;
    for (size_t i = 0; i < field.size(); ++i) {
        number.m_digits.at(i / kDigitBytes) |= uint32_t{field[field.size() - 1 - i]} << i % kDigitBytes * 8;
    }
    return number;
}

// A field shorter than the value gets only its low bytes; a longer one is filled with leading
// zeros, up to the number's width.
void BigNumber::ToBytes(MutableBytes field) const {
    for (size_t i = 0; i < field.size(); ++i) {
        field[field.size() - 1 - i] =
            static_cast<uint8_t>(m_digits.at(i / kDigitBytes) >> i % kDigitBytes * 8);
    }
}

std::strong_ordering BigNumber::operator<=>(const BigNumber& other) const {
    size_t top = kDigits - 1;
    while (top > 0 && m_digits[top] == other.m_digits[top])
        --top;
    return m_digits[top] <=> other.m_digits[top];
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
    BigNumber sum;
    uint64_t carry = 0;
    for (size_t i = 0; i < kDigits; ++i, carry >>= kDigitBits) {
        carry += uint64_t{m_digits[i]} + other.m_digits[i];
        sum.m_digits[i] = static_cast<uint32_t>(carry);
    }
    return sum;
}

BigNumber BigNumber::operator-(const BigNumber& other) const {
    BigNumber difference = *this;
    difference.SubtractMultiple(other, 1, 0);
    return difference;
}

BigNumber BigNumber::operator*(const BigNumber& other) const {
    BigNumber product;
    const size_t length = DigitsFor(BitLength());
    for (size_t i = 0; i < length; ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; i + j < kDigits; ++j, carry >>= kDigitBits) {
            // Can't overflow: the largest product plus a full digit and a full carry is exactly
            // 2^64 - 1.
            carry += uint64_t{m_digits[i]} * other.m_digits[j] + product.m_digits[i + j];
            product.m_digits[i + j] = static_cast<uint32_t>(carry);
        }
    }
    return product;
}

BigNumber BigNumber::operator/(uint32_t divisor) const {
    BigNumber quotient;
    uint64_t rest = 0;
    for (size_t i = kDigits; i-- > 0; rest %= divisor) {
        // The rest is below the divisor here, so each quotient digit fits 32 bits. The divisor
        // must not be zero.
        rest = rest << kDigitBits | m_digits[i];
        quotient.m_digits[i] = static_cast<uint32_t>(rest / divisor);
    }
    return quotient;
}

uint32_t BigNumber::operator%(uint32_t divisor) const {
    uint64_t rest = 0;
    for (size_t i = DigitsFor(BitLength()); i-- > 0;)
        rest = (rest << kDigitBits | m_digits[i]) % divisor;
    return static_cast<uint32_t>(rest);
}

// Long division. Each quotient digit is estimated from the divisor's top 32 bits, rounded up, so
// that it is never too large. What is left stays below `top` there, and so fits the next window.
BigNumber BigNumber::operator%(const BigNumber& divisor) const {
    const size_t divisorBits = divisor.BitLength();
    // A shorter divisor has no full 32-bit top to estimate from, and lowBits would wrap below
    // zero.
    if (divisorBits <= kDigitBits) return *this % divisor.m_digits[0];
    const size_t lowBits = divisorBits - kDigitBits;
    // The window reaches above the divisor's top bit, where it is zero.
    const uint64_t top = (divisor.WindowAt(lowBits) & UINT32_MAX) + 1;

    BigNumber rest = *this;
    for (size_t digit = kDigits - DigitsFor(divisorBits) + 1; digit-- > 0;) {
        const size_t position = lowBits + digit * kDigitBits;
        // Rounding the divisor up can make an estimate too small, so the subtraction repeats until
        // the window is below `top`.
        while (rest.WindowAt(position) >= top) {
            const uint64_t estimate = std::min<uint64_t>(rest.WindowAt(position) / top, UINT32_MAX);
            rest.SubtractMultiple(divisor, static_cast<uint32_t>(estimate), digit);
        }
    }
    // The rest's part from lowBits up is now at most the divisor's, so the rest is less than twice
    // the divisor and one subtraction is enough.
    if (rest >= divisor) rest.SubtractMultiple(divisor, 1, 0);
    return rest;
}

// Squares for each exponent bit from the top and multiplies in the base where the bit is set: for
// 5, binary 101, the power goes through base, base^2 and base^5. Products must fit the full width,
// so the modulus may take up at most half of it. An exponent of zero gives 1.
BigNumber BigNumber::PowerModulo(const BigNumber& exponent, const BigNumber& modulus) const {
    const BigNumber base = *this % modulus;
    BigNumber power = 1;
    for (size_t bit = exponent.BitLength(); bit-- > 0;) {
        power = power * power % modulus;
        // The base stands on the left because multiplication skips the left side's leading zero
        // digits, which makes a small base cheap.
        if (exponent.WindowAt(bit) & 1) power = base * power % modulus;
    }
    return power;
}

size_t BigNumber::BitLength() const {
    size_t top = kDigits - 1;
    while (top > 0 && m_digits[top] == 0)
        --top;
    // Zero has length 0, as its lowest digit has no bits.
    return top * kDigitBits + std::bit_width(m_digits[top]);
}

// The 64 bits from a position upwards.
uint64_t BigNumber::WindowAt(size_t bit) const {
    const auto digit = [&](size_t offset) -> uint64_t {
        const size_t index = bit / kDigitBits + offset;
        return index < kDigits ? m_digits[index] : 0;
    };
    const size_t shift = bit % kDigitBits;
    // The upper two digits are joined first so that no shift reaches 64 bits. At shift 0 digit 2
    // falls out at the top, leaving digits 1 and 0.
    return digit(0) >> shift | (digit(2) << kDigitBits | digit(1)) << (kDigitBits - shift);
}

// Takes away other * factor, moved up by digitOffset digits, in place. The caller keeps the
// multiple no larger than this number, or the result wraps.
void BigNumber::SubtractMultiple(const BigNumber& other, uint32_t factor, size_t digitOffset) {
    uint64_t borrow = 0;
    for (size_t i = digitOffset; i < kDigits; ++i) {
        borrow += uint64_t{other.m_digits[i - digitOffset]} * factor;
        const auto low = static_cast<uint32_t>(borrow);
        // Carries the product's high half and the borrow together: taking 1 from 2^32 turns digit
        // 0 into 0xFFFFFFFF and passes 1 on, which clears digit 1.
        borrow = (borrow >> kDigitBits) + (m_digits[i] < low ? 1 : 0);
        m_digits[i] -= low;
    }
}

}  // namespace quorvex
