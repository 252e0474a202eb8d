#include <quorvex/config/recorder.h>
#include <quorvex/config/zero_channel.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Recorder = DeviceTest;

TEST_F(Recorder, SomeSetsTakeExactlyTheirRecord) {
    device.Reply(0x116215);
    const ZAFO_DVR_CFG6214 cfg[2] = {{.dwSize = 40, .dwField4 = 9}};
    EXPECT_FAILS(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_6214, 1, cfg, 44), ZAFO_ERR_PARAMETER);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_6214, cfg[0]));
    EXPECT_EQ(device.LastRequest(0x116215).body, Wire(40).U16(0, 40).U32(4, 9));
}

TEST_F(Recorder, SingleItemQueriesSendNoCount) {
    const ZAFO_DVR_ACCESS_DEVICE_COND cond{
        .dwSize = sizeof cond, .sField8 = "admin", .struAddress = {.sIPv4 = "10.0.0.2"}, .wField264 = 8000};
    ZAFO_DVR_ACCESS_DEVICE_CHANNELS channels[1];
    device.Reply(0x116285, Wire(9).U16(0, 104).U32(4, 16).U8(8, 1));
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_ACCESS_DEVICE_CHANNELS, cond, channels));
    EXPECT_EQ(device.LastRequest(0x116285).body,
              Wire(180).U16(0, 180).Text(8, "admin").Put(120, Hex("0a000002")).U16(144, 8000));
    EXPECT_EQ(channels[0].dwField4, 16u);
    EXPECT_EQ(channels[0].byField8[0], 1);
}

TEST_F(Recorder, PreviewSwitchRefusesALaterVersion) {
    const ZAFO_DVR_PREVIEW_SWITCH_COND cond{.dwSize = sizeof cond, .byField5 = 2};
    const Wire record = Wire(168).U16(0, 168).U16(130, 0x0102).U8(134, 3);
    ZAFO_DVR_PREVIEW_SWITCH_CFG cfg[1];
    device.Store(0x116286, 0x116287, record, 8);
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_PREVIEW_SWITCH, cond, cfg));
    EXPECT_EQ(cfg[0].wField4[63], 0x0102);
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_PREVIEW_SWITCH, cond, cfg));
    EXPECT_EQ(device.LastRequest(0x116287).body, Wire(Hex("0008 0000 0002 0000")) + record);

    device.Reply(0x116286, Wire(record).U8(2, 1));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_PREVIEW_SWITCH, cond, cfg), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(Recorder, UserRightConditionsAreScrambled) {
    const ZAFO_DVR_USER_RIGHT_COND conditions[2] = {{}, {.sStreamID = "a"}};
    ZAFO_DVR_USER_RIGHT_CFG rights[2];
    device.Reply(0x116210, Wire(304).U16(0, 152).U16(152, 152).U8(175, 1) + Words({1, 1}));
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_USER_RIGHT, conditions, rights));
    EXPECT_EQ(rights[1].byField4[19], 1);
    const Wire mask = Hex("a5c3e197 a5c3e197 a5c3e197 a5c3e197 a5c3e197 a5c3e197 a5c3e197 a5c3e197");
    EXPECT_EQ(device.LastRequest(0x116210).body,
              Wire(164).U32(0, 2).Put(4, mask).Put(84, mask).U8(84, 0xA5 ^ 'a'));
}

TEST_F(Recorder, ZeroChannelRecordIsShorterOnTheWire) {
    const Wire record = Wire(72).U32(0, 72).U16(6, 500).U8(71, 3);
    device.Store(0x1110C8, 0x1110C9, record, 4);
    ZAFO_DVR_CFG1106 cfg;
    ASSERT_OK(GetRecord(user, 1107, cfg));
    EXPECT_EQ(cfg.struPoint.fY, 0.5f);
    EXPECT_EQ(cfg.byField12[63], 3);
    ASSERT_OK(SetRecord(user, 1106, cfg));
    EXPECT_EQ(device.LastRequest(0x1110C9).body, Words({1}) + record);
}

}  // namespace
}  // namespace quorvex::test
