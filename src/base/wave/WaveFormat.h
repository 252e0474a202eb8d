#pragma once

#include "base/codec/Pcm.h"

namespace quorvex {

// Mono PCM that moves in blocks of one size.
struct WaveFormat {
    static constexpr uint32_t kBufferedMs = 240;

    uint32_t sampleRate;
    uint32_t blockSize;

    uint32_t BytesPerSecond() const { return sampleRate * uint32_t{kSampleBytes}; }
    uint32_t BlockMs() const { return blockSize * 1000 / BytesPerSecond(); }
    // How many blocks wait at the device.
    uint32_t BufferCount() const { return BytesPerSecond() / blockSize * kBufferedMs / 1000; }
    bool IsValid() const { return blockSize > 0 && blockSize % kSampleBytes == 0 && BufferCount() > 0; }
};

}  // namespace quorvex
