#include <quorvex/ability.h>
#include <quorvex/config/control2013.h>
#include <quorvex/config/panel.h>
#include <quorvex/config/panel_lists.h>
#include <quorvex/config/panel_zones.h>
#include <quorvex/panel.h>

#include <cstring>

#include "SettingCases.h"
#include "module/config/panel/PanelRecords.h"
#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

using Panel = DeviceTest;

TEST_F(Panel, MapsAreSound) {
    for (const Converter& map :
         {kMap<ConvertValueList>, kMap<ConvertAlarmDeviceUser>, kMap<ConvertKeyboardUser>,
          kMap<ConvertOperateUser>, kMap<ConvertAirCondition>, kMap<ConvertAlarmHostAbility>}) {
        ExpectSoundMap(map);
    }
}

Wire Sized(size_t size) {
    return Wire(size).U32(0, size);
}

// Fields that change order or width, flags from bits, and bytes that are cleared. Floats and host-order
// words as they lie in memory on a little-endian machine.
const ReadCase kReads[] = {
    {ZAFO_CFG_GET_1181, 0x111220, Sized(188).U32(40, 1500).U32(44, 0xFFFFFF06).U32(64, 0x01020304).U8(72, 9),
     188, 40, Hex("0000c03f 000080be 00000000 00000000 00000000 00000000 04030201 00000000 09")},
    {ZAFO_CFG_GET_1183, 0x11122d,
     Sized(280)
         .U8(220, 0x81)
         .U8(221, 1)
         .U8(222, 2)
         .U8(223, 3)
         .U16(224, 0x405)
         .U8(226, 6)
         .U8(227, 7)
         .U16(228, 0x809)
         .U8(230, 0xA)
         .Fill(231, 49, 0xEE),
     728, 668, Hex("0100000000000001 01020a03 0504 0607 0908") + Wire(42)},
    {ZAFO_CFG_GET_1187, 0x1111d1, Sized(172).U16(36, 0x102).U16(38, 0x304).U16(102, 0x506), 620, 36,
     Hex("0201 0000 04030000") + Wire(124) + Hex("06050000")},
    {ZAFO_CFG_GET_1198, 0x111245, Sized(476).Fill(4, 112, 0xEE).U16(452, 0x102).U8(475, 3), 476, 4,
     Wire(68, 0xEE) + Wire(6) + Wire(6, 0xEE) + Wire(32) + Wire(336) + Hex("0201 0000") + Wire(19) +
         Hex("03")},
    {ZAFO_CFG_GET_1204, 0x11125a, Sized(20).U16(18, 0x102), 20, 18, Hex("0102")},
    {ZAFO_CFG_GET_2001, 0x111250, Sized(120).U8(15, 2).U32(16, 5).U8(39, 4), 664, 15,
     Hex("02 00000000") + Wire(19) + Hex("04")},
    {ZAFO_CFG_GET_2001, 0x111250, Sized(120).U8(15, 1).U32(16, 5), 664, 15, Hex("01 05000000")},
    {ZAFO_CFG_GET_2005, 0x11125c,
     Sized(744)
         .U32(4, 136)
         .Put(8, Hex("0100000a"))
         .U16(32, 0x102)
         .Put(656, Hex("0200000a"))
         .U8(623, 9)
         .Fill(680, 64, 0xEE),
     1344, 4, Hex("00010000") + Wire(Hex("31302e302e302e31"))},
    {ZAFO_CFG_GET_2005, 0x11125c, Sized(744).U16(32, 0x102).Put(656, Hex("0200000a")).U8(623, 9), 1344, 152,
     Hex("0201")},
    {ZAFO_CFG_GET_2005, 0x11125c, Sized(744).Put(656, Hex("0200000a")).U8(622, 8).U8(623, 9), 1344, 1102,
     Hex("08 00") + Wire(32) + Wire(Hex("31302e302e302e32"))},
    {ZAFO_CFG_GET_2009, 0x111263, Sized(112).Fill(4, 108, 0xEE).U16(44, 0x102), 112, 40,
     Hex("eeee0000 0201eeee") + Wire(64)},
    {ZAFO_CFG_GET_2015, 0x111269, Sized(128).Fill(24, 20, 0xEE).U16(28, 0x304).U16(36, 0x506), 128, 24,
     Hex("ee000000 0403 eeeeeeeeee 00 0605 eeeeeeeeee 00") + Wire(84)},
    {ZAFO_CFG_GET_2018, 0x11126c, Sized(104).Fill(4, 100, 0xEE), 104, 4,
     Hex("ee000000") + Wire(48, 0xEE) + Wire(48)},
    {ZAFO_CFG_GET_2020, 0x11126e, Wire(8).U16(0, 0x102).Fill(2, 6, 0xEE), 8, 0, Hex("0201 eeeeeeeeee 00"),
     false},
    {ZAFO_CFG_GET_2021, 0x11126f, Sized(660).Fill(4, 656, 0xEE), 660, 528, Hex("eeeeeeee") + Wire(128)},
    {ZAFO_CFG_GET_2030, 0x111277, Sized(848).Fill(4, 844, 0xEE), 848, 224,
     Hex("eeeeeeeeee 000000") + Wire(104, 0xEE) + Wire(512)},
    {ZAFO_CFG_GET_2037, 0x111280, Sized(396).U32(136, 0x1020304).U32(264, 0x5060708), 396, 136,
     Hex("04030201") + Wire(124) + Hex("08070605")},
    {ZAFO_CFG_GET_2039, 0x111282, Sized(336).U32(12, 1).U32(16, 2).U32(268, 3).U32(272, 4), 336, 12,
     Hex("01000000 02000000") + Wire(248) + Hex("03000000 04000000")},
    {ZAFO_CFG_GET_2051, 0x111289, Sized(140).U8(4, 2).U32(20, 0x102).U32(24, 0x304), 140, 20,
     Hex("02010000 00000000")},
    {ZAFO_CFG_GET_2053, 0x111287, Sized(196).U8(68, 0x81).Fill(69, 72, 0xEE), 652, 516,
     Hex("0100000000000001") + Wire(72, 0xEE) + Wire(56)},
    {ZAFO_CFG_GET_2055, 0x11128b, Sized(104).U16(36, 0x102).U16(38, 0x304).U16(40, 0x506), 104, 36,
     Hex("0201 0403 0605")},
    {ZAFO_CFG_GET_2061, 0x111291, Wire(36).U16(0, 36).U8(4, 7), 36, 0, Hex("24000000 07")},
    {ZAFO_CFG_GET_2063, 0x111293, Sized(80).U32(4, 3).U32(44, 0xFFFFFA24), 80, 4,
     Hex("03000000") + Wire(36) + Hex("0000c0bf")},
};

