#include <quorvex/quorvex.h>

#include <cstring>

#include "longcfg/LongJobTest.h"

namespace quorvex::test {
namespace {

using InquestTest = ServiceTest;
using RaidTest = ServiceTest;

constexpr ZAFO_DVR_INQUEST_ROOM kRoom{2, {9}};
const Wire kRoomOnWire = Wire(24).U8(0, 2);

TEST_F(InquestTest, TheVersionPicksTheForm) {
    auto pip = WithSize<ZAFO_DVR_INQUEST_PIP_STATUS_V40>();
    pip.struEntry[1].wField6 = 7;
    const Wire reduced = Wire(28).U16(18, 7);
    const struct {
        uint32_t version, setPip;
        Wire pip;
        uint32_t start;
        Wire value;
    } cases[] = {
        {0x0300209B, 0x30d0f, reduced, 0x30d03, Wire().LittleU32(0, 1)},
        {0x0300209C, 0x30d24, kRoomOnWire + reduced, 0x30d29, kRoomOnWire + Words({1})},
        {0x04012E05, 0x30d2e, kRoomOnWire + Wire(744).U16(90, 7), 0x30d29, kRoomOnWire + Words({1})},
    };
    for (const auto& c : cases) {
        Login({.version = c.version});
        device.Reply(c.setPip, Wire());
        device.Reply(c.start, Wire());
        EXPECT_OK(ZAFO_DVR_InquestSetPIPStatus_V40(user, &kRoom, &pip));
        EXPECT_EQ(device.LastRequest(c.setPip).body, c.pip);
        EXPECT_OK(ZAFO_DVR_InquestStartCDW_V30(user, &kRoom, 1));
        EXPECT_EQ(device.LastRequest(c.start).body, c.value);
        EXPECT_FAILS(ZAFO_DVR_InquestStartCDW_V30(user, nullptr, 1), 17);
    }
    device.Reply(0x30d2d, Wire(744));
    EXPECT_FAILS(ZAFO_DVR_InquestGetPIPStatus_V40(user, &kRoom, &pip), 6);
    Login({.version = 0x0300209C});
    device.Reply(0x30d23, reduced);
    EXPECT_OK(ZAFO_DVR_InquestGetPIPStatus_V40(user, &kRoom, &pip));
    EXPECT_EQ(WireOf(pip), Wire(744).U8(7, 3).LittleU16(90, 7));
    EXPECT_FAILS(ZAFO_DVR_InquestSetPIPStatus_V40(user, &kRoom, &pip), 17);
}

TEST_F(InquestTest, AnOldRecorderIsKnownByItsDiscWriter) {
    ZAFO_DVR_INQUEST_DEVICE_VERSION version{{9}};
    EXPECT_OK(ZAFO_DVR_InquestGetDeviceVersion(user, &version));
    EXPECT_EQ(WireOf(version), Wire(64));
    device.Reply(0x20c00, Wire(368));
    EXPECT_OK(ZAFO_DVR_InquestGetDeviceVersion(user, &version));
    EXPECT_EQ(WireOf(version), Wire(64).Fill(0, 2, 1));
    device.Reply(0x30d28, Wire(64, 5));
    EXPECT_OK(ZAFO_DVR_InquestGetDeviceVersion(user, &version));
    EXPECT_EQ(WireOf(version), Wire(64).Fill(0, 4, 5));
}

TEST_F(InquestTest, AnUploadArrivesInPiecesAndEndsAsTheDeviceSays) {
    Login({.version = 0x0300209C});
    const Wire file = Pattern(36864);
    const std::string path = folder.Write("clip", file);
    device.Hold(0x30d20);
    for (const auto& [report, state] : {std::pair{1, 1}, {23, 3}, {505, 10}, {0, 4}}) {
        const int32_t handle = Valid(ZAFO_DVR_InquestUploadFile_V30(user, &kRoom, path.c_str()));
        auto& link = device.WaitForLink(0x30d20);
        EXPECT_EQ(link.FirstRequest().body, kRoomOnWire + Wire(40).Text(0, "clip").U32(36, 36864));
        link.Send(Report({24}));
        EXPECT_EQ(link.Read(36872), Words({36860}) + file.Slice(0, 36860) + Words({4}) + file.Slice(36860));
        uint32_t percent = 0;
        EXPECT_BECOMES(ZAFO_DVR_GetUploadState(handle, &percent), 1);
        EXPECT_EQ(ZAFO_DVR_InquestGetUploadState(handle, &percent), 2);
        if (report) link.Send(Report({report}));
        link.FinishSending();
        EXPECT_BECOMES(ZAFO_DVR_InquestGetUploadState(handle, &percent), state);
        EXPECT_EQ(percent, 100u);
        EXPECT_OK(ZAFO_DVR_InquestUploadClose(handle));
    }
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestUploadFile(user, std::string(33, 'a').c_str()), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestUploadFile(user, FileOf({}).c_str()), 39);

