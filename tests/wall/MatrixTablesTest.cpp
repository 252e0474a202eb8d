// Plans, code splitters, united matrices, gateways and the range queries of a large matrix.
#include <quorvex/matrix_plans.h>
#include <quorvex/matrix_systems.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using MatrixTables = DeviceTest;

void SetText(char (&field)[16], std::string_view text) {
    text.copy(field, sizeof field - 1);
}

TEST_F(MatrixTables, AddressTextsTravelLastPartFirst) {
    const struct {
        const char* text;
        uint32_t wire;
    } cases[] = {
        {"192.168.1.64", 0x4001A8C0},    {"10.0.0.256", 0}, {"10.0.0", 0}, {"10.0.-1.2", 0}, {"", 0},
        {"255.255.255.255", 0xFFFFFFFF},
    };
    for (const auto& [text, wire] : cases) {
        SCOPED_TRACE(text);
        ZAFO_DVR_MATRIX_CODE_SPLITTER splitter{.wPort = 8000};
        SetText(splitter.struAddress.sIPv4, text);
        splitter.byField150[69] = 0x69;
        device.Reply(0x40556);
        ASSERT_OK(ZAFO_DVR_MatrixSetCodeSplitter(user, 0x103, &splitter));
        EXPECT_EQ(device.LastRequest(0x40556).body,
                  Hex("03000000") + Wire(100).U32(0, 100).U32(4, wire).U16(28, 8000).U8(99, 0x69));
    }

    // A text that fills its field ends there, whatever follows it.
    ZAFO_DVR_MATRIX_CODE_SPLITTER full{};
    std::memcpy(full.struAddress.sIPv4, "1.2.3.0000000000", 16);
    std::memcpy(full.struAddress.sIPv6, "7", 2);
    device.Reply(0x40556);
    ASSERT_OK(ZAFO_DVR_MatrixSetCodeSplitter(user, 1, &full));
    EXPECT_EQ(device.LastRequest(0x40556).body.U32At(8), 0x00030201u);

    device.Reply(0x40561, Wire(100).U32(0, 100).U32(4, 0x4001A8C0).U8(8, 0xEE).U16(28, 80).U8(30, 0x30));
    ZAFO_DVR_MATRIX_CODE_SPLITTER read;
    ASSERT_OK(ZAFO_DVR_GetCodeSplitterAssociate(user, 1, 2, &read));
    EXPECT_EQ(device.LastRequest(0x40561).body, Words({1, 2}));
    EXPECT_EQ(read.dwSize, sizeof read);
    EXPECT_STREQ(read.struAddress.sIPv4, "192.168.1.64");
    EXPECT_EQ(read.struAddress.sIPv6[0], 0);
    EXPECT_EQ(read.wPort, 80);
    EXPECT_EQ(read.byField150[0], 0x30);
    device.Reply(0x40560);
    ASSERT_OK(ZAFO_DVR_SetCodeSplitterAssociate(user, 3, 4, &read));
    EXPECT_EQ(device.LastRequest(0x40560).body,
              Words({3, 4}) + Wire(100).U32(0, 100).U32(4, 0x4001A8C0).U16(28, 80).U8(30, 0x30));

    device.Reply(0x40557, Wire(100).U32(0, 99));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetCodeSplitter(user, 1, &read), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(WireOf(read), Wire(sizeof read));
}