TEST_F(Panel, SettingsReadAsLaidOut) {
    ExpectReads(user, device, kReads);
}

struct WriteCase {
    uint32_t command;
    uint32_t deviceCommand;
    Wire record;  // the caller's
    Wire sent;    // behind the channel, where the row sends one
    bool channel = true;
};

Wire HostSized(size_t size) {
    return Wire(size).LittleU32(0, size);
}

const WriteCase kWrites[] = {
    {ZAFO_CFG_SET_1180, 0x111221,
     Wire(188).Put(40, Hex("0000c03f 000080be")).Put(68, Hex("00002040")).LittleU32(64, 0x1020304),
     Sized(188).U32(40, 1500).U32(44, 0xFFFFFF06).U32(64, 0x1020304).U32(68, 2500)},
    {ZAFO_CFG_SET_1182, 0x11122c, HostSized(728).U8(678, 5).LittleU16(680, 0x102).Fill(686, 42, 0xEE),
     Sized(280).U16(224, 0x102).U8(230, 5)},
    {ZAFO_CFG_SET_1186, 0x1111d0, HostSized(620).LittleU32(40, 0x30201).LittleU32(168, 0x60504),
     Sized(172).U16(38, 0x201).U16(102, 0x504)},
    {ZAFO_CFG_SET_1205, 0x11125b, HostSized(20).U8(4, 1).LittleU16(18, 0x102),
     Sized(20).U8(4, 1).LittleU16(18, 0x102), false},
    {ZAFO_CFG_SET_2002, 0x111251, HostSized(664).U8(15, 2).LittleU32(16, 5), Sized(120).U8(15, 2)},
    {ZAFO_CFG_SET_2006, 0x11125d,
     HostSized(1344).LittleU32(4, 256).Text(8, "10.0.0.1").U8(1103, 9).Fill(1280, 64, 0xEE),
     Sized(744).U32(4, 136).Put(8, Hex("0100000a")).U32(140, 136).U32(276, 136).U32(412, 136), false},
    {ZAFO_CFG_SET_2008, 0x11125f, HostSized(1060),
     Sized(580).U32(4, 136).U32(140, 136).U32(276, 136).U32(412, 136), false},
    {ZAFO_CFG_SET_2016, 0x11126a, HostSized(128).Fill(24, 20, 0xEE),
     Sized(128).Put(24, Hex("ee000000 eeee eeeeeeeeee 00 eeee eeeeeeeeee 00"))},
    {ZAFO_CFG_SET_2033, 0x11127c, HostSized(276).LittleU32(8, 3), Wire(276).U16(0, 276).U8(2, 1).U32(8, 3),
     false},
    {ZAFO_CFG_SET_2062, 0x111292, HostSized(36).U8(4, 7), Wire(36).U16(0, 36).U8(2, 1).U8(4, 7)},
};

