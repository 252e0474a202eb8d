#include "jorm/crypto/Des.h"

#include <algorithm>
#include <bit>

#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

// The tables as FIPS 46-3 prints them: bit 1 is the most significant.
// clang-format off
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41,  9, 49, 17, 57, 25};
constexpr uint8_t kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr uint8_t kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr uint8_t kPermutedChoice2[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kRotationTotals[16] = {1, 2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 21, 23, 25, 27, 28};
constexpr uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr int kHalfKeyBits = 28;
constexpr uint64_t kHalfKeyMask = (uint64_t{1} << kHalfKeyBits) - 1;
constexpr uint64_t kLowWord = 0xffffffff;

uint64_t Permute(uint64_t value, int width, Bytes table) {
    uint64_t result = 0;
    for (const uint8_t bit : table)
        result = result << 1 | (value >> (width - bit) & 1);
    return result;
}

uint64_t RotateHalfKey(uint64_t half, int count) {
    return (half << count | half >> (kHalfKeyBits - count)) & kHalfKeyMask;
}

DesContext::Schedule MakeSchedule(uint64_t key, bool decrypt) {
    const uint64_t halves = Permute(key, 64, kPermutedChoice1);
    DesContext::Schedule schedule;
    for (size_t round = 0; round < schedule.size(); ++round) {
        const uint64_t left = RotateHalfKey(halves >> kHalfKeyBits, kRotationTotals[round]);
        const uint64_t right = RotateHalfKey(halves & kHalfKeyMask, kRotationTotals[round]);
        schedule[round] = Permute(left << kHalfKeyBits | right, 2 * kHalfKeyBits, kPermutedChoice2);
    }
    if (decrypt) std::reverse(schedule.begin(), schedule.end());
    return schedule;
}

uint64_t RoundFunction(uint32_t half, uint64_t roundKey) {
    uint64_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // The expansion gives each box its own four bits and their two neighbours.
        const uint64_t input = (std::rotl(half, 4 * box + 5) ^ roundKey >> (42 - 6 * box)) & 0x3f;
        substituted = substituted << 4 | kSBoxes[box][(input >> 4 & 2) | (input & 1)][input >> 1 & 0xf];
    }
    return Permute(substituted, 32, kRoundPermutation);
}

uint64_t Des(uint64_t block, const DesContext::Schedule& schedule) {
    block = Permute(block, 64, kInitialPermutation);
    for (const uint64_t roundKey : schedule) {
        block = std::rotl(block, 32) ^ RoundFunction(static_cast<uint32_t>(block), roundKey);
    }
    return Permute(std::rotl(block, 32), 64, kFinalPermutation);
}

// Ties the halves together: the first one's low word changes places with the second one's high word.
void ExchangeInnerWords(uint64_t& first, uint64_t& second) {
    const uint64_t difference = (first ^ second >> 32) & kLowWord;
    first ^= difference;
    second ^= difference << 32;
}

}  // namespace

DesContext::DesContext(const CipherKey& key, Mode mode) {
    const bool decrypt = mode == Mode::Decrypt;
    ByteReader halves(key);
    m_schedules[0] = MakeSchedule(halves.U64(), decrypt);
    m_schedules[1] = MakeSchedule(halves.U64(), !decrypt);
    m_schedules[2] = m_schedules[0];
}

Buffer DesContext::Apply(Bytes blocks) const {
    // Of its final size at once, so that no grown copy of the output is left behind.
    ByteWriter output((blocks.size() + kCipherBlockSize - 1) / kCipherBlockSize * kCipherBlockSize);
    for (ByteReader input(blocks); input.Remaining() > 0;) {
        uint64_t first = input.U64();
        uint64_t second = input.U64();
        for (size_t pass = 0; pass < m_schedules.size(); ++pass) {
            if (pass > 0) ExchangeInnerWords(first, second);
            first = Des(first, m_schedules[pass]);
            second = Des(second, m_schedules[pass]);
        }
        output.U64(first).U64(second);
    }
    return output.Take();
}

}  // namespace quorvex
