// The constants of ITU-T G.722.1.
#pragma once

#include "base/codec/g722/Frame.h"

namespace quorvex::g722 {

inline constexpr size_t kCoreSize = 10;
inline constexpr size_t kMostCodewords = 625;

// Analysis and synthesis have the same shape, and each its own figures.
struct TransformTables {
    Block window;
    // Offsets the rounding errors: added before the analysis, and after the synthesis.
    Block bias;
    int16_t core[kCoreSize][kCoreSize];
    // The merging stages one after the other, for half blocks of 10, 20, 40, 80 and 160.
    int16_t cosines[kFrameSamples - kCoreSize];
    int16_t negatedSines[kFrameSamples - kCoreSize];
};

// A complete prefix code. A codeword that several symbols share decodes as the first of them.
struct Codebook {
    std::span<const uint8_t> lengths;
    std::span<const uint16_t> values;
};

// A vector's symbol is the number whose digits are the magnitudes of its coefficients.
struct Quantizer {
    size_t vectorSize;
    int largestMagnitude;
    int stepReciprocal;
    int roundingOffset;
    int16_t reconstructionPoints[14];
    Codebook codebook;
};

extern const TransformTables kAnalysis;
extern const TransformTables kSynthesis;
extern const Block kSynthesisDither;

extern const std::array<int16_t, 64> kAmplitudes;
extern const std::array<int16_t, 64> kAmplitudeReciprocals;
// For the level differences of regions 1 to 13.
extern const std::array<Codebook, kRegions - 1> kEnvelopeCodebooks;
// By category.
extern const std::array<Quantizer, kSilentCategory> kQuantizers;

}  // namespace quorvex::g722
