// The configuration exports that have a device command of their own.
#include <quorvex/device_lists.h>
#include <quorvex/direct_config.h>
#include <quorvex/record_index.h>

#include <cstring>

#include "config/DiscoveryEntry.h"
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

    ZAFO_DVR_UPNP_NAT_STATE upnp{};
    device.Reply(0x11610D, Wire(912).Put(11 * 76 + 36, Hex("0100000a")));
    ASSERT_OK(ZAFO_DVR_GetUpnpNatState(user, &upnp));
    EXPECT_STREQ(upnp.struMapping[11].struAddress2.sIPv4, "10.0.0.1");

    ZAFO_DVR_MOBILE_DEV_STATUS mobile;
    device.Reply(0x111071, Wire(68).U32(0, 64));
    EXPECT_FAILS(ZAFO_DVR_GetMobileDevStatus(user, 1, &mobile), ZAFO_ERR_VERSION_MISMATCH);
}

// Every field of the replies, at the caller's offsets, written out from the device's layout.
TEST_F(DirectCalls, RepliesLandAtTheCallersOffsets) {
    const Wire loopback = Wire(16).U8(15, 1);
    ZAFO_DVR_UPNP_NAT_STATE upnp{};
    device.Reply(0x11610D, Wire(1112)
                               .Words(76, {0x01020304, 0x05060708, 9})
                               .Put(88, Hex("0100000a"))
                               .Put(92, loopback)
                               .Put(112, Hex("0200000a")));
    ASSERT_OK(ZAFO_DVR_GetUpnpNatState(user, &upnp));
    EXPECT_EQ(WireOf(upnp.struMapping[1]), Wire(316)
                                               .LittleU32(0, 0x01020304)
                                               .LittleU16(4, 0x0506)
                                               .LittleU16(6, 0x0708)
                                               .LittleU32(8, 9)
                                               .Text(12, "10.0.0.1")
                                               .Text(28, "::1")
                                               .Text(156, "10.0.0.2")
                                               .Text(172, "::"));

    ZAFO_DVR_MOBILE_DEV_STATUS mobile;
    device.Reply(0x111071, Wire(68).U32(0, 68).Fill(4, 64, 7));
    ASSERT_OK(ZAFO_DVR_GetMobileDevStatus(user, 1, &mobile));
    EXPECT_EQ(WireOf(mobile), Wire(68, 7).LittleU32(0, 68));

    const ZAFO_DVR_RECORD_SPAN_COND cond{68};
    ZAFO_DVR_RECORD_SPAN span;
    std::memset(&span, 9, sizeof span);
    device.Reply(0x116107, Wire(88).Words(0, {88, 2023, 12, 31, 23, 59, 58, 2024}).Text(52, "abcd"));
    ASSERT_OK(ZAFO_DVR_InquiryRecordTimeSpan(user, 2, &cond, &span));
    EXPECT_EQ(WireOf(span).Slice(0, 56), Wire(56)
                                             .LittleU32(0, 88)
                                             .LittleU32(4, 2023)
                                             .LittleU32(8, 12)
                                             .LittleU32(12, 31)
                                             .LittleU32(16, 23)
                                             .LittleU32(20, 59)
                                             .LittleU32(24, 58)
                                             .LittleU32(28, 2024)
                                             .Text(52, "abcd"));

    const auto disks = std::make_unique<ZAFO_DVR_DISK_LIST>();
    device.Reply(0x1110E5, Wire(56).Words(0, {1, 5}).Fill(8, 32, 7).U32(40, 6).Fill(44, 12, 8));
    ASSERT_OK(ZAFO_DVR_GetDiskList(user, disks.get()));
    EXPECT_EQ(
        WireOf(*disks).Slice(0, 60),
        Wire(60, 7).LittleU32(0, 13320).LittleU32(4, 1).LittleU32(8, 5).LittleU32(44, 6).Fill(48, 12, 0));

    ZAFO_DVR_IPC_PROTOCOL_LIST protocols;
    device.Reply(0x1110C0,
                 Wire(1016).U32(0, 1016).U32(984, 49).Text(988, "last").U32(1004, 50).Text(1008, "12345678"));
    ASSERT_OK(ZAFO_DVR_GetIPCProtoList(user, &protocols));
    EXPECT_EQ(WireOf(protocols).Slice(988, 28),
              Wire(28).LittleU32(0, 49).Text(4, "last").Text(20, "12345678"));
}

TEST_F(DirectCalls, DiscoveryEntriesCarryTheirFields) {
    const auto found = std::make_unique<ZAFO_DVR_FENDO_INFO_LIST>();
    const Wire entry = DiscoveryEntry();
    device.Reply(0x1110E6, Words({1}) + entry);
    ASSERT_OK(ZAFO_DVR_GetFendoInfoList(user, found.get()));
    EXPECT_EQ(WireOf(found->struEntry[0]), DiscoveryEntryRead());
    EXPECT_EQ(found->dwSize, 244748u);
    EXPECT_EQ(found->dwCount, 1u);

    const ZAFO_DVR_FENDO_UPDATE_HEAD head{"0123456789ab"};
    device.Reply(0x1110E7);
    ASSERT_OK(ZAFO_DVR_UpdateFendoInfo(user, &head, &found->struEntry[0]));
    EXPECT_EQ(device.LastRequest(0x1110E7).body.Slice(104), entry.Slice(0, 198) + Wire(58));
}

TEST_F(DirectCalls, ScaleFollowsTheDevicesGeneration) {
    ZAFO_DVR_SCALE_CFG scale;
    device.Reply(0x110180, Words({20, 1, 2, 0}));
    EXPECT_FAILS(ZAFO_DVR_GetScaleCFG_V30(user, &scale), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(WireOf(scale), Wire(20).LittleU32(0, 20));
    device.Reply(0x110180, Words({20, 1, 2, 3, 4}));
    ASSERT_OK(ZAFO_DVR_GetScaleCFG_V30(user, &scale));
    EXPECT_EQ(WireOf(scale), Wire(20).LittleU32(0, 20).LittleU32(4, 1).LittleU32(8, 2));

    uint32_t oldScale = 0;
    device.Reply(0x20A04, Words({7}));
    ASSERT_OK(ZAFO_DVR_GetScaleCFG(user, &oldScale));
    EXPECT_EQ(oldScale, 7u);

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
    // The count tells how far the list goes: the entries behind it are the caller's.
    std::memset(disks.get(), 0xFF, sizeof *disks);
    device.Reply(0x1110E5, Wire(108).U32(0, 2).U32(56 + 36, 7));
    ASSERT_OK(ZAFO_DVR_GetDiskList(user, disks.get()));
    EXPECT_EQ(disks->struEntry[1].dwField36, 7u);
    EXPECT_EQ(WireOf(disks->struEntry[2]), Wire(52, 0xFF));

    const auto found = std::make_unique<ZAFO_DVR_FENDO_INFO_LIST>();
    std::memset(found.get(), 0xFF, sizeof *found);
    device.Reply(0x1110E6, Wire(65540).U32(0, 256).Put(4 + 255 * 256 + 172, Hex("0100000a")));
    ASSERT_OK(ZAFO_DVR_GetFendoInfoList(user, found.get()));
    EXPECT_STREQ(found->struEntry[255].struAddress652.sIPv4, "10.0.0.1");
    EXPECT_EQ(WireOf(found->byReserved8), Wire(4, 0xFF));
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