TEST_F(Panel, SettingsWriteAsLaidOut) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.command);
        device.Reply(c.deviceCommand);
        ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, c.command, 7, c.record.data(),
                                        static_cast<uint32_t>(c.record.size())));
        EXPECT_EQ(device.LastRequest(c.deviceCommand).body, c.channel ? Words({7}) + c.sent : c.sent);
    }
}

TEST_F(Panel, ControlsSendTheirBodies) {
    ZAFO_DVR_PANEL_ZONES zones{};
    zones.byZone[0] = zones.byZone[9] = zones.byZone[511] = 1;
    zones.byZone[2] = 2;
    const Wire bits = Wire(96).U8(0, 1).U8(1, 2).U8(63, 0x80);
    const auto expect = [&](uint32_t command, const Wire& body, auto call, auto... arguments) {
        device.Reply(command);
        ASSERT_OK(call(user, arguments...));
        EXPECT_EQ(device.LastRequest(command).body, body) << command;
    };
    expect(0x1111d2, bits, ZAFO_DVR_AlarmHostSetupAlarmChan, &zones);
    expect(0x1111d3, bits, ZAFO_DVR_AlarmHostCloseAlarmChan, &zones);
    expect(0x111232, bits, ZAFO_DVR_BypassAlarmChan, &zones);
    expect(0x111233, bits, ZAFO_DVR_UnBypassAlarmChan, &zones);
    expect(0x111252, Words({3}), ZAFO_DVR_AlarmHostSubSystemSetupAlarmChan, 3u);
    expect(0x111253, Words({3}), ZAFO_DVR_AlarmHostSubSystemCloseAlarmChan, 3u);
    expect(0x111254, {}, ZAFO_DVR_AlarmHostArrayBypass);
    expect(0x111255, {}, ZAFO_DVR_AlarmHostArrayBypassResume);
    expect(0x111262, Words({7}), ZAFO_DVR_AlarmHostClearAlarm, 7u);
    expect(0x1111db, Words({1, 2}), ZAFO_DVR_AlarmHostAssistantControl, 3u, 1u, 2u);
    expect(0x111244, Words({1, 2}), ZAFO_DVR_ControlGateway, 1u, 2u);
    expect(0x111234, Words({1, 2}), ZAFO_DVR_SetAlarmHostOut, 1u, 2u);
    expect(0x111239, Words({1, 2}), ZAFO_DVR_MatrixAlarmOffMonitor, 1u, 2u);
    const ZAFO_DVR_AIR_CONDITION air{.byField6 = 1};
    expect(0x111222, Words({4, 16, 0x100, 0, 0}), ZAFO_DVR_SetAirCondition, 4u, &air);
    EXPECT_FAILS(ZAFO_DVR_AlarmHostAssistantControl(user, 5, 1, 2), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_BypassAlarmChan(user, nullptr), ZAFO_ERR_PARAMETER);
}

