// Small records of the single-record calls whose layout or road is irregular.
#include <quorvex/config/calendar.h>
#include <quorvex/config/peripherals.h>
#include <quorvex/config/presets.h>
#include <quorvex/config/settings100.h>
#include <quorvex/config/settings1200.h>
#include <quorvex/config/settings3000.h>
#include <quorvex/config/settings6000.h>
#include <quorvex/config/wall.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using SingleRecords = DeviceTest;

TEST_F(SingleRecords, TheClockIsReadWithOrWithoutItsHead) {
    const Wire time = Words({2024, 2, 29, 23, 59, 58});
    const std::pair<Wire, uint16_t> replies[] = {
        {time, 0}, {time + Hex("0014 0100 0007"), 7}, {time + Hex("002c 0100 0008") + Wire(14), 8}};
    ZAFO_DVR_CALIBRATE_TIME cfg;
    for (const auto& [reply, field] : replies) {
        device.Reply(0x20500, reply);
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_CALIBRATE_TIME, cfg));
        EXPECT_EQ(cfg.struTime.dwDay, 29u);
        EXPECT_EQ(cfg.wField28, field);
    }
    device.Reply(0x20500, time + Hex("0015 0100"));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_CALIBRATE_TIME, cfg), ZAFO_ERR_VERSION_MISMATCH);
}

// Whatever the record, over IPv4 the devices expect the header to announce 56 bytes.
TEST_F(SingleRecords, TheClockIsSetWithAFixedLength) {
    device.Reply(0x20501);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_CALIBRATE_TIME,
                        ZAFO_DVR_CALIBRATE_TIME{.dwSize = sizeof(ZAFO_DVR_CALIBRATE_TIME)}));
    EXPECT_EQ(device.LastRequest(0x20501).header.U32At(0), 56u);
    EXPECT_EQ(device.LastRequest(0x20501).body.size(), 44u);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_118, ZAFO_DVR_TIME_WORDS{}));
    EXPECT_EQ(device.LastRequest(0x20501).header.U32At(0), 56u);
    EXPECT_EQ(device.LastRequest(0x20501).body.size(), 24u);
}

TEST_F(SingleRecords, ADateFollowsItsMode) {
    ZAFO_DVR_DATED_LIST_CFG cfg{};
    for (uint8_t mode = 0; mode < 4; ++mode) {
        cfg.struEntry[mode].byDateMode = mode;
        cfg.struEntry[mode].uDate.struMode2 = {2013, 9, 5, 2014, 1, 1};
    }
    device.Reply(0x111131);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_DATED_LIST, cfg));
    EXPECT_EQ(device.LastRequest(0x111131).body, Wire(2340)
                                                     .U32(0, 2340)
                                                     .Put(4, Hex("0000 0000 dd070905"))
                                                     .Put(72, Hex("0001 0000 dd070905 de07"))
                                                     .Put(140, Hex("0002 0000 07dd0905 07de0101"))
                                                     .Put(208, Hex("0003")));
}

TEST_F(SingleRecords, TransparentChannelHasTwoLayouts) {
    const Wire head = Wire(520).U32(0, 520);
    const std::tuple<Wire, size_t, size_t> cases[] = {
        {Wire(head).U8(4, 1).U32(12 + 3 * 48, 0x0A000001).U16(36, 80).U8(519, 9), 12 + 3 * 168, 999},
        {Wire(head).U8(4, 2).U16(8, 80).U32(16 + 3 * 44, 0x0A000001).U8(519, 9), 16 + 3 * 164, 999}};
    for (const auto& [bytes, addressAt, lastAt] : cases) {
        device.Store(0x120102, 0x120103, bytes, 4);
        ZAFO_DVR_TRANSPARENT_CHANNEL_CFG cfg;
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_TRANSPARENT_CHANNEL, cfg));
        EXPECT_EQ(WireOf(cfg).TextAt(addressAt), "10.0.0.1");
        EXPECT_EQ(WireOf(cfg)[lastAt], 9);
        ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_TRANSPARENT_CHANNEL, cfg));
        EXPECT_EQ(device.LastRequest(0x120103).body, Words({1}) + bytes);
    }
}

TEST_F(SingleRecords, PresetNamesAreReadAsABoundedList) {
    const Wire list = Wire(26628).U32(0, 2).U16(4, 104).Text(12, "door").U8(110, 1).U16(112, 2);
    const auto names = std::make_unique<ZAFO_DVR_PRESET_NAME_LIST>();
    device.Reply(0x113503, list);
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_PRESET_NAMES, *names));
    EXPECT_STREQ(names->struName[0].sName, "door");
    EXPECT_EQ(names->struName[1].wField4, 2);
    EXPECT_EQ(names->struName[2].dwSize, 0u);

    for (const uint32_t count : {3, 257}) {
        device.Reply(0x113503, Wire(list).U32(0, count));
        EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_PRESET_NAMES, *names), ZAFO_ERR_VERSION_MISMATCH);
    }
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_SET_PRESET_NAME, *names), ZAFO_ERR_PARAMETER);
}

TEST_F(SingleRecords, AWallByteTheDeviceLeavesUnsetReadsAsItsDefault) {
    const ZAFO_DVR_WALL_COND condition{28, 3, 4};
    const Wire record = Wire(60).U32(0, 60).U8(4, 1).U8(15, 2).U32(16, 5).U16(26, 6).U8(29, 8).U8(59, 9);
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 255}, {7, 7}};
    ZAFO_DVR_CFG9009 items[1];
    for (const auto& [sent, read] : cases) {
        device.Reply(0x11192E, Wire(record).U8(28, sent));
        ASSERT_OK(GetItems(user, ZAFO_CFG_GET_9009, condition, items));
        EXPECT_EQ(items[0].byField28, read);
    }
    EXPECT_EQ(device.LastRequest(0x11192E).body, Words({3, 4}));
    EXPECT_EQ(items[0].byField4[0], 1);
    EXPECT_EQ(items[0].byField4[11], 2);
    EXPECT_EQ(items[0].dwField16[0], 5u);
    EXPECT_EQ(items[0].wField24[1], 6);
    EXPECT_EQ(items[0].byField29[30], 9);
}

TEST_F(SingleRecords, BlocksAreWiderForTheCaller) {
    device.Reply(0x111150, Wire(880).U32(0, 880).U8(32 + 31 * 16, 1).U8(544 + 15 * 16, 2).U8(800, 3));
    ZAFO_DVR_CFG1280 cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_1280, cfg));
    EXPECT_EQ(WireOf(cfg),
              Wire(1840).LittleU32(0, 1840).U8(32 + 31 * 36, 1).U8(1184 + 15 * 36, 2).U8(1760, 3));
}

TEST_F(SingleRecords, SomeWantTheirExactSizeAndSendNoLength) {
    device.Reply(0x116002);
    const Wire cfg = Wire(41).U8(4, 7);
    EXPECT_FAILS(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_6001, 0, cfg.data(), 41), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_6001, 0, cfg.data(), 40));
    EXPECT_EQ(device.LastRequest(0x116002).body, Wire(36).U8(0, 7));
}

TEST_F(SingleRecords, RawBytesPassUpToTheirLimit) {
    device.Reply(0x120001);
    const Wire bytes = Pattern(1025);
    EXPECT_FAILS(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_RAW, 0, bytes.data(), 1025), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_RAW, 0, bytes.data(), 1024));
    EXPECT_EQ(device.LastRequest(0x120001).body, bytes.Slice(0, 1024));
}

}  // namespace
}  // namespace quorvex::test
