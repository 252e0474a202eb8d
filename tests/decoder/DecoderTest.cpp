#include <quorvex/quorvex.h>

#include <thread>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Decoder = DeviceTest;

TEST_F(Decoder, StartsAV41StreamOnTheOldestDevice) {
    Login({.version = 0x0300209B});
    device.Reply(0x40500);
    ZAFO_DVR_DYNAMIC_DECODE_V41 decode{.dwSize = 372,
                                       .uSource = {.struByAddress = {.sAddress = "10.1.2.3", .wPort = 8000}}};
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamic_V41(user, 300, &decode));
    EXPECT_EQ(device.LastRequest(0x40500).body,
              Wire(68).U8(0, 0x2C).U32(4, 64).U32(8, 0x0302010A).U16(12, 8000));
    decode.dwSize = 371;
    EXPECT_FAILS(ZAFO_DVR_MatrixStartDynamic_V41(user, 1, &decode), ZAFO_ERR_PARAMETER);
}

TEST_F(Decoder, ReadsAV41LoopFromTheOldestDevice) {
    Login({.version = 0x0300209B});
    ZAFO_DVR_LOOP_DECODE_V41 list{};
    device.Reply(0x40520, Wire(1048).U32(72, 1).U32(76, 0x0302010A));
    ASSERT_OK(ZAFO_DVR_MatrixGetLoopDecChanInfo_V41(user, 1, &list));
    EXPECT_EQ(list.struEntries[1].bySourceForm, 1);
    EXPECT_STREQ(list.struEntries[1].uSource.struByAddress.sAddress, "10.1.2.3");
    device.Reply(0x40520, Wire(1047));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetLoopDecChanInfo_V41(user, 1, &list), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(Decoder, TakesTheOutputClassFromAnOlderDisplayCode) {
    Login({.version = 0x040028C2, .type = 201});
    device.Reply(0x4053B, Wire(48).U8(6, 36).U8(47, 2));
    ZAFO_DVR_MATRIX_DISPLAY_CFG_V41 display{};
    ASSERT_OK(ZAFO_DVR_MatrixGetDisplayCfg_V41(user, 1, &display));
    EXPECT_EQ(display.byOutputClass, 3);
    EXPECT_EQ(display.dwResolution, 0x07821C18U);
    EXPECT_EQ(display.byMode, 2);
}

TEST_F(Decoder, RegroupsAnOlderStatusByTheRebuiltAbility) {
    Login({.version = 0x040028C1, .type = 27});
    device.Reply(0x11000, Wire(196).U8(6, 4).U8(7, 2));
    device.Reply(0x40541, Wire(3492).U32(0, 3492).U8(1668 + 68 * 9, 7));
    ZAFO_DVR_MATRIX_DEVICE_STATUS_V41 status{};
    ASSERT_OK(ZAFO_DVR_MatrixGetDeviceStatus_V41(user, &status));
    EXPECT_EQ(status.struOutputs[5].byField0, 7);
    EXPECT_EQ(status.struOutputs[6].byField1, 255);
}

TEST_F(Decoder, PushesABlockAndRelinks) {
    ZAFO_DVR_SetReconnect(10, ZAFO_TRUE);
    device.Hold(0x40538);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
    const int32_t handle = ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param);
    auto& link = device.WaitForLink(0x40538);
    const Wire block = Pattern(30000);
    {
        const std::jthread decoder([&] {
            EXPECT_EQ(link.Read(20), Words({20, 30000, 0, 0, 0}));
            link.SendInPieces(Words({1, 0, 0, 0}), 6);
            EXPECT_EQ(link.Read(block.size()), block);
        });
        EXPECT_OK(ZAFO_DVR_MatrixSendData(handle, block.data(), block.Size32()));
    }
    link.HangUp();
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == 3; }));
    EXPECT_EQ(device.LastRequest(0x40538).body, Wire(40).U8(0, 3).U8(33, 1).U8(34, 1));
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
}

TEST_F(Decoder, PushesDatagramsUntilTheDevicePauses) {
    sim::Socket data = sim::Socket::Udp();
    device.Hold(0x40538, {}, 1);  // It takes blocks without their being announced.
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{
        .wProtocol = ZAFO_PASSIVE_UDP, .wPort = data.Port(), .byStreamMode = 1};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    auto& link = device.WaitForLink(0x40538);
    const Wire block = Pattern(10300);
    ASSERT_OK(ZAFO_DVR_MatrixSendData(handle, block.data(), block.Size32()));
    EXPECT_EQ(data.ReceiveFrom().value().bytes, block.Slice(0, 10240));
    EXPECT_EQ(data.ReceiveFrom().value().bytes, block.Slice(10240));

    link.Send(Words({ZAFO_PASSIVE_PAUSED, 0, 0, 0}));
    EXPECT_TRUE(
        Eventually([&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == ZAFO_PASSIVE_PAUSED; }));
    EXPECT_FAILS(ZAFO_DVR_MatrixSendData(handle, block.data(), 1), ZAFO_ERR_DEVICE_BUSY);
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
    EXPECT_EQ(device.LastRequest(0x40539).body, Hex("03000000"));
}

TEST_F(Decoder, ChannelStatesOfAnOlderDeviceComeFromItsStatusRecord) {
    Login({.version = 0x040028C1, .type = 27, .channels = 40, .firstChannel = 5});
    device.Reply(0x11000, Wire(196));
    device.Reply(0x40541, Wire(3492).U32(0, 3492).U8(4 + 52, 7));
    const uint32_t channels[] = {6, 4, 5 + 32};
    Wire items(3 * 52);
    uint32_t statuses[3];
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_DECODE_CHANNEL_STATE, 3, channels, sizeof channels,
                                       statuses, items.data(), items.Size32()));
    EXPECT_EQ(items, Wire(3 * 52).U8(0, 7).LittleU32(28, 6));
    EXPECT_EQ(WireOf(statuses), Hex("00000000 11000000 11000000"));

    // The record has 32 channels, however many the login announced.
    Wire all(4 + 40 * 56);
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_DECODE_CHANNEL_STATE, ZAFO_ALL_ITEMS, nullptr, 0,
                                       nullptr, all.data(), all.Size32()));
    EXPECT_EQ(all.LittleU32At(0), 32u);
    EXPECT_EQ(all.LittleU32At(4 + 31 * 52 + 28), 36u);
}

}  // namespace
}  // namespace quorvex::test
