// The batch records whose layout or road is irregular.
#include <quorvex/config/channel_group.h>
#include <quorvex/config/channel_source.h>
#include <quorvex/config/detection.h>
#include <quorvex/config/diagnosis.h>
#include <quorvex/config/presets.h>
#include <quorvex/config/settings6000.h>
#include <quorvex/config/stream.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using ListRecords = DeviceTest;

constexpr ZAFO_DVR_STREAM_INFO kStream{72, "gate", 1};

Wire StreamCondition() {
    return Wire(72).U32(0, 72).Text(4, "gate").U32(36, 1);
}

TEST_F(ListRecords, AStreamsSourceFollowsItsType) {
    const Wire head = Wire(260).U32(0, 260);
    const Wire sources[] = {
        Wire(head).U8(9, 2).Text(44, "secret").Put(124, Hex("0100000a")).U16(148, 8000).U32(152, 3),
        Wire(head).U8(4, 4).Text(9, "rtsp://camera"),
        Wire(head).U8(4, 6).U16(76, 554).U8(78, 1).U16(176, 80).U8(181, 7).Text(216, "last"),
    };
    const ZAFO_DVR_STREAM_INFO streams[] = {kStream, kStream, kStream};
    device.Reply(0x116017, sources[0] + sources[1] + sources[2] + Words({1, 1, 1}));
    ZAFO_DVR_STREAM_SOURCE_CFG items[3];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_STREAM_SOURCE, streams, items));
    EXPECT_EQ(WireOf(items[0]).TextAt(124), "10.0.0.1");
    EXPECT_EQ(WireOf(items[0]).Slice(268, 8), Hex("401f 0000 03000000"));
    EXPECT_STREQ(items[1].uSource.struType4.sField1, "rtsp://camera");
    EXPECT_EQ(WireOf(items[2]).LittleU16At(176), 80);

    device.Reply(0x116018, Words({1, 1, 1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_STREAM_SOURCE, streams, items));
    EXPECT_EQ(device.LastRequest(0x116018).body.Slice(4 + 3 * 72), sources[0] + sources[1] + sources[2]);
}

// The set command does not follow the get command: the next number belongs to playback.
TEST_F(ListRecords, ARecordPlanIsWrittenWithItsOwnCommand) {
    const Wire plan = Wire(512).U32(0, 512).U32(8, 1).U8(44, 9).U16(504, 30);
    const ZAFO_DVR_STREAM_INFO streams[] = {kStream};
    device.Reply(0x116019, plan + Words({1}));
    ZAFO_DVR_STREAM_RECORD_PLAN items[1];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_STREAM_RECORD_PLAN, streams, items));
    EXPECT_EQ(items[0].struSegment[0][0].byType, 6);

    device.Reply(0x116020, Words({1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_STREAM_RECORD_PLAN, streams, items));
    EXPECT_EQ(device.LastRequest(0x116020).body, Words({1}) + StreamCondition() + plan);
}

TEST_F(ListRecords, OneConditionServesAllPresets) {
    const Wire preset = Wire(44).U32(0, 44).U16(8, 1234).U16(12, 5);
    device.Reply(0x11301B, preset + preset + Words({1, 1}));
    ZAFO_DVR_PRESET_CFG presets[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_PRESETS, ZAFO_DVR_PRESET_COND{20, 3, 4}, presets));
    EXPECT_EQ(device.LastRequest(0x11301B).body, Words({2, 20, 3, 4, 0, 0}));
    EXPECT_EQ(presets[1].struPosition.fX, 1.234F);
    EXPECT_EQ(presets[1].wField16, 5);
}

TEST_F(ListRecords, CruisePointsAreWiderForTheCaller) {
    constexpr size_t kLast = 8 + 31 * 44;
    const Wire cruise = Wire(1448)
                            .U32(0, 1448)
                            .U32(4, 3)
                            .U32(kLast + 4, 7)
                            .U16(kLast + 8, 1234)
                            .U16(kLast + 10, 500)
                            .U8(kLast + 13, 2)
                            .U16(kLast + 14, 9);
    device.Reply(0x11301C, Wire(1448).U32(0, 1448) + cruise + Words({1, 1}));
    ZAFO_DVR_CRUISE_CFG cruises[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_CRUISES, ZAFO_DVR_PRESET_COND{20, 3, 4}, cruises));
    EXPECT_EQ(device.LastRequest(0x11301C).body, Words({2, 20, 3, 4, 0, 0}));
    EXPECT_EQ(cruises[1].dwSize, 1576u);
    EXPECT_EQ(cruises[1].dwField4, 3u);
    const ZAFO_DVR_CRUISE_POINT_CFG& point = cruises[1].struPoint[31];
    EXPECT_EQ(point.dwField4, 7u);
    EXPECT_EQ(point.struPosition.fX, 1.234F);
    EXPECT_EQ(point.struPosition.fY, 0.5F);
    EXPECT_EQ(point.byField17, 2);
    EXPECT_EQ(point.wField18, 9);
}

