// The configuration exports that have a device command of their own.
#include <quorvex/device_lists.h>
#include <quorvex/direct_config.h>
#include <quorvex/record_index.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using DirectCalls = DeviceTest;

TEST_F(DirectCalls, SendTheirRequests) {
    const ZAFO_DVR_SCALE_CFG scale{0, 5, 6};
    const ZAFO_DVR_RTSP_CFG rtsp{60, 554};
    ZAFO_DVR_DELETE_LABEL_COND labels{0, 1, 0, 2};
    std::memset(&labels.struSlot[19], 7, sizeof labels.struSlot[19]);
    ZAFO_DVR_MODIFY_LABEL label;
    std::memset(&label, 7, sizeof label);
    const ZAFO_DVR_FENDO_UPDATE_HEAD head{"0123456789abcde", {"10.0.0.1"}, 8000};
    const ZAFO_DVR_FENDO_INFO info{.byField797 = 9};

    const std::tuple<std::function<ZAFO_BOOL()>, uint32_t, Wire> cases[] = {
        {[&] { return ZAFO_DVR_SetScaleCFG(user, 5); }, 0x20A05, Words({1})},
        {[&] { return ZAFO_DVR_SetScaleCFG_V30(user, &scale); }, 0x110181, Words({20, 5, 6, 0, 0})},
        {[&] { return ZAFO_DVR_SetRtspConfig(user, 0, &rtsp, 60); }, 0x20C03,
         Wire(60).U32(0, 60).U16(4, 554)},
        {[&] { return ZAFO_DVR_SetTransparentParam(user, "abc", 3); }, 0xFF2222, Text("abc")},
        {[&] { return ZAFO_DVR_DelRecordLabel(user, &labels); }, 0x111157,
         Wire(1608).U32(0, 1608).U8(4, 1).U16(6, 2).Fill(8 + 19 * 72, 64, 7)},
        {[&] { return ZAFO_DVR_ModifyRecordLabel(user, &label); }, 0x111165,
         Wire(176).Fill(0, 64, 7).Fill(96, 40, 7)},
        {[&] { return ZAFO_DVR_UpdateRecordIndex(user, 3); }, 0x116108, Words({3})},
        {[&] { return ZAFO_DVR_UpdateFendoInfo(user, &head, &info); }, 0x1110E7,
         Wire(360).Text(0, "MDEyMzQ1Njc4OWFi").Put(16, Hex("0100000a")).U16(40, 8000).U8(104 + 197, 9)},
    };
    for (const auto& [call, command, body] : cases) {
        device.Reply(command);
        ASSERT_OK(call()) << std::hex << command;
        EXPECT_EQ(device.LastRequest(command).body, body);
    }
    EXPECT_FAILS(ZAFO_DVR_SetRtspConfig(user, 0, &rtsp, 59), ZAFO_ERR_PARAMETER);
}

TEST_F(DirectCalls, ReadTheirReplies) {
    ZAFO_DVR_RTSP_CFG rtsp;
    device.Reply(0x20C02, Wire(6).U32(0, 60).U16(4, 554));
    ASSERT_OK(ZAFO_DVR_GetRtspConfig(user, 0, &rtsp, 60));
    EXPECT_EQ(rtsp.wField4, 554);

    char answer[4]{};
    device.Reply(0xFF1111, Text("abc"));
    ASSERT_OK(ZAFO_DVR_GetTransparentParam(user, nullptr, 0, answer, sizeof answer));
    EXPECT_STREQ(answer, "abc");

    const ZAFO_DVR_RECORD_SPAN_COND cond{68, {1, 2, 3, 4}};
    ZAFO_DVR_RECORD_SPAN span;
    device.Reply(0x116107, Wire(88).U32(0, 88).U32(28, 2024));
    ASSERT_OK(ZAFO_DVR_InquiryRecordTimeSpan(user, 2, &cond, &span));
    EXPECT_EQ(device.LastRequest(0x116107).body, Wire(72).Words(0, {2, 68, 0x01020304}));
    EXPECT_EQ(span.struEnd.dwYear, 2024u);

    ZAFO_DVR_UPNP_NAT_STATE upnp;
    device.Reply(0x11610D, Wire(912).Put(11 * 76 + 36, Hex("0100000a")));
    ASSERT_OK(ZAFO_DVR_GetUpnpNatState(user, &upnp));
    EXPECT_STREQ(upnp.struMapping[11].struAddress2.sIPv4, "10.0.0.1");

    ZAFO_DVR_MOBILE_DEV_STATUS mobile;
    device.Reply(0x111071, Wire(68).U32(0, 64));
    EXPECT_FAILS(ZAFO_DVR_GetMobileDevStatus(user, 1, &mobile), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(DirectCalls, ScaleFollowsTheDevicesGeneration) {
    ZAFO_DVR_SCALE_CFG scale;
    device.Reply(0x110180, Words({20, 1, 2, 0}));
    EXPECT_FAILS(ZAFO_DVR_GetScaleCFG_V30(user, &scale), ZAFO_ERR_VERSION_MISMATCH);

    Login({.version = 0x0300209B});
    device.Store(0x20A04, 0x20A05, Words({5}));
    ASSERT_OK(ZAFO_DVR_GetScaleCFG_V30(user, &scale));
    ASSERT_OK(ZAFO_DVR_SetScaleCFG_V30(user, &scale));
    EXPECT_EQ(device.LastRequest(0x20A05).body, Words({5}));
}

TEST_F(DirectCalls, AListMustHoldWhatItCounts) {
    const auto disks = std::make_unique<ZAFO_DVR_DISK_LIST>();
    // The last count times 52 wraps to the length of two entries.
    for (const Wire& reply : {Wire(), Wire(108).U32(0, 3), Wire(108).U32(0, 0x40000002)}) {
        device.Reply(0x1110E5, reply);
        EXPECT_FAILS(ZAFO_DVR_GetDiskList(user, disks.get()), ZAFO_ERR_VERSION_MISMATCH);
    }
    device.Reply(0x1110E5, Wire(108).U32(0, 2).U32(56 + 36, 7));
    ASSERT_OK(ZAFO_DVR_GetDiskList(user, disks.get()));
    EXPECT_EQ(disks->struEntry[1].dwField36, 7u);

    const auto found = std::make_unique<ZAFO_DVR_FENDO_INFO_LIST>();
    device.Reply(0x1110E6, Wire(65540).U32(0, 256).Put(4 + 255 * 256 + 172, Hex("0100000a")));
    ASSERT_OK(ZAFO_DVR_GetFendoInfoList(user, found.get()));
    EXPECT_STREQ(found->struEntry[255].struAddress652.sIPv4, "10.0.0.1");
}

TEST_F(DirectCalls, CameraProtocolsFallBackToTheUsualThree) {
    ZAFO_DVR_IPC_PROTOCOL_LIST list;
    ASSERT_OK(ZAFO_DVR_GetIPCProtoList(user, &list));
    EXPECT_EQ(list.dwCount, 3u);
    EXPECT_STREQ(list.struEntry[0].sName, "Oryn");

    device.Reply(0x1110C0, Wire(1016).U32(0, 1016).U32(4, 9).Text(8, "nine").U32(1004, 51));
    ASSERT_OK(ZAFO_DVR_GetIPCProtoList(user, &list));
    EXPECT_EQ(list.dwCount, 50u);
    EXPECT_EQ(list.struEntry[0].dwNumber, 9u);
}

}  // namespace
}  // namespace quorvex::test
