// The irregular analysis and traffic records, and the alarms with pictures.
#include <quorvex/ability.h>
#include <quorvex/config/traffic.h>
#include <quorvex/config/vca_events.h>
#include <quorvex/vca.h>

#include "module/config/vca/AlarmRecords.h"
#include "module/config/vca/ControlRecords.h"
#include "module/vcaface/BlackListRecords.h"
#include "module/vcaface/DatabaseRecords.h"
#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

class VcaRecords : public DeviceTest {};

TEST(VcaMaps, ThoseWithoutARowAreSound) {
    const Converter maps[] = {
        ConvertDevChanAddr,         ConvertBehaviorObjectInfo, ConvertBehaviorResultExt1,
        ConvertBehaviorResultExt2,  ConvertListenAlarmMsg5100, ConvertListenAlarmMsg3057,
        ConvertVcaVersion,          ConvertVcaDrawMode,        ConvertTrackMode,
        ConvertPositionRule,        ConvertPositionRuleV41,    ConvertPatrolTrack,
        ConvertLimitAngle,          ConvertVcaAbility100,      ConvertVcaAbility110,
        ConvertVcaAbility110Type7,  ConvertBlackListRecord,    ConvertBlackListFastRecord,
        ConvertBlackListSearchCond, ConvertBlackListPicReply,  ConvertDetectImageCond,
        ConvertDetectImageResult,   ConvertPicSearchCond,      ConvertAdvancePicSearchCond,
        ConvertPicSearchResult,     ConvertDataBaseInfo,       ConvertFaceDBRecord,
        ConvertFaceDBFastRecord,    ConvertFaceDBDeleteCond,   ConvertSnapDBDeleteCond,
        ConvertFaceSearchCond,      ConvertSnapSearchCond,     ConvertFaceSearchResult,
        ConvertSnapSearchResult,
    };
    for (const Converter& map : maps) {
        SCOPED_TRACE(&map - maps);
        ExpectSoundMap(map);
    }
}

TEST_F(VcaRecords, CalibrationBodyFollowsItsType) {
    const struct {
        uint8_t type;
        size_t client;  // of a float within the body
        size_t wire;
        const char* bytes;
    } kCases[] = {
        {1, 12 + 5 * 16 + 12, 12 + 5 * 8 + 6, "01f4"},
        {2, 4 + 7 * 24 + 20, 4 + 7 * 16 + 12, "000001f4"},
        {2, 196 + 16, 132 + 16, "000001f4"},
        {3, 4 + 4 * 40 + 16 + 12, 4 + 4 * 24 + 8 + 8, "01f4"},
        {3, 204 + 8, 124 + 8, "000001f4"},
        {4, 40, 24, "000001f4"},
        {5, 12, 0, ""},
    };
    device.Reply(0x100080);
    for (const auto& each : kCases) {
        const Wire record = Wire(260).U8(5, each.type).Put(8 + each.client, BytesOf(0.5F));
        ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_VCA_CALIBRATION, 1, record.data(), 260));
        EXPECT_EQ(device.LastRequest(0x100080).body,
                  Words({1}) + Wire(260).U32(0, 260).U8(5, each.type).Put(8 + each.wire, Hex(each.bytes)));
    }
}

TEST_F(VcaRecords, CommandsWithoutARecordAreUnsupported) {
    uint8_t record[2184]{};
    device.Reply(0x100062);
    device.Reply(0x100063, Wire(1372));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_178, record), ZAFO_ERR_UNSUPPORTED);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_178, record), ZAFO_ERR_UNSUPPORTED);
}

TEST_F(VcaRecords, LanesComeByEitherCallWithTheirAddressesReversed) {
    device.Reply(0x115069, Wire(11884)
                               .U32(0, 11884)
                               .U32(104 + 40, 0x01020304)
                               .U32(580 + 63 * 172 + 12 + 5 * 24, 0x01020304)
                               .U8(11848, 0x80));
    const auto cfg = std::make_unique<ZAFO_DVR_CFG5069>();
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_5069, *cfg));
    EXPECT_EQ(device.LastRequest(0x115069).body, Wire());
    EXPECT_STREQ(cfg->struDevice2.sIPv4, "1.2.3.4");
    EXPECT_STREQ(cfg->struLane[63].struAddress[5].sIPv4, "4.3.2.1");
    EXPECT_EQ(cfg->byFlag[7], 1);

    const uint32_t channel = 7;
    ASSERT_OK(
        ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_5069, 1, &channel, 4, nullptr, cfg.get(), sizeof *cfg));
    EXPECT_EQ(device.LastRequest(0x115069).body, Words({7}));
}

