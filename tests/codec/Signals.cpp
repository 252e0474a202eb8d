/*
 * Generates the test signals with integer arithmetic from fixed seeds, so that their checksums
 * stay the same from run to run. The G.726 helpers carry a whole stream through one codec frame by
 * frame and reset it at the first frame.
 */
#include "codec/Signals.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "base/codec/G726.h"
#include "base/codec/Pcm.h"

namespace quorvex::test {
namespace {

constexpr int kSamples = 16000;

uint32_t Next(uint32_t& random) {
    return random = 1103515245 * random + 12345;
}

// Falls from 16384 at phase 0 to -16384 at phase 32768 and climbs back. The phase must not be
// negative.
int Triangle(int phase) {
    return std::abs(phase % 65536 - 32768) - 16384;
}

}  // namespace

Buffer MixedSignal() {
    constexpr int kGains[10][3] = {{300, 100, 20}, {1024, 512, 256}, {40, 0, 40},        {0, 0, 0},
                                   {0, 1, 1},      {0, 900, 0},      {4096, 1024, 2048}, {8, 8, 2},
                                   {100, 0, 1024}, {1500, 0, 0}};
    Buffer pcm(kSamples * kSampleBytes);
    uint32_t random = 1;
    for (int n = 0; n < kSamples; ++n) {
        const auto [low, high, hiss] = kGains[n / 1600];
        // A number is drawn even where the hiss gain is 0, so the noise at sample n does not
        // depend on the gains.
        const int noise = static_cast<int>(Next(random) >> 17) - 16384;
        // A gain of 1024 is unity. The loudest mixture can reach 7168 * 16384, which fits an int
        // and gives 114688 after the shift, hence the clamp.
        const int sum = low * Triangle(1811 * n) + high * Triangle(9973 * n) + hiss * noise;
        SetSample(pcm, n, std::clamp(sum >> 10, -32768, 32767));
    }
    return pcm;
}

Buffer ToneBursts() {
    constexpr int kPeriod[] = {0, 1, 1, 0, -1, -1};
    Buffer pcm(kSamples * kSampleBytes);
    // Every 2000 samples hold 1500 quiet ones and then 500 that are 32 times as loud.
    for (int n = 0; n < kSamples; ++n)
        SetSample(pcm, n, kPeriod[n % 6] * (n % 2000 < 1500 ? 500 : 16000));
    return pcm;
}

Buffer Noise(size_t size) {
    Buffer bytes(size);
    uint32_t random = 1;
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(Next(random) >> 24);
    return bytes;
}

uint32_t Crc32(Bytes bytes) {
    return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

Buffer EncodeG726(Bytes pcm) {
    G726Encoder encoder;
    Buffer frames(pcm.size() / 8);
    for (size_t i = 0; i < pcm.size() / 640; ++i) {
        EXPECT_TRUE(encoder.Encode(pcm.subspan(640 * i), MutableBytes(frames).subspan(80 * i), i == 0));
    }
    return frames;
}

Buffer DecodeG726(int bitRate, Bytes frames) {
    G726Decoder decoder = G726Decoder::Create(bitRate).value();
    const size_t size = decoder.FrameBytes();
    Buffer pcm(frames.size() / size * 640);
    for (size_t i = 0; i < frames.size() / size; ++i) {
        EXPECT_TRUE(decoder.Decode(frames.subspan(size * i), MutableBytes(pcm).subspan(640 * i), i == 0));
    }
    return pcm;
}

}  // namespace quorvex::test