TEST_F(Panel, ReadsUsersListsAndVoltage) {
    ZAFO_DVR_ALARM_DEVICE_USER account;
    device.Reply(0x111224, Wire(212).U32(0, 212).Put(52, Hex("0a000001")).U8(87, 2));
    ASSERT_OK(ZAFO_DVR_GetAlarmDeviceUser(user, 1, &account));
    EXPECT_STREQ(account.struAddress52.sIPv4, "10.0.0.1");
    EXPECT_EQ(account.byField206[9], 1);

    ZAFO_DVR_OPERATE_USER operatorUser{.dwSize = 100};
    EXPECT_FAILS(ZAFO_DVR_SetOperateUser(user, 1, &operatorUser), ZAFO_ERR_PARAMETER);
    device.Reply(0x111228, Wire(116).U32(0, 100));
    EXPECT_FAILS(ZAFO_DVR_GetOperateUser(user, 1, &operatorUser), ZAFO_ERR_VERSION_MISMATCH);

    ZAFO_DVR_PANEL_VALUE_LIST list;
    device.Reply(0x111231, Wire(5124).U32(0, 300).U32(5104, 9));
    ASSERT_OK(ZAFO_DVR_GetDeviceTypeList(user, &list));
    EXPECT_EQ(list.dwCount, 256u);
    EXPECT_EQ(list.struEntry[255].dwValue, 9u);

    float volts = 0;
    device.Reply(0x111230, Words({1500}));
    ASSERT_OK(ZAFO_DVR_GetBatteryVoltage(user, &volts));
    EXPECT_FLOAT_EQ(volts, 1.5f);
}

TEST_F(Panel, UsersTravelBehindTheirIndex) {
    ZAFO_DVR_ALARM_DEVICE_USER account{};
    std::memcpy(account.byField4, "guard", 5);
    SetText(account.struAddress52.sIPv4, "10.0.0.1");
    account.byField206[9] = 1;
    account.byField206[10] = 2;  // only bit 0 counts
    device.Reply(0x111223);
    ASSERT_OK(ZAFO_DVR_SetAlarmDeviceUser(user, 2, &account));
    EXPECT_EQ(device.LastRequest(0x111223).body,
              Words({2}) + Wire(212).U32(0, 212).Text(4, "guard").Put(52, Hex("0a000001")).U8(87, 2));

    ZAFO_DVR_KEYBOARD_USER keyboard{.dwField4 = 7};
    keyboard.byField8[0] = keyboard.byField8[511] = 1;
    device.Reply(0x111225);
    ASSERT_OK(ZAFO_DVR_SetKeyboardUser(user, 3, &keyboard));
    const Wire keyboardWire = Wire(200).U32(0, 200).U32(4, 7).U8(8, 1).U8(71, 0x80);
    EXPECT_EQ(device.LastRequest(0x111225).body, Words({3}) + keyboardWire);
    device.Reply(0x111226, keyboardWire);
    ZAFO_DVR_KEYBOARD_USER read;
    ASSERT_OK(ZAFO_DVR_GetKeyboardUser(user, 4, &read));
    EXPECT_EQ(device.LastRequest(0x111226).body, Words({4}));
    EXPECT_EQ(read.dwSize, sizeof read);
    EXPECT_EQ(read.dwField4, 7u);
    EXPECT_EQ(read.byField8[511], 1);
    device.Reply(0x111226, Wire(keyboardWire).U32(0, 199));
    EXPECT_FAILS(ZAFO_DVR_GetKeyboardUser(user, 4, &read), ZAFO_ERR_VERSION_MISMATCH);

    ZAFO_DVR_OPERATE_USER operatorUser{.dwSize = sizeof(ZAFO_DVR_OPERATE_USER)};
    std::memcpy(operatorUser.byField4, "desk", 4);
    const Wire operatorWire = Wire(116).U32(0, 116).Text(4, "desk");
    device.Reply(0x111227);
    ASSERT_OK(ZAFO_DVR_SetOperateUser(user, 5, &operatorUser));
    EXPECT_EQ(device.LastRequest(0x111227).body, Words({5}) + operatorWire);
    device.Reply(0x111228, operatorWire);
    ZAFO_DVR_OPERATE_USER readOperator;
    ASSERT_OK(ZAFO_DVR_GetOperateUser(user, 6, &readOperator));
    EXPECT_EQ(WireOf(readOperator), Wire(operatorWire).LittleU32(0, 116));
}

TEST_F(Panel, ProtocolListIsAskedByType) {
    ZAFO_DVR_PANEL_VALUE_LIST list;
    device.Reply(0x11122b, Wire(5124).U32(0, 1).U32(4, 0x12).Text(8, "bus"));
    ASSERT_OK(ZAFO_DVR_GetDeviceProtoList(user, 9, &list));
    EXPECT_EQ(device.LastRequest(0x11122b).body, Words({9}));
    EXPECT_EQ(list.dwSize, sizeof list);
    EXPECT_EQ(list.dwCount, 1u);
    EXPECT_EQ(list.struEntry[0].dwValue, 0x12u);
    EXPECT_STREQ(list.struEntry[0].sText, "bus");
    EXPECT_EQ(list.struEntry[1].dwValue, 0u);
}

