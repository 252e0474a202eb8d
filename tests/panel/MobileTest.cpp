#include <quorvex/config/mobile.h>
#include <quorvex/mobile.h>

#include "SettingCases.h"
#include "module/config/mobile/MobileRecords.h"
#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

using Mobile = DeviceTest;

TEST_F(Mobile, DialLengthIsCheckedForVersionOneAlone) {
    ExpectSoundMap(kMap<ConvertDialParam>);
    const ZAFO_DVR_DIAL_COND condition{1, 2};
    ZAFO_DVR_DIAL_PARAM dial;
    device.Reply(0x111302, Wire(292).U8(2, 1));
    EXPECT_FAILS(ZAFO_DVR_GetDialParam(user, &condition, &dial), ZAFO_ERR_VERSION_MISMATCH);
    const Wire record = Wire(292).Put(172, Hex("0a000001")).U16(226, 80);
    device.Reply(0x111302, record);
    ASSERT_OK(ZAFO_DVR_GetDialParam(user, &condition, &dial));
    EXPECT_EQ(device.LastRequest(0x111302).body, Hex("0100000000000000"));
    EXPECT_STREQ(dial.struAddress292.sIPv4, "10.0.0.1");
    EXPECT_EQ(dial.wField466, 80);

    device.Reply(0x111303);
    ASSERT_OK(ZAFO_DVR_SetDialParam(user, &condition, &dial));
    EXPECT_EQ(device.LastRequest(0x111303).body, Hex("0102000000000000") + Wire(record).U16(0, 292).U8(2, 1));
}

TEST_F(Mobile, DialFieldsKeepTheirPlaces) {
    const ZAFO_DVR_DIAL_COND condition{};
    ZAFO_DVR_DIAL_PARAM dial;
    device.Reply(0x111302, Wire(292)
                               .U16(0, 292)
                               .U8(2, 1)
                               .Fill(4, 164, 0xEE)
                               .U16(18, 0x102)
                               .Fill(196, 96, 0xDD)
                               .U16(196, 0x304)
                               .U16(224, 0x506)
                               .U16(226, 0x708));
    ASSERT_OK(ZAFO_DVR_GetDialParam(user, &condition, &dial));
    const Wire client = WireOf(dial);
    EXPECT_EQ(client.Slice(0, 4), Wire(4).LittleU32(0, 532));
    EXPECT_EQ(client.Slice(4, 14), Wire(14, 0xEE));
    EXPECT_EQ(client.Slice(18, 2), Hex("0201"));
    EXPECT_EQ(client.Slice(20, 128), Wire(128, 0xEE));
    EXPECT_EQ(client.Slice(436, 2), Hex("0403"));
    EXPECT_EQ(client.Slice(438, 26), Wire(26, 0xDD));
    EXPECT_EQ(client.Slice(464, 4), Hex("0605 0807"));
    EXPECT_EQ(client.Slice(468, 64), Wire(64, 0xDD));
}

TEST_F(Mobile, SmsListNeedsRoomToSpare) {
    const ZAFO_DVR_TIME_COMPACT time{2020, 1, 2, 3, 4, 5, 9};
    ZAFO_DVR_SMS_ITEM items[4];
    ZAFO_DVR_SMS_LIST list{.pItems = items, .dwBufferSize = 60};
    device.Reply(0x111307, Wire(76).U32(4, 3).U32(56, 7).U8(60, 1).U8(67, 2).U16(68, 0x102).U8(75, 3));
    EXPECT_FAILS(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(list.dwCount, 3u);
    list.dwBufferSize = 61;
    ASSERT_OK(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list));
    EXPECT_EQ(items[2].dwField0, 7u);
    EXPECT_EQ(WireOf(items[2]).Slice(4), Hex("01000000 00000002 0201 000000000003"));
    EXPECT_EQ(device.LastRequest(0x111307).body, Hex("07e4010203040500 07e4010203040500"));

    device.Reply(0x111307, Wire(56).U32(4, 3));
    EXPECT_FAILS(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list), ZAFO_ERR_VERSION_MISMATCH);
    // More items than the longest answer holds.
    device.Reply(0x111307, Wire(76).U32(4, 512));
    list.dwBufferSize = 512 * 20 + 1;
    EXPECT_FAILS(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list), ZAFO_ERR_BAD_DATA);
    EXPECT_EQ(list.dwCount, 512u);
}

TEST_F(Mobile, MessagesAndThePictureTrigger) {
    ZAFO_DVR_SMS_CONTENT content;
    device.Reply(0x111309, Wire(4) + Pattern(172));
    ASSERT_OK(ZAFO_DVR_GetSmsContent(user, 1, &content));
    device.Reply(0x111308);
    ASSERT_OK(ZAFO_DVR_SendSms(user, &content));
    EXPECT_EQ(device.LastRequest(0x111308).body, Pattern(172));

    const ZAFO_DVR_SPRING_JPEG_PARAM trigger{.wField0 = 1, .wField2 = 2, .byField4 = 3, .byField15 = 4};
    device.Reply(0x11130C);
    ASSERT_OK(ZAFO_DVR_SpringJPEGPicture(user, 9, &trigger));
    EXPECT_EQ(device.LastRequest(0x11130C).body, Words({9, 0x00140100, 0x00010002, 0x03000000, 0, 4}));
}

Wire Head(size_t size) {
    return Wire(size).U16(0, size).U8(2, 1);
}

