#include "base/codec/G711.h"

#include <algorithm>

#include "base/codec/BitStream.h"
#include "base/codec/Pcm.h"

namespace quorvex {
namespace {

// A code is a sign bit, three bits of segment and four of mantissa.
constexpr int kPositive = 0x80;
constexpr int kALawInversion = 0x55;
constexpr int kMuLawInversion = 0x7f;
constexpr int kMuLawBias = 33;
constexpr int kMuLawLargest = 0x1fff;

int Magnitude(int sample) {
    return sample < 0 ? ~sample : sample;
}

int SignBit(int sample) {
    return sample < 0 ? 0 : kPositive;
}

int EncodeALaw(int sample) {
    const int magnitude = Magnitude(sample) >> 4;
    const int shift = BitCount(magnitude >> 5);
    return (SignBit(sample) | ((shift << 4) + (magnitude >> shift))) ^ kALawInversion;
}

int EncodeMuLaw(int sample) {
    const int magnitude = std::min((Magnitude(sample) >> 2) + kMuLawBias, kMuLawLargest);
    const int segment = BitCount(magnitude >> 6);
    return (SignBit(sample) | segment << 4 | (magnitude >> (segment + 1) & 15)) ^ kMuLawInversion;
}

int DecodeALaw(int code) {
    const int bits = code ^ kALawInversion;
    const int segment = bits >> 4 & 7;
    const int middle = (bits & 15) * 16 + 8;
    const int magnitude = segment == 0 ? middle : (256 + middle) << (segment - 1);
    return code & kPositive ? magnitude : -magnitude;
}

int DecodeMuLaw(int code) {
    const int bits = code ^ kMuLawInversion;
    const int magnitude = 4 * (((2 * (bits & 15) + kMuLawBias) << (bits >> 4 & 7)) - kMuLawBias);
    return code & kPositive ? magnitude : -magnitude;
}

}  // namespace

void G711Encode(G711Law law, Bytes pcm, MutableBytes codes) {
    const size_t count = std::min(pcm.size() / kSampleBytes, codes.size());
    for (size_t i = 0; i < count; ++i) {
        const int sample = SampleAt(pcm, i);
        codes[i] = static_cast<uint8_t>(law == G711Law::Mu ? EncodeMuLaw(sample) : EncodeALaw(sample));
    }
}

void G711Decode(G711Law law, Bytes codes, MutableBytes pcm) {
    const size_t count = std::min(pcm.size() / kSampleBytes, codes.size());
    for (size_t i = 0; i < count; ++i) {
        SetSample(pcm, i, law == G711Law::Mu ? DecodeMuLaw(codes[i]) : DecodeALaw(codes[i]));
    }
}

}  // namespace quorvex
