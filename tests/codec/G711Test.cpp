/*
 * Encodes single samples, decodes the resulting codes and compares both steps with fixed values
 * for the A-law and the mu-law.
 */
#include <gtest/gtest.h>

#include "base/codec/G711.h"
#include "base/codec/Pcm.h"

namespace quorvex::test {
namespace {

TEST(G711, CodesTheEndsOfItsRangeAndItsSegments) {
    // Neighbouring rows lie on either side of a step. In the A-law, 255 is the last sample of the
    // first segment and decodes to 248, while 256 opens the next and decodes to 264. In the
    // mu-law, 31612 is the midpoint of 31100 and 32124 and already takes the upper code.
    const struct {
        G711Law law;
        int sample;
        int code;
        int decoded;
    } cases[] = {
        {G711Law::A, 0, 0xd5, 8},          {G711Law::A, -1, 0x55, -8},
        {G711Law::A, 255, 0xda, 248},      {G711Law::A, 256, 0xc5, 264},
        {G711Law::A, -512, 0x4a, -504},    {G711Law::A, -513, 0x75, -528},
        {G711Law::A, 32767, 0xaa, 32256},  {G711Law::A, -32768, 0x2a, -32256},
        {G711Law::Mu, 0, 0xff, 0},         {G711Law::Mu, -1, 0x7f, 0},
        {G711Law::Mu, -4, 0x7f, 0},        {G711Law::Mu, -5, 0x7e, -8},
        {G711Law::Mu, 31611, 0x81, 31100}, {G711Law::Mu, 31612, 0x80, 32124},
        {G711Law::Mu, 32767, 0x80, 32124}, {G711Law::Mu, -32768, 0x00, -32124},
    };
    for (const auto& [law, sample, code, decoded] : cases) {
        uint8_t pcm[2];
        uint8_t coded[1];
        SetSample(pcm, 0, sample);
        G711Encode(law, pcm, coded);
        G711Decode(law, coded, pcm);
        EXPECT_EQ(coded[0], code) << sample;
        EXPECT_EQ(SampleAt(pcm, 0), decoded) << sample;
    }
}

}  // namespace
}  // namespace quorvex::test