TEST_F(MatrixTables, ALoopPlanListsItsSourcesAtTheirPlaces) {
    const size_t last = 8 + 252 * 63;
    const Wire wire = Wire(16152)
                          .U32(0, 16152)
                          .U32(4, 0x04)
                          .U32(last, 0x01020304)
                          .U8(last + 4, 0x44)
                          .U8(last + 7, 0x47)
                          .U32(last + 8, 0x04030201)
                          .U16(last + 32, 8000)
                          .U8(last + 34, 0x34)
                          .U8(last + 103, 0x67)
                          .U32(last + 104, 0x08070605)
                          .U16(last + 128, 9000)
                          .U8(last + 132, 0x84)
                          .U8(last + 139, 0x8B)
                          .U8(last + 204, 'a')
                          .U8(last + 236, 'b')
                          .U8(16151, 0x51);
    device.Reply(0x40555, wire);
    const auto plan = std::make_unique<ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY>();
    ASSERT_OK(ZAFO_DVR_MatrixGetLoopPlanArray(user, 2, plan.get()));
    EXPECT_EQ(device.LastRequest(0x40555).body, Hex("02000000"));
    EXPECT_EQ(plan->dwSize, sizeof *plan);
    EXPECT_EQ(plan->dwField4, 4u);
    const ZAFO_DVR_MATRIX_LOOP_SOURCE& entry = plan->struSources[63];
    EXPECT_EQ(entry.dwField0, 0x01020304u);
    EXPECT_EQ(entry.struSource.byFirstAddressByte, 0x44);
    EXPECT_EQ(entry.struSource.byFirstSelectors[2], 0x47);
    EXPECT_STREQ(entry.struSource.struFirstAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(entry.struSource.wFirstPort, 8000);
    EXPECT_EQ(entry.struSource.byFirstTransport, 0x34);
    EXPECT_EQ(entry.struSource.byFirstArea[68], 0x67);
    EXPECT_STREQ(entry.struSource.struAddress.sIPv4, "5.6.7.8");
    EXPECT_EQ(entry.struSource.wPort, 9000);
    EXPECT_EQ(entry.struSource.bySelectors[2], 0x84);
    EXPECT_EQ(entry.struSource.bySelectors[3], 0);
    EXPECT_EQ(entry.struSource.byField374[1], 0x8B);
    EXPECT_EQ(entry.struSource.sFirstText[0], 'a');
    EXPECT_EQ(entry.struSource.sSecondText[0], 'b');
    EXPECT_EQ(plan->byField31496[15], 0x51);

    device.Reply(0x40554);
    ASSERT_OK(ZAFO_DVR_MatrixSetLoopPlanArray(user, 2, plan.get()));
    EXPECT_EQ(device.LastRequest(0x40554).body, Hex("02000000") + wire);
}

TEST_F(MatrixTables, APlanDecodeKeepsItsSlotsWhole) {
    const size_t slot = 8 + 264 * 27;
    const Wire wire = Wire(7404)
                          .U32(0, 7404)
                          .U8(4, 4)
                          .U8(slot, 1)
                          .U8(slot + 7, 7)
                          .U32(slot + 8, 0x0A0B0C0D)
                          .U32(slot + 16, 0x04030201)
                          .U8(slot + 111, 0x6F)
                          .U8(slot + 263, 0x63)
                          .U8(7403, 3);
    device.Reply(0x4055B);
    device.Reply(0x4055C, wire);
    const auto plan = std::make_unique<ZAFO_DVR_MATRIX_PLAN_DECODE>();
    ASSERT_OK(ZAFO_DVR_MatrixGetPlanDecode(user, 1, plan.get()));
    const ZAFO_DVR_MATRIX_PLAN_SOURCE& last = plan->struSlots[27];
    EXPECT_EQ(plan->dwSize, sizeof *plan);
    EXPECT_EQ(last.byField0[7], 7);
    EXPECT_EQ(last.struEntry.dwField0, 0x0A0B0C0Du);
    EXPECT_STREQ(last.struEntry.struSource.struFirstAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(last.struEntry.struSource.byFirstArea[68], 0x6F);
    EXPECT_EQ(last.byField500[3], 0x63);
    ASSERT_OK(ZAFO_DVR_MatrixSetPlanDecode(user, 1, plan.get()));
    EXPECT_EQ(device.LastRequest(0x4055B).body, Hex("01000000") + wire);

    device.Reply(0x4055C, Wire(wire).U32(0, 7400));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetPlanDecode(user, 1, plan.get()), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(plan->dwSize, 0u);
}

TEST_F(MatrixTables, UnitedMatricesAndGatewaysTravelWhole) {
    const size_t last = 4 + 332 * 7;
    const Wire united = Wire(2692)
                            .U32(0, 2692)
                            .U8(last + 11, 0x0B)
                            .U32(last + 12, 0x04030201)
                            .U16(last + 36, 554)
                            .U8(last + 43, 0x2B)
                            .U32(last + 68, 0x0C0B0A09)
                            .U8(last + 331, 0x4B)
                            .U8(2691, 0x91);
    device.Reply(0x111200, united);
    const auto matrices = std::make_unique<ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO>();
    ASSERT_OK(ZAFO_DVR_MatrixGetUnitedMatrixInfo(user, matrices.get()));
    const ZAFO_DVR_UNITED_MATRIX_ENTRY& entry = matrices->struMatrices[7];
    EXPECT_EQ(matrices->dwSize, sizeof *matrices);
    EXPECT_EQ(entry.byField0[11], 0x0B);
    EXPECT_STREQ(entry.struAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(entry.wPort, 554);
    EXPECT_EQ(entry.byField158[5], 0x2B);
    EXPECT_STREQ(entry.struThirdAddress.sIPv4, "9.10.11.12");
    EXPECT_EQ(entry.byField676[15], 0x4B);
    device.Reply(0x111201);
    ASSERT_OK(ZAFO_DVR_MatrixSetUnitedMatrixInfo(user, matrices.get()));
    EXPECT_EQ(device.LastRequest(0x111201).body, united + Wire(24972 - 2692));

    const Wire gateways = Wire(40996)
                              .U32(0, 40996)
                              .U16(4 + 40 * 1023, 0x0102)
                              .U16(6 + 40 * 1023, 0x0304)
                              .U8(8 + 40 * 1023, 0x08)
                              .U8(40995, 0x95);
    device.Reply(0x111202, gateways);
    const auto table = std::make_unique<ZAFO_DVR_MATRIX_GATEWAY_INFO>();
    ASSERT_OK(ZAFO_DVR_MatrixGetGatewayInfo(user, table.get()));
    EXPECT_EQ(table->struGateways[1023].wField0, 0x0102);
    EXPECT_EQ(table->struGateways[1023].wField2, 0x0304);
    EXPECT_EQ(table->struGateways[1023].byField4[0], 0x08);
    EXPECT_EQ(table->byField40964[31], 0x95);
    device.Reply(0x111203);
    ASSERT_OK(ZAFO_DVR_MatrixSetGatewayInfo(user, table.get()));
    EXPECT_EQ(device.LastRequest(0x111203).body, gateways);
    device.Reply(0x111202, Wire(gateways).U32(0, 40995));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetGatewayInfo(user, table.get()), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(MatrixTables, MembersOfAUnitedMatrixAreTwelvePlusOne) {
    const auto element = [](uint8_t mark) {
        return Wire(44).U8(0, mark).U8(7, 7).U32(8, 0x0801).U32(12, 0x04030201).U16(36, 0x2425).U8(43, mark);
    };
    Wire wire =
        Wire(608).U32(0, 608).Put(4, element(1)).Put(48 + 44 * 3, element(2)).Put(224 + 44 * 7, element(3));
    wire.U8(607, 0x67);
    device.Reply(0x11120A, wire);
    const auto members = std::make_unique<ZAFO_DVR_UNITED_MATRIX_MEMBERS>();
    ASSERT_OK(ZAFO_DVR_GetUnitedMatrixInfo(user, members.get()));
    EXPECT_EQ(members->dwSize, 2168u);
    for (const auto* member : {&members->struField4, &members->struField168[3], &members->struField824[7]}) {
        EXPECT_EQ(member->byField0[7], 7);
        EXPECT_EQ(member->dwField8, 0x0801u);
        EXPECT_STREQ(member->struAddress.sIPv4, "1.2.3.4");
        EXPECT_EQ(member->wField156, 0x2425);
    }
    EXPECT_EQ(members->struField4.byField158[5], 1);
    EXPECT_EQ(members->struField824[7].byField158[5], 3);
    EXPECT_EQ(members->struField824[6].byField0[0], 0);
    EXPECT_EQ(members->byField2136[31], 0x67);
    device.Reply(0x11120A, Wire(wire).U32(0, 607));
    EXPECT_FAILS(ZAFO_DVR_GetUnitedMatrixInfo(user, members.get()), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(MatrixTables, TheEncodeJointHasItsAddressFirstPartFirst) {
    device.Reply(0x111241, Wire(56).U32(0, 56).U8(4, 4).U8(5, 5).U32(8, 0x01020304).U16(32, 1).U16(34, 2));
    ZAFO_DVR_ENCODE_JOINT joint;
    ASSERT_OK(ZAFO_DVR_MatrixGetEncodeJoint(user, 9, &joint));
    EXPECT_EQ(device.LastRequest(0x111241).body, Words({9}));
    EXPECT_EQ(joint.dwSize, sizeof joint);
    EXPECT_STREQ(joint.struAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(joint.wFirstPort, 1);
    EXPECT_EQ(joint.wSecondPort, 2);
    device.Reply(0x111241, Wire(56).U32(0, 55));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetEncodeJoint(user, 9, &joint), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(MatrixTables, ThePlainSubSystemSetLeavesOutTheFirstTwoBytes) {
    const Wire entry = Wire(312).U8(0, 1).U8(1, 2).U8(2, 3).U32(64, 0x04030201).U8(311, 0x77);
    const Wire wire = Wire(24972).U32(0, 24972).Put(4 + 312 * 79, entry).U8(24971, 0x71);
    device.Reply(0x40550, wire);
    const auto table = std::make_unique<ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO>();
    ASSERT_OK(ZAFO_DVR_MatrixGetSubSystemInfo(user, table.get()));
    EXPECT_EQ(table->struSubSystems[79].byField0[0], 1);
    EXPECT_STREQ(table->struSubSystems[79].struThirdAddress.sIPv4, "1.2.3.4");
    device.Reply(0x40551);
    ASSERT_OK(ZAFO_DVR_MatrixSetSubSystemInfo(user, table.get()));
    EXPECT_EQ(device.LastRequest(0x40551).body, Wire(wire).U8(4 + 312 * 79, 0).U8(5 + 312 * 79, 0));
    EXPECT_EQ(table->struSubSystems[79].byField0[0], 1);  // the caller's record is left as it was

    device.Reply(0x4055E, Wire(3532).U32(0, 3532).U8(4, 1).U8(3531, 0x31));
    ZAFO_DVR_MATRIX_SUB_DEC_JOIN join;
    ASSERT_OK(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo(user, &join));
    EXPECT_EQ(join.dwSize, sizeof join);
    EXPECT_EQ(join.struEntries[0].byField0[0], 1);
    EXPECT_EQ(join.byField3524[7], 0x31);
}

TEST_F(MatrixTables, RangeQueriesCountEntriesBehindAHeader) {
    const Wire camera = Wire(292).U32(0, 1).U32(4, 2).U8(39, 0x27).U32(40, 252).U32(48, 0x04030201);
    const auto cameras = std::make_unique<ZAFO_DVR_CAMERA_LIST_ITEM[]>(3);
    ZAFO_DVR_MATRIX_LIST list{.pItems = cameras.get(), .dwItemsSize = 3 * 532};
    device.Reply(0x1111E4, Wire(20).U32(16, 3) + camera + camera + camera);
    ASSERT_OK(ZAFO_DVR_GetCameraListInfo(user, 5, 6, &list));
    EXPECT_EQ(device.LastRequest(0x1111E4).body, Words({5, 6}));
    EXPECT_EQ(list.dwSize, sizeof list);
    EXPECT_EQ(list.dwCount, 3u);
    EXPECT_EQ(cameras[2].dwField4, 2u);
    EXPECT_EQ(cameras[2].byField8[31], 0x27);
    EXPECT_STREQ(cameras[2].struDecode.struSource.struFirstAddress.sIPv4, "1.2.3.4");
    list.dwItemsSize = 1595;
    EXPECT_FAILS(ZAFO_DVR_GetCameraListInfo(user, 5, 6, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    device.Reply(0x1111E4, Wire(20).U32(16, 3) + camera + camera);
    list.dwItemsSize = 3 * 532;
    EXPECT_FAILS(ZAFO_DVR_GetCameraListInfo(user, 5, 6, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    list.pItems = nullptr;
    EXPECT_FAILS(ZAFO_DVR_GetCameraListInfo(user, 5, 6, &list), ZAFO_ERR_PARAMETER);

    ZAFO_DVR_MONITOR_LIST_ITEM monitor;
    list = {.pItems = &monitor, .dwItemsSize = sizeof monitor};
    device.Reply(0x1111E6,
                 Wire(20).U32(16, 1) + Wire(124).U32(4, 4).U32(40, 0x4001A8C0).U16(64, 8000).U8(123, 9));
    ASSERT_OK(ZAFO_DVR_GetMonitorListInfo(user, 1, 2, &list));
    EXPECT_EQ(monitor.dwField4, 4u);
    EXPECT_STREQ(monitor.struAddress.sIPv4, "192.168.1.64");
    EXPECT_EQ(monitor.wPort, 8000);
    EXPECT_EQ(monitor.byField186[57], 9);

    const Wire trunks = Wire(20).U32(16, 2) + Wire(300).U32(0, 7) + Wire(300).U8(299, 1);
    ZAFO_DVR_TRUNK_LIST_ITEM items[2];
    list = {.pItems = items, .dwItemsSize = sizeof items};
    uint32_t length = 0;
    device.Reply(0x11190C, trunks);
    ASSERT_OK(ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &list, &length));
    EXPECT_EQ(length, trunks.size());
    EXPECT_EQ(items[0].dwField0, 7u);
    EXPECT_EQ(items[1].byField8[291], 1);
    list = {};
    length = 0;
    ASSERT_OK(ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &list, &length));
    EXPECT_EQ(length, trunks.size());
    EXPECT_EQ(list.dwCount, 0u);
    EXPECT_FAILS(ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &list, nullptr), ZAFO_ERR_PARAMETER);
    list = {.pItems = items};
    EXPECT_FAILS(ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &list, &length), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
