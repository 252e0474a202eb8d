#include <quorvex/config/mobile.h>
#include <quorvex/mobile.h>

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

TEST_F(Mobile, SmsListNeedsRoomToSpare) {
    const ZAFO_DVR_TIME_COMPACT time{2020, 1, 2, 3, 4, 5, 9};
    ZAFO_DVR_SMS_ITEM items[4];
    ZAFO_DVR_SMS_LIST list{.pItems = items, .dwBufferSize = 60};
    device.Reply(0x111307, Wire(76).U32(4, 3).U32(56, 7));
    EXPECT_FAILS(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list), ZAFO_ERR_NONE);
    EXPECT_EQ(list.dwCount, 3u);
    list.dwBufferSize = 61;
    ASSERT_OK(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list));
    EXPECT_EQ(items[2].dwField0, 7u);
    EXPECT_EQ(device.LastRequest(0x111307).body, Hex("07e4010203040500 07e4010203040500"));

    device.Reply(0x111307, Wire(56).U32(4, 3));
    EXPECT_FAILS(ZAFO_DVR_GetSmsListInfo(user, &time, &time, &list), ZAFO_ERR_VERSION_MISMATCH);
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