// The dotted text of an address record, which the IPv6 text follows.
Wire IPv4Text(std::string_view text) {
    return Wire(16).Text(0, text);
}

const ReadCase kReads[] = {
    {ZAFO_CFG_GET_1145, 0x1111fa, Wire(216).U32(0, 216).Put(8, Hex("0100000a")), 456, 8,
     IPv4Text("10.0.0.1")},
    {ZAFO_CFG_GET_1145, 0x1111fa, Wire(216).U32(0, 216).U16(32, 0x102).U16(34, 0x304).U32(84, 0x1020304), 456,
     152, Hex("0201 0304") + Wire(48) + Hex("01020304")},
    {ZAFO_CFG_GET_1145, 0x1111fa, Wire(216).U32(0, 216).U16(116, 0x506).U16(118, 0x708), 456, 356,
     Hex("0605 0708")},
    {ZAFO_CFG_GET_1170, 0x111300, Wire(124).U16(0, 5).U16(28, 0x102), 360, 148, Hex("0201")},
    {ZAFO_CFG_GET_1170, 0x111300, Wire(124).U16(0, 5).U16(104, 0x304).U16(108, 0x506), 360, 344,
     Hex("0403 0605")},
    {ZAFO_CFG_GET_1172, 0x111304, Wire(132).U8(4, 1).U8(5, 2).U32(12, 0x304).Put(20, Hex("0a000001")), 608, 0,
     Hex("0102 000000000000 04030000 00000000") + IPv4Text("10.0.0.1"), false},
    {ZAFO_CFG_GET_1173, 0x111305, Head(492).U32(44, 0x80000001).U32(104, 2), 1836, 44,
     Hex("01") + Wire(30) + Hex("01") + Wire(224) + Hex("0001")},
    {ZAFO_CFG_GET_1175, 0x11130a, Head(12).U32(8, 0x1020304), 12, 8, Hex("01020304")},
    {ZAFO_CFG_GET_8004, 0x111804, Head(88).U16(18, 0x102).U8(20, 0x81).U32(28, 3).U8(47, 0x80).U8(52, 9), 224,
     18, Hex("0201 0100000000000001") + Wire(56) + Hex("03000000") + Wire(99) + Hex("01 09")},
    {ZAFO_CFG_GET_8008, 0x111808, Head(68).U32(16, 0x1020304).U32(24, 5).U8(28, 2).U8(44, 9), 148, 16,
     Hex("01020304 00000000 05000000 0001") + Wire(94) + Hex("09")},
    {ZAFO_CFG_GET_8010, 0x111810, Head(92).Put(4, Hex("0100000a")), 212, 4, IPv4Text("10.0.0.1")},
    {ZAFO_CFG_GET_8014, 0x111814, Head(100).Put(52, Hex("0a0b0c0d")).Put(56, Hex("0200000a")), 340, 172,
     Hex("0a0b0c0d") + IPv4Text("10.0.0.2")},
    {ZAFO_CFG_GET_8014, 0x111814, Head(100).U16(80, 0x102), 340, 320, Hex("0201")},
};

TEST_F(Mobile, SettingsReadAsLaidOut) {
    ExpectReads(user, device, kReads);
    for (const ReadCase& c : kReads) {
        EXPECT_EQ(device.LastRequest(c.deviceCommand).body, Wire()) << "no channel in " << c.command;
    }
}

TEST_F(Mobile, SettingsWriteAsLaidOut) {
    const std::tuple<uint32_t, uint32_t, Wire, Wire> cases[] = {
        {ZAFO_CFG_SET_1146, 0x1111fb, Wire(456).LittleU32(0, 456).Text(8, "10.0.0.1").LittleU16(152, 0x102),
         Wire(216).U32(0, 216).Put(8, Hex("0100000a")).U16(32, 0x102)},
        {ZAFO_CFG_SET_1171, 0x111301, Wire(360).LittleU32(0, 360).Text(4, "10.0.0.1"),
         Head(124).Put(4, Hex("0a000001"))},
        {ZAFO_CFG_SET_1176, 0x11130b, Wire(48).LittleU32(0, 48).Fill(4, 44, 0xEE),
         Head(48).Fill(4, 44, 0xEE)},
        {ZAFO_CFG_SET_8003, 0x111803, Wire(748).LittleU32(0, 748).U8(8, 1).U8(71, 1),
         Head(692).U8(8, 1).U8(15, 0x80)},
        {ZAFO_CFG_SET_8007, 0x111807, Wire(116).LittleU32(0, 116).U8(20, 1).U8(83, 1),
         Head(60).U8(20, 1).U8(27, 0x80)},
    };
    for (const auto& [command, deviceCommand, record, sent] : cases) {
        device.Reply(deviceCommand);
        ASSERT_OK(
            ZAFO_DVR_SetDVRConfig(user, command, 1, record.data(), static_cast<uint32_t>(record.size())));
        EXPECT_EQ(device.LastRequest(deviceCommand).body, sent) << command;
    }
}

TEST_F(Mobile, SettingsKeepTheirOwnErrors) {
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_8003, ZAFO_DVR_CFG8002{.dwSize = 700}),
                 ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_1171, ZAFO_DVR_CFG1170{.dwSize = 300}), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_GET_1172, ZAFO_DVR_CFG1172{}), ZAFO_ERR_PARAMETER);
    ZAFO_DVR_CFG1145 record;
    device.Reply(0x1111FA, Wire(216));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_1145, record), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
