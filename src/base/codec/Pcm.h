// Audio travels as mono 16-bit samples, low byte first, in buffers that need not be aligned.
#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex {

inline constexpr size_t kSampleBytes = 2;

inline int16_t SampleAt(Bytes pcm, size_t index) {
    return static_cast<int16_t>(pcm[kSampleBytes * index] | pcm[kSampleBytes * index + 1] << 8);
}

// Keeps the low 16 bits of the sample.
inline void SetSample(MutableBytes pcm, size_t index, int sample) {
    pcm[kSampleBytes * index] = static_cast<uint8_t>(sample);
    pcm[kSampleBytes * index + 1] = static_cast<uint8_t>(sample >> 8);
}

}  // namespace quorvex