TEST_F(Panel, ReportModesNeverTrustTheCount) {
    const Wire mode = Wire(44).U32(0, 44).U8(4, 7);
    ZAFO_DVR_REPORT_MODE modes[3];
    device.Reply(0x111260, Hex("03000000") + mode + mode);
    EXPECT_FAILS(ZAFO_DVR_AlarmHostGetReportMode(user, modes, 88), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_FAILS(ZAFO_DVR_AlarmHostGetReportMode(user, modes, 132), ZAFO_ERR_VERSION_MISMATCH);
    device.Reply(0x111260, Hex("02000000") + mode + mode);
    ASSERT_OK(ZAFO_DVR_AlarmHostGetReportMode(user, modes, 132));

    device.Reply(0x111261);
    ASSERT_OK(ZAFO_DVR_AlarmHostSetReportMode(user, 2, modes, 88));
    EXPECT_EQ(device.LastRequest(0x111261).body, Hex("02000000") + mode + mode);
    EXPECT_FAILS(ZAFO_DVR_AlarmHostSetReportMode(user, 2, modes, 90), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_AlarmHostSetReportMode(user, 0x40000001, modes, 44), ZAFO_ERR_PARAMETER);
}

TEST_F(Panel, AbilityInvertsItsNegativeFlags) {
    ZAFO_DVR_PANEL_ABILITY ability;
    device.Reply(0x11000, Wire(132).U32(0, 132).U16(50, 0x1000).U8(52, 2).U8(62, 1));
    ASSERT_OK(ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_ALARM_HOST, nullptr, 0,
                                        reinterpret_cast<char*>(&ability), sizeof ability));
    EXPECT_EQ(ability.byField49, 1);
    EXPECT_EQ(ToHex(ability.byField50), "010001");
    EXPECT_EQ(ability.byField53[12], 1);
    EXPECT_EQ(ability.byField74, 0);
}

TEST_F(Panel, RowsServeOnlyTheirDirection) {
    ZAFO_DVR_CFG1180 setting{};
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_SET_1180, setting), ZAFO_ERR_PARAMETER);
    ZAFO_DVR_CFG1192 flags;
    device.Reply(0x1111d7, Wire(80).U32(0, 80).U32(4, 0x80000001));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_1193, flags));
    EXPECT_EQ(WireOf(flags.byField4), Wire(32).U8(0, 1).U8(31, 1));
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_GET_2020, ZAFO_DVR_CFG2020{}), ZAFO_ERR_PARAMETER);

    ZAFO_DVR_CFG2032 versioned;
    device.Reply(0x11127b, Wire(276).U16(0, 276));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_2032, versioned), ZAFO_ERR_VERSION_MISMATCH);
}

// A reply of the wrong size is a version mismatch and a record of the wrong size a parameter error, as
// throughout the configuration calls.
TEST_F(Panel, SmallRecordsCheckTheirSizeWords) {
    ZAFO_DVR_CFG2044 one;
    device.Reply(0x112001, Wire(20).U32(0, 20).U8(4, 3));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_2044, one));
    EXPECT_EQ(device.LastRequest(0x112001).body, Wire());
    EXPECT_EQ(WireOf(one), Wire(20).LittleU32(0, 20).U8(4, 3));
    device.Reply(0x112001, Wire(20).U32(0, 21));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_2044, one), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_2045, ZAFO_DVR_CFG2044{.dwSize = 19}), ZAFO_ERR_PARAMETER);
    device.Reply(0x112002);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_2045, ZAFO_DVR_CFG2044{.dwSize = 20, .byField4 = 3}));
    EXPECT_EQ(device.Count(0x112002), 1u);
    EXPECT_EQ(device.LastRequest(0x112002).body, Wire(20).U32(0, 20).U8(4, 3));

    ZAFO_DVR_CFG2046 two;
    device.Reply(0x112003, Wire(44).U32(0, 44).U8(7, 1).U16(8, 0x102).U16(10, 0x304));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_2046, two));
    EXPECT_EQ(two.byField7, 1);
    EXPECT_EQ(two.wField10, 0x304);
    device.Reply(0x112003, Wire(44).U32(0, 40));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_2046, two), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_2047, ZAFO_DVR_CFG2046{}), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x112004), 0u);

    // One command, and it only reads: a set of it would send the read with a record and report it done.
    ZAFO_DVR_CFG2048 three;
    device.Reply(0x111284, Wire(260).U32(0, 260).U8(4, 1).U8(5, 2).U8(6, 3));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_2048, three, 7));
    EXPECT_EQ(device.LastRequest(0x111284).body, Words({7}));
    EXPECT_EQ(ToHex(Wire(&three.byField4, 3)), "010203");
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_GET_2048, three, 7), ZAFO_ERR_PARAMETER);
    device.Reply(0x111284, Wire(260).U32(0, 259));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_2048, three), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(device.Count(0x111284), 2u);
}

