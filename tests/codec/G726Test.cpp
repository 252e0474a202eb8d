/*
 * Checks the G.726 codec against fixed checksums at 16 kbit/s, decodes noise at four rates and
 * tries an unsupported rate and a short frame.
 */
#include <gtest/gtest.h>

#include "base/codec/G726.h"
#include "codec/Signals.h"

namespace quorvex::test {
namespace {

TEST(G726, GivesTheKnownAnswersAt16Kbits) {
    const Buffer mixed = EncodeG726(MixedSignal());
    EXPECT_EQ(Crc32(mixed), 0xf6b19bd7);
    EXPECT_EQ(Crc32(DecodeG726(16000, mixed)), 0x495c3c6fu);

    const Buffer bursts = EncodeG726(ToneBursts());
    EXPECT_EQ(Crc32(bursts), 0x7d4280dfu);
    EXPECT_EQ(Crc32(DecodeG726(16000, bursts)), 0xb08f6597);
}

TEST(G726, DecodesEveryCodeAtEveryRate) {
    const std::pair<int, uint32_t> cases[] = {
        {16000, 0x492f74c6}, {24000, 0x465cbac0}, {32000, 0x3e78ce5b}, {40000, 0x525c8767}};
    for (const auto& [bitRate, crc] : cases) {
        // A frame has bitRate / 200 bytes, so this noise makes 50 frames at each rate, for example
        // 10000 / 200 at 40000.
        EXPECT_EQ(Crc32(DecodeG726(bitRate, Noise(bitRate / 4))), crc) << bitRate;
    }
}

TEST(G726, RefusesOtherRatesAndShortFrames) {
    EXPECT_FALSE(G726Decoder::Create(48000));
    Buffer pcm(640, 0xee);
    // The frame is one byte short of 200, and the refusal must leave the output as it was.
    EXPECT_FALSE(G726Decoder::Create(40000)->Decode(Buffer(199), pcm, true));
    EXPECT_EQ(pcm, Buffer(640, 0xee));
}

}  // namespace
}  // namespace quorvex::test