    const auto cond = WithSize<ZAFO_DVR_TRANSFER_COND>();
    EXPECT_NO_HANDLE(ZAFO_DVR_UploadFile(user, 1, &cond, 40, path.c_str()), 17);
    device.Hold(0x113014);
    EXPECT_OK(ZAFO_DVR_UploadClose(Valid(ZAFO_DVR_UploadFile(user, 1, &cond, 44, path.c_str()))));
    EXPECT_EQ(device.LastRequest(0x113014).body, Wire(84).U32(0, 44).Text(44, "clip").U32(80, 36864));
}

TEST_F(RaidTest, AListMustFitItsLengthAndItsRecord) {
    const auto list = std::make_unique<ZAFO_DVR_VIRTUAL_DISK_LIST>();
    for (const Wire& reply :
         {Wire(2), Words({2}) + Wire(144), Words({129}) + Wire(129 * 144), Words({0x10000000})}) {
        device.Reply(0x111114, reply);
        EXPECT_FAILS(ZAFO_DVR_GetVDList(user, list.get()), 6);
        EXPECT_EQ(list->dwSize, 0u);
    }
    device.Reply(0x111114, Words({2}) + Wire(144) + Wire(144).U32(68, 0x0a000009).Text(92, "disk"));
    EXPECT_OK(ZAFO_DVR_GetVDList(user, list.get()));
    EXPECT_EQ(list->dwCount, 2u);
    EXPECT_STREQ(list->struEntry[1].struAddress.sIPv4, "10.0.0.9");
    EXPECT_STREQ(list->struEntry[1].sField212, "disk");

    ZAFO_DVR_ARRAY_SPACE_LIST space;
    std::memset(&space, 0xee, sizeof space);
    device.Reply(0x111116, Wire(20).U8(0, 1).U32(12, 5));
    EXPECT_OK(ZAFO_DVR_GetArraySpaceAlloc(user, 3, &space));
    EXPECT_EQ(WireOf(space), Wire(2052, 0xee).U8(0, 1).Fill(4, 3, 0).LittleU32(12, 5).U32(16, 0));
}

TEST_F(RaidTest, RequestsTakeTheFormThatTheDeviceKnows) {
    const ZAFO_DVR_ARRAY_PARAM array{};
    ZAFO_DVR_ARRAY_SIZE size{};
    device.Reply(0x111107, Words({1, 2}));
    EXPECT_OK(ZAFO_DVR_CalcArraySize(user, &array, &size));
    EXPECT_EQ(size.dwField0, 2u);

    ZAFO_DVR_VD_PARAM_EX disk{.byKind = 2};
    disk.uParam.struKind2.dwField4 = 6;
    disk.uParam.struKind2.sField172[0] = 'x';
    device.Reply(0x111111, Wire());
    device.Reply(0x11621c, Wire());
    Login({.version = 0x04012E04});
    EXPECT_OK(ZAFO_DVR_CreateVDEx(user, &disk));
    EXPECT_EQ(device.LastRequest(0x111111).body, Wire(44).U32(4, 6));
    Login({.version = 0x04012E05});
    EXPECT_OK(ZAFO_DVR_CreateVDEx(user, &disk));
    EXPECT_EQ(device.LastRequest(0x11621c).body, Wire(292).U8(0, 2).U32(8, 6).Text(56, "x"));
    disk.byKind = 3;
    EXPECT_FAILS(ZAFO_DVR_CreateVDEx(user, &disk), 17);
}

}  // namespace
}  // namespace quorvex::test
