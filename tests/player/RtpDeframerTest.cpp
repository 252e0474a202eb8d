#include <gtest/gtest.h>

#include "base/protocol/rtsp/RtpDeframer.h"
#include "support/Wire.h"

namespace quorvex::test {
namespace {

using Markers = RtpDeframer::Markers;
using Blocks = std::vector<Wire>;

Wire Rtp(size_t size, uint8_t fill) {
    return Wire(size, fill).U32(8, 0x55667788);
}

Wire Framed(const Wire& packet, uint8_t marker = 3) {
    return Wire(4).U8(0, marker).LittleU16(2, packet.size() + 4) + packet;
}

Blocks Deframe(const Blocks& blocks, Markers markers = Markers::Private) {
    Blocks packets;
    RtpDeframer deframer(markers, 0);
    for (const Wire& block : blocks) {
        deframer.ProcTcpData(block,
                             [&](Bytes packet) { packets.emplace_back(packet.data(), packet.size()); });
    }
    return packets;
}

const Wire kSmall = Rtp(12, 1), kLarge = Rtp(300, 2), kMore(1);

TEST(RtpDeframer, FindsThePacketsWhereverTheStreamIsCut) {
    const Wire stream = Framed(kSmall) + Wire(21, 3) + Framed(kLarge) + Framed(kSmall) + kMore;
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        ASSERT_EQ(Deframe({stream.Slice(0, cut), stream.Slice(cut)}), (Blocks{kSmall, kLarge, kSmall}))
            << cut;
    }
}

TEST(RtpDeframer, APacketThatEndsWithTheBlockWaits) {
    EXPECT_EQ(Deframe({Framed(kLarge) + Framed(kSmall)}), Blocks{kLarge});
}

TEST(RtpDeframer, SkipsWhatIsNoHead) {
    const Wire spoilt[] = {Framed(kSmall).LittleU16(2, 0),  Framed(kSmall).LittleU16(2, 3),
                           Framed(kSmall).LittleU16(2, 15), Framed(kSmall).U8(1, 1),
                           Framed(kSmall).U8(15, 0x89),     Framed(kSmall, '$')};
    for (const Wire& bytes : spoilt) {
        EXPECT_EQ(Deframe({bytes + Framed(kLarge) + kMore}), Blocks{kLarge}) << bytes;
    }
    EXPECT_EQ(Deframe({Framed(kSmall, '$') + Framed(kLarge) + kMore}, Markers::PrivateOrDollar),
              (Blocks{kSmall, kLarge}));
}

TEST(RtpDeframer, DropsABlockThatWouldFillItsBuffer) {
    const Wire held = Framed(kSmall);
    EXPECT_EQ(Deframe({held, Wire(524288 - 16)}), Blocks{});
    EXPECT_EQ(Deframe({held, Wire(524288 - 17)}), Blocks{kSmall});
}

}  // namespace
}  // namespace quorvex::test