TEST_F(Panel, ReadOnlyFlagRecordsRefuseASet) {
    ZAFO_DVR_CFG1190 zones{.dwSize = sizeof(ZAFO_DVR_CFG1190)};
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_GET_1190, zones), ZAFO_ERR_PARAMETER);
    ZAFO_DVR_CFG1191 outputs{.dwSize = sizeof(ZAFO_DVR_CFG1191)};
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_GET_1191, outputs), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1111d6) + device.Count(0x1111d5), 0u);

    device.Reply(0x1111d6, Wire(340).U32(0, 340).U8(4, 1).U32(260, 0x80000000).U8(327, 0x80));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_1190, zones));
    EXPECT_EQ(zones.byField4[0], 1);
    EXPECT_EQ(zones.byField2052[31], 1);
    EXPECT_EQ(zones.byField2084[511], 1);
    device.Reply(0x1111d5, Wire(104).U32(0, 104).U8(4, 0x81));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_1191, outputs));
    EXPECT_EQ(ToHex(outputs.byField4), "0100000000000001");
}

TEST_F(Panel, AbilityOfTheWrongSizeIsRefused) {
    ZAFO_DVR_PANEL_ABILITY ability;
    char* const answer = reinterpret_cast<char*>(&ability);
    device.Reply(0x11000, Wire(132).U32(0, 128));
    EXPECT_FAILS(ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_ALARM_HOST, nullptr, 0, answer, sizeof ability),
                 ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(
        ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_ALARM_HOST, nullptr, 0, answer, sizeof ability - 1),
        ZAFO_ERR_BUFFER_TOO_SMALL);
}

// The zone list behind its count, as a get of all the items gives it.
template <size_t Count>
struct AllZones {
    uint32_t count;
    ZAFO_DVR_CFG2064 zones[Count];
};

template <size_t Count>
ZAFO_BOOL GetAllZones(int32_t user, AllZones<Count>& all) {
    return ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_2064, ZAFO_ALL_ITEMS, nullptr, 0, nullptr, &all,
                                    sizeof all);
}

TEST_F(Panel, NewerZoneListTakesASpareStatusWord) {
    Login({.version = 0x04013049});
    const uint32_t numbers[] = {5};
    ZAFO_DVR_CFG2064 zones[] = {{.dwSize = 828}};
    zones[0].byField540[1] = 1;
    uint32_t status = 99;
    for (const Wire& reply : {Words({1}), Words({1, 0})}) {
        device.Reply(0x111295, reply);
        ASSERT_OK(SetItems(user, ZAFO_CFG_SET_2065, numbers, zones, &status));
        EXPECT_EQ(status, 0u);
    }
    EXPECT_EQ(device.LastRequest(0x111295).body, Words({1, 5}) + Wire(112).U16(0, 112).U8(2, 1).U32(92, 2));
    EXPECT_FAILS(SetItems(user, ZAFO_CFG_GET_2064, numbers, zones), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_SET_2065, numbers, zones), ZAFO_ERR_PARAMETER);
}

