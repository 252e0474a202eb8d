// The codecs against an independent implementation.
#include <gtest/gtest.h>
#include <spandsp.h>

#include "base/codec/G711.h"
#include "base/codec/Pcm.h"
#include "codec/Signals.h"

namespace quorvex::test {
namespace {

// Passing no state makes spandsp allocate one, which the deleter gives back. The callers use it as
// a temporary, so each stream starts from a new state.
auto NewOracle(int bitRate) {
    return std::unique_ptr<g726_state_t, decltype(&g726_free)>(
        g726_init(nullptr, bitRate, G726_ENCODING_LINEAR, G726_PACKING_LEFT), g726_free);
}

Buffer OracleEncode(int bitRate, const Buffer& pcm) {
    Buffer frames(pcm.size());
    const auto* samples = reinterpret_cast<const int16_t*>(pcm.data());
    frames.resize(
        g726_encode(NewOracle(bitRate).get(), frames.data(), samples, static_cast<int>(pcm.size() / 2)));
    return frames;
}

Buffer OracleDecode(int bitRate, const Buffer& frames) {
    // The lowest rate has two bits to a sample, so a byte yields at most four samples, or eight
    // bytes.
    Buffer pcm(frames.size() * 8);
    auto* samples = reinterpret_cast<int16_t*>(pcm.data());
    pcm.resize(
        2 * g726_decode(NewOracle(bitRate).get(), samples, frames.data(), static_cast<int>(frames.size())));
    return pcm;
}

// The oracle's output is twice as loud, and wraps.
Buffer Doubled(Buffer pcm) {
    // For example, 20000 becomes 40000 and is stored as -25536.
    for (size_t i = 0; i < pcm.size() / 2; ++i)
        SetSample(pcm, i, 2 * SampleAt(pcm, i));
    return pcm;
}

TEST(Spandsp, AgreesOnG726) {
    for (const Buffer& pcm : {MixedSignal(), ToneBursts(), Noise(100 * 640)}) {
        // EncodeG726 works at 16000 bit/s alone, so the frames for the other decoding rates have
        // to come from the oracle.
        EXPECT_TRUE(EncodeG726(pcm) == OracleEncode(16000, pcm));
        for (const int bitRate : {16000, 24000, 32000, 40000}) {
            const Buffer frames = OracleEncode(bitRate, pcm);
            EXPECT_TRUE(Doubled(DecodeG726(bitRate, frames)) == OracleDecode(bitRate, frames)) << bitRate;
        }
    }
}

TEST(Spandsp, AgreesOnG711) {
    // The counter is an int because a 16-bit one could never pass 32767 and end the loop.
    for (int sample = -32768; sample <= 32767; ++sample) {
        uint8_t pcm[2];
        uint8_t code[1];
        SetSample(pcm, 0, sample);
        G711Encode(G711Law::A, pcm, code);
        ASSERT_EQ(code[0], linear_to_alaw(sample)) << sample;
        G711Decode(G711Law::A, code, pcm);
        ASSERT_EQ(SampleAt(pcm, 0), alaw_to_linear(code[0])) << sample;

        // The oracle negates a negative sample where the ITU's reference complements it.
        SetSample(pcm, 0, sample);
        G711Encode(G711Law::Mu, pcm, code);
        // For -1 the complement is 0, whose code is 0xff; clearing the top bit makes it negative
        // and gives 0x7f. The complement of -32768 is 32767, so it stays within 16 bits.
        ASSERT_EQ(code[0], sample < 0 ? linear_to_ulaw(~sample) & 0x7f : linear_to_ulaw(sample)) << sample;
        G711Decode(G711Law::Mu, code, pcm);
        ASSERT_EQ(SampleAt(pcm, 0), ulaw_to_linear(code[0])) << sample;
    }
}

}  // namespace
}  // namespace quorvex::test
