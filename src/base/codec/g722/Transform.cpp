/*
 * Computes the transform by divide and conquer: five rounds of Split() take the 320 values down to
 * 32 runs of 10, each run is multiplied by a 10 by 10 matrix, and five rounds of Merge() rotate
 * the runs together again. Both directions share these steps and differ in their tables and in
 * where they halve, dither and add the bias.
 */
#include "base/codec/g722/Transform.h"

#include "base/codec/g722/FixedPoint.h"
#include "base/codec/g722/Tables.h"

namespace quorvex::g722 {
namespace {

struct Pair {
    int front;
    int back;
};

// Within each run of `length` values, neighbours give a sum at its front and a difference at its back.
template <typename Butterfly>
void Split(Block& block, size_t length, Butterfly butterfly) {
    // The copy is needed because results land on inputs that are still to be read. With a length
    // of 4, the values a, b, c, d become a + b, c + d, c - d, a - b.
    const Block in = block;
    for (size_t start = 0; start < kFrameSamples; start += length) {
        for (size_t j = 0; j < length / 2; ++j) {
            const Pair out = butterfly(in[start + 2 * j], in[start + 2 * j + 1], j);
            block[start + j] = Saturate16(out.front);
            block[start + length - 1 - j] = Saturate16(out.back);
        }
    }
}

void MultiplyByCore(Block& block, const TransformTables& tables) {
    const Block in = block;
    for (size_t start = 0; start < kFrameSamples; start += kCoreSize) {
        for (size_t k = 0; k < kCoreSize; ++k) {
            Accumulator sum;
            for (size_t i = 0; i < kCoreSize; ++i)
                sum.Add(tables.core[i][k], in[start + i]);
            block[start + k] = sum.Round(0);
        }
    }
}

// Rotates the two halves of each run of `length` values into one.
void Merge(Block& block, size_t length, const TransformTables& tables, int gain) {
    const Block in = block;
    const size_t half = length / 2;
    for (size_t j = 0; j < half; ++j) {
        // The stages before this one take up half - 10 entries: for a half of 40, those are 10 +
        // 20 = 30.
        const int cosine = tables.cosines[half - kCoreSize + j];
        const int sine = tables.negatedSines[half - kCoreSize + j];
        const int sign = j % 2 == 0 ? 1 : -1;
        for (size_t start = 0; start < kFrameSamples; start += length) {
            const int u = in[start + j];
            const int v = in[start + half + j];
            block[start + j] = Accumulator().Add(cosine, u).Add(-sign * sine, v).Round(gain);
            block[start + length - 1 - j] = Accumulator().Add(sine, u).Add(sign * cosine, v).Round(gain);
        }
    }
}

void Recombine(Block& block, const TransformTables& tables, int gain) {
    MultiplyByCore(block, tables);
    for (size_t length = 2 * kCoreSize; length <= kFrameSamples; length *= 2)
        Merge(block, length, tables, gain);
}

void AddBias(Block& block, const TransformTables& tables) {
    for (size_t i = 0; i < kFrameSamples; ++i)
        block[i] = Saturate16(block[i] + tables.bias[i]);
}

}  // namespace

void AnalysisTransform(Block& block) {
    AddBias(block, kAnalysis);
    for (size_t length = kFrameSamples; length > kCoreSize; length /= 2) {
        // Halving keeps the results within 16 bits: 32767 and -32768 differ by 65535, which
        // becomes 32767.
        Split(block, length, [](int a, int b, size_t) { return Pair{(a + b) >> 1, (a - b) >> 1}; });
    }
    Recombine(block, kAnalysis, 0);
}

void SynthesisTransform(Block& block) {
    Split(block, kFrameSamples, [](int a, int b, size_t j) {
        return Pair{(Saturate16(a + kSynthesisDither[2 * j]) + b) >> 1,
                    (Saturate16(a + kSynthesisDither[2 * j + 1]) - b) >> 1};
    });
    for (size_t length = kHalfFrame; length > kCoreSize; length /= 2) {
        // Nothing is halved here, so Split() may clip a large result. Negating -32768 gives 32768,
        // which is clipped to 32767 before it is added.
        Split(block, length, [](int a, int b, size_t) { return Pair{a + b, a + Saturate16(-b)}; });
    }
    Recombine(block, kSynthesis, 1);
    AddBias(block, kSynthesis);
}

}  // namespace quorvex::g722
