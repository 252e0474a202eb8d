// The decoder ability that an older decoder can't give, built from the one that it can.
#include <quorvex/ability.h>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

class RebuiltAbility : public DeviceTest {
protected:
    void SetUp() override { Login({.version = 0x04012E04}); }

    ZAFO_BOOL Ask(Wire& output) {
        return ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_DECODER, nullptr, 0, output.data(),
                                         output.Size32());
    }

    // One VGA, one BNC and one HDMI output; codes 0, 1 and 10.
    const Wire older = Wire(196)
                           .U8(4, 16)
                           .U8(5, 1)
                           .U8(6, 1)
                           .U8(7, 1)
                           .U8(8, 4)
                           .U8(9, 9)
                           .U8(104, 1)
                           .U8(108, 2)
                           .U8(109, 1)
                           .U32(124, 0x403)
                           .U8(132, 16);
};

TEST_F(RebuiltAbility, ListsTheSupportedCodesAsWordsForEachKind) {
    device.Reply(0x11000, older);
    Wire output(1184);
    ASSERT_OK(Ask(output));
    EXPECT_EQ(device.LastRequest(0x11000).body, Words({0x200}));
    const Wire expected = Wire(1184)
                              .LittleU32(0, 1184)
                              .U8(4, 2)
                              .U8(5, 16)
                              .U8(6, 1)
                              .U8(12, 1)
                              .U8(13, 1)
                              .LittleU32(20, 0x03212C3C)  // code 0 stands first, as 0
                              .U8(144, 1)
                              .U8(145, 9)
                              .U8(276, 1)
                              .U8(277, 25)
                              .LittleU32(280, 0x0401803C)
                              .U8(409, 29)
                              .Put(540, Hex("0001 0000 01"))
                              .Put(556, Hex("0101 0000 0409"))
                              .Put(572, Hex("0201 0000 10"));
    EXPECT_EQ(output, expected);
}

TEST_F(RebuiltAbility, FailsForACodeWithoutAWord) {
    device.Reply(0x11000, Wire(older).U32(128, 1 << 8));  // code 40
    Wire output(1184);
    EXPECT_FAILS(Ask(output), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(output, Wire(1184));
}

TEST_F(RebuiltAbility, StopsAtThirtyTwoOutputs) {
    // 20 BNC and 20 VGA outputs: the VGA outputs past the 32nd entry get none, and the VGA outputs past the
    // eighth list get empty lists.
    device.Reply(0x11000, Wire(older).U8(6, 20).U8(7, 20).U8(109, 0).Fill(8, 96, 3));
    Wire output(1184);
    ASSERT_OK(Ask(output));
    EXPECT_EQ(output.Slice(540 + 16 * 19, 5), Hex("0014 0000 01"));
    EXPECT_EQ(output.Slice(540 + 16 * 27, 16), Hex("0108 0000") + Wire(12, 3));
    EXPECT_EQ(output.Slice(540 + 16 * 28, 16), Hex("0109 0000") + Wire(12));
    EXPECT_EQ(output.Slice(540 + 16 * 31, 2), Hex("010C"));
    EXPECT_EQ(output.Slice(1052), Wire(132));
}

}  // namespace
}  // namespace quorvex::test