TEST_F(Panel, OlderZoneListTravelsAsReportModes) {
    Login({.version = 0x04013048});
    AllZones<2> all;
    const auto getAll = [&] { return GetAllZones(user, all); };
    const Wire mode = Wire(44).U32(0, 44).U8(28, 7);
    device.Reply(0x111260, Hex("02000000") + mode);
    EXPECT_FAILS(getAll(), ZAFO_ERR_VERSION_MISMATCH);
    device.Reply(0x111260, Hex("02000000") + mode + mode);
    ASSERT_OK(getAll());
    EXPECT_EQ(all.count, 2u);
    EXPECT_EQ(all.zones[1].byField5, 7);

    device.Reply(0x111261);
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_2065, all.count, all.zones));
    EXPECT_EQ(device.LastRequest(0x111261).body, Hex("02000000") + mode + mode);
}

TEST_F(Panel, ZoneListCountsHaveTheirBounds) {
    Login({.version = 0x04013048});
    const uint32_t numbers[17] = {};
    ZAFO_DVR_CFG2064 zones[17] = {};
    const auto getOld = [&](uint32_t count) {
        return ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_2064, count, numbers, sizeof numbers, nullptr,
                                        zones, sizeof zones);
    };
    EXPECT_FAILS(getOld(17), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x111260), 0u);
    Wire reply = Hex("10000000");
    for (int i = 0; i < 16; ++i) {
        reply = reply + Wire(44).U32(0, 44).U8(4, i);
    }
    device.Reply(0x111260, reply);
    ASSERT_OK(getOld(16));
    EXPECT_EQ(zones[15].byField4, 15);
    EXPECT_EQ(zones[15].dwSize, sizeof zones[15]);

    Login({.version = 0x04013049});
    EXPECT_FAILS(
        ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_2064, ZAFO_ALL_ITEMS, nullptr, 0, nullptr, nullptr, 0),
        ZAFO_ERR_PARAMETER);
    AllZones<16> all;
    const auto getAll = [&] { return GetAllZones(user, all); };
    const Wire entry = Wire(112).U16(0, 112).U8(2, 1).U8(5, 7);
    device.Reply(0x111294, Words({17}) + entry);
    EXPECT_FAILS(getAll(), ZAFO_ERR_VERSION_MISMATCH);
    device.Reply(0x111294, Words({2}) + entry);
    EXPECT_FAILS(getAll(), ZAFO_ERR_VERSION_MISMATCH);
    device.Reply(0x111294, Words({2}) + entry + entry);
    ASSERT_OK(getAll());
    EXPECT_EQ(all.count, 2u);
    EXPECT_EQ(all.zones[1].byField5, 7);

    const uint32_t three[] = {1, 2, 3};
    ZAFO_DVR_CFG2064 written[3] = {{.dwSize = 828}, {.dwSize = 828}, {.dwSize = 828}};
    uint32_t statuses[3] = {9, 9, 9};
    device.Reply(0x111295, Words({1, 1, 1, 1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_2065, three, written, statuses));
    EXPECT_EQ(device.LastRequest(0x111295).body.size(), 4u + 12 + 336);
    EXPECT_EQ(ToHex(Wire(statuses, sizeof statuses)), "000000000000000000000000");
}

TEST_F(Panel, PointsTravelByInputCondition) {
    const ZAFO_DVR_INPUT_INFO inputs[2] = {{.dwSize = 80, .byField4 = 1, .dwField8 = 2},
                                           {.dwSize = 80, .byField4 = 3, .dwField16 = 4}};
    const Wire conditions =
        Wire(80).U16(0, 80).U8(2, 1).U8(4, 1).U32(8, 2) + Wire(80).U16(0, 80).U8(2, 1).U8(4, 3).U32(16, 4);
    // Only a point of mode 1 carries the words from 40 on.
    const Wire first = Wire(136).U16(0, 136).U8(2, 1).U32(4, 5).U32(40, 6).U8(48, 7).U32(76, 8).U8(104, 1);
    const Wire second = Wire(136).U16(0, 136).U8(2, 1).U32(40, 6).U8(104, 2);
    ZAFO_DVR_PANEL_POINT_CFG points[2];
    uint32_t statuses[2] = {9, 9};
    device.Reply(0x11128e, first + second + Words({1, 23}));
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_2058, inputs, points, statuses));
    EXPECT_EQ(device.LastRequest(0x11128e).body, Words({2}) + conditions);
    EXPECT_EQ(points[0].dwSize, sizeof points[0]);
    EXPECT_EQ(points[0].dwField4, 5u);
    EXPECT_EQ(points[0].dwField40, 6u);
    EXPECT_EQ(points[0].byField48, 7);
    EXPECT_EQ(points[0].dwField76, 8u);
    EXPECT_EQ(points[1].dwField40, 0u);
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_NE(statuses[1], 0u);

    device.Reply(0x11128e, Wire(first).U16(0, 135) + second + Words({1, 1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_2058, inputs, points, statuses), ZAFO_ERR_VERSION_MISMATCH);

    device.Reply(0x11128f, Words({1, 1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_2059, inputs, points, statuses));
    EXPECT_EQ(device.LastRequest(0x11128f).body, Words({2}) + conditions + first + Wire(second).U32(40, 0));
    points[1].dwSize = 100;
    EXPECT_FAILS(SetItems(user, ZAFO_CFG_SET_2059, inputs, points, statuses), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x11128f), 1u);
}