TEST_F(VcaRecords, ListItemOfTheWrongSizeFailsWithAnError) {
    const ZAFO_DVR_ITS_OVERLAP_COND conds[2] = {{.dwSize = 28}, {.dwSize = 28}};
    ZAFO_DVR_ITS_OVERLAP_CFG items[2] = {{.dwSize = 1560}, {.dwSize = 1500}};
    device.Reply(0x11506C, Wire(3120).U32(0, 1560).U32(1560, 1500) + Words({1, 1}));
    EXPECT_FAILS(SetItems(user, ZAFO_CFG_SET_ITS_OVERLAP, conds, items), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_ITS_OVERLAP, conds, items), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(VcaRecords, EventListKeepsTwoWordsBackAndKnowsOneVersion) {
    const ZAFO_DVR_CHANNEL_GROUP group{.dwSize = 76, .dwField4 = 3};
    ZAFO_DVR_CFG3366 items[1]{};
    const Wire record = Wire(952).U16(0, 952).U16(8, 0x0102).U32(632, 6);
    device.Reply(0x113406, Wire(record).U32(628, 5) + Words({1}));
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_3366, group, items));
    EXPECT_EQ(items[0].dwField624[1], 5U);

    device.Reply(0x113407, Words({1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_3366, group, items));
    EXPECT_EQ(device.LastRequest(0x113407).body, Words({1}) + Wire(76).U16(0, 76).U32(4, 3) + record);

    device.Reply(0x113406, Wire(record).U8(2, 1) + Words({1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_3366, group, items), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(VcaRecords, AbilityAnswerFollowsItsCondition) {
    device.Reply(0x11000, Wire(12).U32(4, 9).U8(10, 3));
    for (const uint8_t kind : {uint8_t{1}, uint8_t{7}}) {
        Wire cond = Hex("00 02 0304");
        cond.U8(0, kind);
        ZAFO_VCA_ABILITY110 answer{};
        ASSERT_OK(ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_ANALYSIS_110,
                                            reinterpret_cast<char*>(cond.data()), 4,
                                            reinterpret_cast<char*>(&answer), sizeof answer));
        EXPECT_EQ(device.LastRequest(0x11000).body, Words({0x110}) + cond);
        EXPECT_EQ(answer.dwSize, kind == 7 ? 4U : 20U);
        EXPECT_EQ(answer.dwField4, 9U);
        EXPECT_EQ(answer.byField10, kind == 7 ? 0 : 3);
    }
    ZAFO_VCA_ABILITY100 answer{};
    ASSERT_OK(ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_ANALYSIS_100, nullptr, 0,
                                        reinterpret_cast<char*>(&answer), sizeof answer));
    EXPECT_EQ(answer.dwSize, 44U);
    EXPECT_EQ(answer.byField4[6], 3);
}

TEST(VcaAlarms, PicturesLieInsideTheFrame) {
    Wire frame = Wire(896 + 1500).U32(0, 896).U32(336, 1000).U32(336 + 2 * 76, 500);
    ZAFO_DVR_ALARM_3052_INFO alarm{};
    ASSERT_OK(ConvertListenAlarmMsg3052(frame, alarm));
    EXPECT_EQ(alarm.dwSize, sizeof alarm);
    EXPECT_EQ(alarm.struPicture[0].pPicture, &frame[896]);
    EXPECT_EQ(alarm.struPicture[1].pPicture, nullptr);
    EXPECT_EQ(alarm.struPicture[2].pPicture, &frame[1896]);
    EXPECT_FAILS(ConvertListenAlarmMsg3052(frame.Slice(0, 895), alarm), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(ConvertListenAlarmMsg3052(frame.Slice(0, 2395), alarm), ZAFO_ERR_BAD_DATA);

    frame = Wire(508 + 5).U32(0, 508).U32(156, 0x01020304).U32(184, 2).U32(188, 3);
    ZAFO_DVR_ITS_GATE_FACE_INFO gate{};
    ASSERT_OK(ConvertITSGateFaceInfo(frame, gate));
    EXPECT_STREQ(gate.struDevice.struAddress.sIPv4, "4.3.2.1");
    EXPECT_EQ(gate.pPicture[1], &frame[510]);
    EXPECT_FAILS(ConvertITSGateFaceInfo(frame.U32(188, 0xFFFFFFFF), gate), ZAFO_ERR_BAD_DATA);

    frame = Wire(672 + 1).U32(0, 672).U32(264 + 76, 1);
    ZAFO_DVR_ALARM_3056_INFO other{};
    ASSERT_OK(ConvertListenAlarmMsg3056(frame, other));
    EXPECT_EQ(other.struPicture[1].pPicture, &frame[672]);
}

}  // namespace
}  // namespace quorvex::test
