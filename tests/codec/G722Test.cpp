/*
 * Runs whole signals through the G.722 encoder and decoder and compares checksums at three bit
 * rates, then feeds the decoder damaged, impossible and random frames. Encode and Decode create a
 * new codec on each call, so no state passes from one stream to the next.
 */
#include <gtest/gtest.h>

#include "base/codec/BitStream.h"
#include "base/codec/g722/G722Decoder.h"
#include "base/codec/g722/G722Encoder.h"
#include "base/codec/g722/Tables.h"
#include "codec/Signals.h"

namespace quorvex::test {
namespace {

Buffer Encode(int bitRate, Bytes pcm) {
    Buffer frames(pcm.size());
    frames.resize(G722Encoder::Create(bitRate)->Encode(pcm, frames).value());
    return frames;
}

Buffer Decode(int bitRate, Bytes frames) {
    // One frame decodes to 640 bytes. The smallest frame, 40 bytes at 16000 bit/s, needs 16 times
    // its size, so the room suffices at the higher rates too and is then cut to the length
    // returned.
    Buffer pcm(frames.size() * 16);
    pcm.resize(G722Decoder::Create(bitRate)->Decode(frames, pcm).value());
    return pcm;
}

// Two frames in a row out of every five get a wrong byte.
Buffer Damaged(Buffer frames) {
    const size_t size = frames.size() / 50;
    for (size_t frame = 0; frame < 50; ++frame) {
        // The damaged byte moves along from frame to frame. With frames of 40 bytes, frame 7 is
        // hit at offset 49 % 40 = 9, which is byte 289 of the stream.
        if (frame % 5 == 2 || frame % 5 == 3) frames[frame * size + 7 * frame % size] ^= 0x5a;
    }
    return frames;
}

int Peak(Bytes pcm) {
    int peak = 0;
    for (size_t i = 0; i < pcm.size() / kSampleBytes; ++i)
        peak = std::max(peak, std::abs(SampleAt(pcm, i)));
    return peak;
}

TEST(G722, GivesTheKnownAnswers) {
    const struct {
        int bitRate;
        uint32_t coded, decoded, concealed, burstsCoded, burstsDecoded;
    } cases[] = {
        {16000, 0x11c8566a, 0x8b9fd5fb, 0x4d9b6167, 0xe0802352, 0x1b2e4ce6},
        {24000, 0xce6e8d7c, 0xe658ce91, 0xb9891f89, 0x6d3a9e10, 0x9a3436a6},
        {32000, 0x2e2b714b, 0x7dc050ac, 0xbffa1476, 0xeadd43d1, 0x1039f90e},
    };
    for (const auto& known : cases) {
        SCOPED_TRACE(known.bitRate);
        const Buffer mixed = Encode(known.bitRate, MixedSignal());
        EXPECT_EQ(Crc32(mixed), known.coded);
        EXPECT_EQ(Crc32(Decode(known.bitRate, mixed)), known.decoded);
        EXPECT_EQ(Crc32(Decode(known.bitRate, Damaged(mixed))), known.concealed);

        const Buffer bursts = Encode(known.bitRate, ToneBursts());
        EXPECT_EQ(Crc32(bursts), known.burstsCoded);
        EXPECT_EQ(Crc32(Decode(known.bitRate, bursts)), known.burstsDecoded);
    }
}

// Levels that climb or fall as fast as the codes allow lie far outside the amplitude table.
TEST(G722, ConcealsFramesWithImpossibleLevels) {
    // Indices 0 and 23 pick the two extreme level differences. Repeating one of them in every
    // codebook drives the levels steadily in one direction.
    for (const size_t difference : {0, 23}) {
        Buffer bits(40, 0xff);
        BitWriter writer(bits);
        writer.Put(16, 5);
        for (const g722::Codebook& codes : g722::kEnvelopeCodebooks) {
            writer.Put(codes.values[difference], codes.lengths[difference]);
        }
        writer.Put(0xffff, 16);

        // Two good frames come first, so that the decoder has sound to fall back on when the three
        // bad ones follow.
        Buffer frames = Encode(16000, Bytes(MixedSignal()).first(2 * 640));
        frames.resize(5 * 40);
        for (size_t i = 2; i < 5; ++i)
            g722::CopySwappingBytes(MutableBytes(frames).subspan(40 * i), bits);
        const Buffer pcm = Decode(16000, frames);
        // The first bad frame must still sound like what came before it, and the third must have
        // faded almost to silence.
        EXPECT_GT(Peak(Bytes(pcm).subspan(2 * 640, 640)), 1000);
        EXPECT_LT(Peak(Bytes(pcm).last(640)), 64);
    }
}

TEST(G722, DecodesTheWholeFramesOfAnyBytes) {
    for (const int bitRate : {16000, 24000, 32000}) {
        // The 39 spare bytes are one short of even the smallest frame, so they must add no output
        // at any of the rates.
        EXPECT_EQ(Decode(bitRate, Noise(500 * bitRate / 400 + 39)).size(), 500u * 640);
    }
}

TEST(G722, RefusesPartOfAFrame) {
    Buffer frames(80);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(G722Encoder::Create(16000)->Encode(Buffer(1000), frames));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "input pcm data size (1000) is not allign by audio frame (640 bytes)! \n");
}

}  // namespace
}  // namespace quorvex::test