TEST_F(Panel, StateIsReadByKind) {
    const uint32_t number = 5;
    ZAFO_DVR_CFG2050 state;
    const auto get = [&] {
        return ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_2050, 1, &number, sizeof number, nullptr, &state,
                                        sizeof state);
    };
    // Of kind 1 the word at 68 of the union is left out, and the bytes from 260 are copied.
    device.Reply(0x111286, Sized(552).U8(4, 1).U32(72, 0x102).U32(76, 0x304).Put(268, Hex("0a0b0c0d0e")));
    ASSERT_OK(get());
    EXPECT_EQ(device.LastRequest(0x111286).body, Words({5}));
    EXPECT_EQ(state.dwSize, sizeof state);
    EXPECT_EQ(WireOf(state).Slice(72, 8), Hex("02010000 00000000"));
    EXPECT_EQ(WireOf(state).Slice(268, 5), Hex("0a0b0c0d0e"));
    device.Reply(0x111286, Sized(552).U8(4, 9).Fill(8, 544, 0xEE));
    ASSERT_OK(get());
    EXPECT_EQ(WireOf(state), Wire(552).LittleU32(0, 552).U8(4, 9));
}

TEST_F(Panel, ControlsCarryTheirRecords) {
    Login({.version = 0x04012E05});
    const Wire sent = Sized(76).U16(36, 0x102).U8(38, 3).U32(40, 2);
    const std::pair<uint32_t, uint32_t> commands[] = {
        {ZAFO_CONTROL_2013, 0x111267}, {ZAFO_CONTROL_2014, 0x111268}, {ZAFO_CONTROL_2017, 0x11126b},
        {ZAFO_CONTROL_2027, 0x111272}, {ZAFO_CONTROL_2028, 0x111254}, {ZAFO_CONTROL_2029, 0x111255}};
    for (const auto& [command, deviceCommand] : commands) {
        device.Reply(deviceCommand);
        ASSERT_OK(
            Control(user, command,
                    ZAFO_DVR_CONTROL2013{.dwSize = 76, .wField36 = 0x102, .byField38 = 3, .dwField40 = 2}));
        EXPECT_EQ(device.LastRequest(deviceCommand).body, sent) << command;
    }
    EXPECT_FAILS(Control(user, ZAFO_CONTROL_2013, ZAFO_DVR_CONTROL2013{.dwSize = 75}), ZAFO_ERR_PARAMETER);

    device.Reply(0x11127f);
    ASSERT_OK(
        Control(user, ZAFO_CONTROL_2036,
                ZAFO_DVR_CONTROL2036{.dwSize = 76, .wField36 = 0x102, .bySubSystem = 3, .dwField40 = 2}));
    EXPECT_EQ(device.LastRequest(0x11127f).body, sent);
    device.Reply(0x111258);
    ASSERT_OK(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_2043, nullptr, 0));
    EXPECT_EQ(device.LastRequest(0x111258).body, Wire());
    EXPECT_EQ(device.Count(0x111267), 1u);
}

TEST_F(Panel, OlderPanelsOnlyArmASubsystem) {
    Login({.version = 0x04012E04});
    ZAFO_DVR_CONTROL2036 control{.dwSize = 76, .bySubSystem = 3, .dwField40 = 1};
    device.Reply(0x111252);
    ASSERT_OK(Control(user, ZAFO_CONTROL_2036, control));
    EXPECT_EQ(device.LastRequest(0x111252).body, Words({3}));
    control.dwField40 = 2;
    EXPECT_FAILS(Control(user, ZAFO_CONTROL_2036, control), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