TEST_F(ListRecords, RegionOfInterestNestsItsCondition) {
    ZAFO_DVR_ROI_COND condition{152, 9, {112, kStream, 2}};
    ZAFO_DVR_ROI_CFG items[1]{{568}};
    items[0].uBody.struType0.struRect = {0.1F, 0.2F, 0.3F, 0.4F};
    device.Reply(0x113204, Words({1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_ROI, condition, items));
    EXPECT_EQ(device.LastRequest(0x113204).body,
              Words({1}) + Wire(152).U16(0, 152).U32(4, 9).U32(8, 112).Put(12, StreamCondition()).U32(84, 2) +
                  Wire(560).U16(0, 560).Put(48, Hex("0064 00c8 012c 0190")));
    condition.struStream.dwSize = 113;
    EXPECT_FAILS(SetItems(user, ZAFO_CFG_SET_ROI, condition, items), ZAFO_ERR_PARAMETER);
}

TEST_F(ListRecords, DiagnosisLoopPacksItsFlagsAndKnowsOneVersion) {
    const ZAFO_DVR_CHANNEL_GROUP group{76};
    ZAFO_DVR_VQD_LOOP_CFG items[1]{{984}};
    items[0].byFlag[31] = 2;
    items[0].dwField72[66] = 5;
    device.Reply(0x116231, Words({1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_VQD_LOOP, group, items));
    EXPECT_EQ(device.LastRequest(0x116231).body.Slice(80),
              Wire(956).U16(0, 956).U32(8, 0x80000000).U32(308, 5));

    device.Reply(0x116230, Wire(956).U16(0, 956).U8(2, 1) + Words({1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_VQD_LOOP, group, items), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(ListRecords, AudioNamesFollowEachOtherAndMayBeLonger) {
    const ZAFO_DVR_CHANNEL_GROUP groups[3]{{76}, {76}, {76}};
    const Wire names = Wire(100).U16(0, 100).Text(4, "one") + Wire(100).U16(0, 140).Text(4, "two") +
                       Wire(100).U16(0, 100).Text(4, "three");
    device.Reply(0x113505, names + Words({1, 1, 1}));
    ZAFO_DVR_AUDIO_NAME items[3];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_AUDIO_NAME, groups, items));
    EXPECT_STREQ(items[0].sName, "one");
    EXPECT_STREQ(items[1].sName, "two");
    EXPECT_STREQ(items[2].sName, "three");
    EXPECT_EQ(items[2].dwSize, 100u);

    device.Reply(0x113504, Words({1, 1, 1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_AUDIO_NAME, groups, items));
    EXPECT_EQ(device.LastRequest(0x113504).body.Slice(4 + 3 * 76), Wire(names).U16(100, 100));

    device.Reply(0x113505, Wire(names).U16(200, 99) + Words({1, 1, 1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_AUDIO_NAME, groups, items), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(ListRecords, DetectionRecordsKeepOnlyWhatTheirFormCarries) {
    const ZAFO_DVR_ROI_COND condition{152, 9, {112, kStream, 2}};
    ZAFO_DVR_ROI_CFG roi[1];
    device.Reply(0x113203, Wire(560).U16(0, 560).U32(4, 7).U8(8, 2).U8(12, 9).U8(48, 1) + Words({1}));
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_ROI, condition, roi));
    EXPECT_EQ(roi[0].dwField4, 7u);
    EXPECT_EQ(roi[0].byType, 2);
    EXPECT_EQ(WireOf(roi[0]).Slice(12), Wire(556));

    const ZAFO_DVR_CHANNEL_GROUP group{76};
    ZAFO_DVR_CFG3364 list[1];
    device.Reply(0x113404, Wire(364).U16(0, 364).U8(2, 1) + Words({1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_3364, group, list), ZAFO_ERR_VERSION_MISMATCH);
}

// The reply has no status words, and each record repeats its condition.
TEST_F(ListRecords, EveryRecordOfAConditionListIsRead) {
    const ZAFO_DVR_COND6147 conditions[2]{{44, 1, 2, 3}, {44, 4, 5, 6}};
    const Wire record = Wire(1296).U32(0, 1296).U32(4, 7);
    device.Reply(0x11612B, Wire(record).U32(48, 10).Text(52, "first") +
                               Wire(record).U32(48, 20).Text(1132, "second").U8(1167, 9));
    ZAFO_DVR_CFG6147 items[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_6147, conditions, items));
    EXPECT_EQ(device.LastRequest(0x11612B).body, Words({2}) +
                                                     Wire(44).U32(0, 44).U16(4, 1).U16(6, 2).U8(8, 3) +
                                                     Wire(44).U32(0, 44).U16(4, 4).U16(6, 5).U8(8, 6));
    EXPECT_EQ(items[0].dwField48, 10u);
    EXPECT_STREQ(items[0].sField52, "first");
    EXPECT_EQ(items[1].dwField48, 20u);
    EXPECT_STREQ(items[1].sField1132, "second");
    EXPECT_EQ(items[1].byField1164[3], 9);
    EXPECT_EQ(items[1].struCondition.dwSize, 44u);
}

TEST_F(ListRecords, AHostIsAnAddressOrAText) {
    Login({.loginBytes = {{65, 0x02}}});
    const Wire head = Wire(508).U16(0, 508);
    device.Reply(0x116282,
                 Wire(head).U32(8, 0x0A000001) + Wire(head).Text(8, "camera").U8(253, 1) + Words({1, 1}));
    const uint32_t channels[] = {0x01020304, 5};
    ZAFO_DVR_CFG6162 items[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_6162, channels, items));
    EXPECT_EQ(device.LastRequest(0x116282).body, Hex("00000002 04000000 05000000"));
    EXPECT_EQ(items[0].wSize, 108);
    EXPECT_STREQ(items[0].uAddress.struAddress.sIPv4, "10.0.0.1");
    EXPECT_STREQ(items[1].uAddress.sText, "camera");
}

TEST_F(ListRecords, MonitorRecordPointsAtItsDataAndChecksItsLength) {
    const ZAFO_DVR_MONITOR_RECORD_COND condition{kStream};
    const auto record = std::make_unique<ZAFO_DVR_MONITOR_RECORD>();
    const auto get = [&](const Wire& reply) {
        device.Reply(0x115112, reply);
        return ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_MONITOR_RECORD, 1, &condition, sizeof condition,
                                        nullptr, record.get(), sizeof *record);
    };
    const Wire reply = Wire(76).U32(0, 72).U32(36, 3) + Text("abc");
    ASSERT_OK(get(reply));
    EXPECT_EQ(device.LastRequest(0x115112).body, Words({1}) + StreamCondition() + Wire(288));
    EXPECT_EQ(record->pData, record->byData);
    EXPECT_EQ(Wire(record->pData, record->dwDataLength), Text("abc"));
    EXPECT_FAILS(get(Wire(reply).U32(36, 4)), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(get(Wire(reply).U32(36, 0xFFFFFFFF)), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(ListRecords, PlansFollowTheCountAndCannotBeRead) {
    ZAFO_DVR_PLAN_VQD_CFG plans[1]{{292}};
    const uint32_t ignored[8]{};
    device.Reply(0x115115, Words({1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_5103, ignored, plans));
    EXPECT_EQ(device.LastRequest(0x115115).body, Wire(296).U32(0, 1).U32(4, 292));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_SET_5103, ignored, plans), ZAFO_ERR_PARAMETER);
}

TEST_F(ListRecords, EachStreamTypeHasItsOwnModeByte) {
    Login({.loginBytes = {{68, 0x01}}});
    const ZAFO_DVR_MULTI_STREAM_COND conditions[] = {{112, kStream, 1}, {112, kStream, 2}};
    const ZAFO_DVR_MULTI_STREAM_CFG items[] = {{116, 1, {0x81}}, {116, 2, {0x81}}};
    device.Reply(0x113013, Words({1, 1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_MULTI_STREAM, conditions, items));
    EXPECT_EQ(device.LastRequest(0x113013).body.Slice(4 + 2 * 112),
              Wire(116).Words(0, {116, 1}).U8(8, 3) + Wire(116).Words(0, {116, 2}).U8(8, 0x83));
}

TEST_F(ListRecords, AnOlderDeviceKeepsAllStreamsInOneRecord) {
    const Wire stored =
        Wire(116).U32(0, 116).U8(4, 1).U32(12, 100).U8(32, 1).U8(60, 1).U32(68, 300).U8(88, 1).U32(96, 200);
    device.Store(0x110040, 0x110041, stored, 4);
    ZAFO_DVR_MULTI_STREAM_COND conditions[] = {{112, kStream, 1}, {112, kStream, 7}};
    ZAFO_DVR_MULTI_STREAM_CFG items[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_MULTI_STREAM, conditions, items));
    EXPECT_EQ(items[0].struCompression.dwField8, 200u);
    EXPECT_EQ(items[1].dwStreamType, 7u);

    items[0].struCompression.dwField8 = 201;
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_MULTI_STREAM, conditions, items));
    EXPECT_EQ(device.LastRequest(0x110041).body, Words({1}) + Wire(stored).U32(40, 100).U32(96, 201));

    conditions[0].dwStreamType = 3;
    const auto given = WireOf(items);
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_MULTI_STREAM, conditions, items), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(WireOf(items), given);

    conditions[1].struStream.dwChannel = 2;
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_MULTI_STREAM, conditions, items), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
