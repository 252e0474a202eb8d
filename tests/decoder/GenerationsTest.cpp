// The newer decoder and matrix calls on devices of each age.
#include <quorvex/decoder_display.h>
#include <quorvex/decoder_status.h>
#include <quorvex/matrix_systems.h>

#include <memory>
#include <tuple>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kOldest = 0x0300209C;
constexpr uint32_t kV40 = 0x040028C1;
constexpr uint32_t kBetween = 0x040028C2;
constexpr uint32_t kV41 = 0x04012E05;
constexpr uint32_t kWord1024x768 = (1024U << 16) + (768U << 7) + 60;

using Generations = DeviceTest;

// Code 3 (1024 x 768), two entries, mode 0, and a byte in each stretch, on each older wire form.
const Wire kPlainDisplay = Wire(48)
                               .U32(0, 48)
                               .U8(4, 4)
                               .U8(5, 5)
                               .U8(6, 3)
                               .U8(7, 7)
                               .U32(8, 2)
                               .U8(12, 0x16)
                               .U8(28, 0x52)
                               .U8(29, 0x53)
                               .U8(30, 0x56)
                               .U8(46, 0x54);
const Wire kV40Display = Wire(212)
                             .U32(0, 212)
                             .U8(4, 4)
                             .U8(5, 5)
                             .U8(6, 3)
                             .U8(7, 7)
                             .U32(8, 2)
                             .U8(12, 0x16)
                             .U8(28, 0x52)
                             .U8(29, 0x53)
                             .U8(30, 0x54)
                             .U8(32, 0x56)
                             .U8(48, 0x92);
const Wire kV41Display = Wire(296)
                             .U32(0, 296)
                             .U8(4, 4)
                             .U8(5, 5)
                             .U8(7, 7)
                             .U32(8, kWord1024x768)
                             .U32(12, 2)
                             .U8(16, 0x16)
                             .U8(52, 0x52)
                             .U8(53, 0x53)
                             .U8(54, 0x54)
                             .U8(56, 0x56)
                             .U8(92, 0x92)
                             .U8(93, 0x92);

// A pair of display commands and the form that they carry.
struct DisplayRoad {
    uint32_t get, set;
    const Wire& wire;
};
const DisplayRoad kPlainRoad{0x4053B, 0x4053C, kPlainDisplay};
const DisplayRoad kV40Road{0x111324, 0x111325, kV40Display};
const DisplayRoad kV41Road{0x111904, 0x111905, kV41Display};

TEST_F(Generations, DisplaysTakeTheFormOfTheDevicesAge) {
    const struct {
        uint32_t version;
        const DisplayRoad& ofV40;
        const DisplayRoad& ofV41;
    } cases[] = {
        {kOldest, kPlainRoad, kPlainRoad},
        {kV40, kV40Road, kV40Road},
        {kBetween, kV40Road, kPlainRoad},  // the newest calls give the middle form to one version only
        {kV41, kV40Road, kV41Road},
    };
    for (const auto& [version, ofV40, ofV41] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << version);
        Login({.version = version});
        device.Reply(ofV40.get, ofV40.wire);
        ZAFO_DVR_MATRIX_DISPLAY_CFG_V40 older;
        ASSERT_OK(ZAFO_DVR_MatrixGetDisplayCfg_V40(user, 1, &older));
        EXPECT_EQ(device.LastRequest(ofV40.get).body, Hex("01000000"));
        EXPECT_EQ(older.dwSize, sizeof older);
        EXPECT_EQ(older.byResolutionCode, 3);
        EXPECT_EQ(older.dwCount, 2u);
        EXPECT_EQ(older.byField30, 0x54);  // the plain form keeps it behind the mode
        EXPECT_EQ(older.byModeSettings[0], 0x56);
        EXPECT_EQ(older.byEntryValue, &ofV40 == &kPlainRoad ? 0 : 0x92);

        device.Reply(ofV41.get, ofV41.wire);
        ZAFO_DVR_MATRIX_DISPLAY_CFG_V41 newer{.byOutputClass = 9};
        ASSERT_OK(ZAFO_DVR_MatrixGetDisplayCfg_V41(user, 1, &newer));
        Wire expected =
            Wire(kV41Display).LittleU32(0, 296).LittleU32(8, kWord1024x768).LittleU32(12, 2).U8(6, 9);
        if (&ofV41 == &kPlainRoad) expected.U8(92, 0).U8(93, 0);
        EXPECT_EQ(WireOf(newer), expected);

        device.Reply(ofV41.set);
        ASSERT_OK(ZAFO_DVR_MatrixSetDisplayCfg_V41(user, 1, &newer));
        EXPECT_EQ(device.LastRequest(ofV41.set).body, Hex("01000000") + ofV41.wire);
    }
}

TEST_F(Generations, AnOlderDisplayCodeIsChosenByTheOutputsKind) {
    Login({.version = kOldest});
    ZAFO_DVR_MATRIX_DISPLAY_CFG_V41 display{.dwSize = 296, .dwResolution = kWord1024x768, .byMode = 2};
    const struct {
        int32_t output;
        uint8_t code;
    } cases[] = {{1, 3}, {8, 3}, {12, 0}, {25, 10}, {29, 22}, {40, 22}, {0, 0}};
    for (const auto& [output, code] : cases) {
        SCOPED_TRACE(output);
        device.Reply(0x4053C);
        ASSERT_OK(ZAFO_DVR_MatrixSetDisplayCfg_V41(user, output, &display));
        EXPECT_EQ(device.LastRequest(0x4053C).body,
                  Wire(4).U8(0, output) + Wire(48).U32(0, 48).U8(6, code).U8(47, 2));
    }
    // A device of type 201 names the kind itself.
    Login({.version = kOldest, .type = 201});
    display.byOutputClass = 2;
    device.Reply(0x4053C);
    ASSERT_OK(ZAFO_DVR_MatrixSetDisplayCfg_V41(user, 1, &display));
    EXPECT_EQ(device.LastRequest(0x4053C).body, Hex("01000000") + Wire(48).U32(0, 48).U8(6, 10).U8(47, 2));
}

TEST_F(Generations, SubSystemsOfAnOlderDeviceGoThroughThePlainTable) {
    const Wire plainEntry = Wire(312)
                                .U8(0, 1)
                                .U8(2, 3)
                                .U32(8, 0x04030201)
                                .U16(32, 8000)
                                .U8(34, 0x34)
                                .U8(39, 0x39)
                                .U32(40, 0x08070605)
                                .U8(88, 0x88)
                                .U8(311, 0x77);
    const Wire plain = Wire(24972).U32(0, 24972).Put(4, plainEntry).U8(24964, 0x64);
    Login({.version = kV40 - 1});
    device.Reply(0x40550, plain);
    const auto table = std::make_unique<ZAFO_DVR_SUBSYSTEM_TABLE_V40>();
    ASSERT_OK(ZAFO_DVR_MatrixGetSubSystemInfo_V40(user, table.get()));
    const ZAFO_DVR_SUBSYSTEM_INFO_V40& board = table->struSubSystems[0];
    EXPECT_EQ(table->dwSize, sizeof *table);
    EXPECT_EQ(board.byField0[2], 3);
    EXPECT_STREQ(board.struAddress.sIPv4, "1.2.3.4");
    EXPECT_STREQ(board.struSecondAddress.sIPv4, "5.6.7.8");
    EXPECT_EQ(board.wPort, 8000);
    EXPECT_EQ(board.byField442[0], 0x34);
    EXPECT_EQ(board.byField442[5], 0x39);
    EXPECT_EQ(board.byField448[0], 0x88);
    EXPECT_EQ(board.byField624[47], 0x77);
    EXPECT_EQ(table->byField87844[0], 0x64);
    EXPECT_STREQ(table->struSubSystems[1].struAddress.sIPv4, "0.0.0.0");

    // Back again, the first two bytes of each entry stay, but the table's tail doesn't.
    device.Reply(0x40551);
    ASSERT_OK(ZAFO_DVR_MatrixSetSubSystemInfo_V40(user, table.get()));
    EXPECT_EQ(device.LastRequest(0x40551).body, Wire(plain).U8(24964, 0));
    EXPECT_TRUE(device.Requests(0x111321).empty());

    device.Reply(0x40550, Wire(plain).U32(0, 24971));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetSubSystemInfo_V40(user, table.get()), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(Generations, SubSystemsOfANewerDeviceTravelInTheirOwnForm) {
    Login({.version = kV40});
    const Wire entry =
        Wire(372).U8(2, 3).U32(8, 0x04030201).U16(32, 8000).U8(312, 0).U8(313, 5).U8(335, 0x35);
    device.Reply(0x111320, Wire(44652).U32(0, 44652).Put(4, entry).U8(44651, 0x51));
    const auto table = std::make_unique<ZAFO_DVR_SUBSYSTEM_TABLE_V40>();
    ASSERT_OK(ZAFO_DVR_MatrixGetSubSystemInfo_V40(user, table.get()));
    const ZAFO_DVR_SUBSYSTEM_INFO_V40& board = table->struSubSystems[0];
    EXPECT_STREQ(board.struAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(board.wPort, 8000);
    EXPECT_EQ(board.byField672[0], 255);
    EXPECT_EQ(board.byField672[1], 5);
    EXPECT_EQ(board.byField676[19], 0x35);
    EXPECT_EQ(table->byField87844[7], 0x51);
    EXPECT_TRUE(device.Requests(0x40550).empty());

    device.Reply(0x111321);
    table->struSubSystems[0].byField672[0] = 0;
    ASSERT_OK(ZAFO_DVR_MatrixSetSubSystemInfo_V40(user, table.get()));
    const Wire sent = device.LastRequest(0x111321).body;
    ASSERT_EQ(sent.size(), 44652u);
    EXPECT_EQ(sent.Slice(4, 372), Wire(entry).U8(314, 255).U8(315, 255));  // as the caller sees them
    EXPECT_EQ(sent.U8At(44651), 0x51);
}

TEST_F(Generations, JoinInformationFallsBackAGenerationAtATime) {
    const Wire plain = Wire(3532).U32(0, 3532).U8(4 + 44 * 2, 6).U8(4 + 44 * 2 + 43, 0x43);
    const Wire v40 = Wire(12532).U32(0, 12532).U8(4 + 104 * 119, 1).U8(4 + 104 * 119 + 37, 77);
    const Wire v41 = Wire(85492).U32(0, 85492).U8(4 + 712 * 119 + 645, 88);
    const auto join = std::make_unique<ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41>();
    const auto middle = std::make_unique<ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40>();
    device.Reply(0x4055E, plain);
    device.Reply(0x111323, v40);
    device.Reply(0x11190B, v41);

    Login({.version = kV40 - 1});
    ASSERT_OK(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V40(user, middle.get()));
    EXPECT_EQ(middle->dwSize, sizeof *middle);
    EXPECT_EQ(middle->struEntries[2].bySubSystem, 2);
    EXPECT_EQ(middle->struEntries[2].byField40[3], 0x43);
    EXPECT_EQ(middle->struEntries[80].bySubSystem, 0);  // beyond the older table

    Login({.version = kV40});
    ASSERT_OK(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41(user, join.get()));
    EXPECT_EQ(device.Commands(), std::vector<uint32_t>{0x111323});
    EXPECT_EQ(join->dwSize, sizeof *join);
    EXPECT_EQ(join->struEntries[119].byField0[0], 1);
    EXPECT_EQ(join->struEntries[119].bySubSystem, 77);

    Login({.version = kV41});
    ASSERT_OK(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41(user, join.get()));
    EXPECT_EQ(device.Commands(), std::vector<uint32_t>{0x11190B});
    EXPECT_EQ(join->struEntries[119].bySubSystem, 88);
    EXPECT_EQ(join->struEntries[119].byField0[0], 0);

    device.Reply(0x11190B, Wire(v41).U32(0, 85491));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41(user, join.get()), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(Generations, ANewDeviceGivesItsStatusInTheNewerForm) {
    Login({.version = kV41});
    device.Reply(0x11000, Wire(1184).U32(0, 1184).U8(12, 2).U8(13, 1).U8(144, 1).U8(145, 9));
    const size_t third = 1668 + 108 * 2;
    device.Reply(0x111906, Wire(5316)
                               .U32(0, 5316)
                               .U8(4 + 8, 0xAA)
                               .U32(4 + 12, 0x01020304)
                               .U8(4 + 25, 0xBB)
                               .U8(third, 7)
                               .U8(third + 76, 0x76)
                               .U8(third + 77, 0x77)
                               .U8(5124, 1)
                               .U8(5315, 0x15));
    ZAFO_DVR_MATRIX_DEVICE_STATUS_V41 status;
    ASSERT_OK(ZAFO_DVR_MatrixGetDeviceStatus_V41(user, &status));
    EXPECT_EQ(device.Commands(), (std::vector<uint32_t>{0x11000, 0x111906}));
    EXPECT_EQ(device.LastRequest(0x11000).body, Words({0x260}));
    EXPECT_EQ(status.dwSize, sizeof status);
    EXPECT_EQ(WireOf(status.struChannels[0]), Wire(52).LittleU32(12, 0x01020304));
    EXPECT_EQ(WireOf(status.struOutputs[2]), Wire(108).U8(0, 7).U8(76, 0x76));
    EXPECT_EQ(status.struOutputs[3].byField1, ZAFO_OUTPUT_ABSENT);
    EXPECT_EQ(status.struOutputs[31].byField1, ZAFO_OUTPUT_ABSENT);
    EXPECT_EQ(status.byField5124[0], 1);
    EXPECT_EQ(status.byField5189[126], 0x15);

    device.Reply(0x111906, Wire(5316).U32(0, 5315));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetDeviceStatus_V41(user, &status), ZAFO_ERR_PARAMETER);
    device.Reply(0x11000, 13);
    EXPECT_FAILS(ZAFO_DVR_MatrixGetDeviceStatus_V41(user, &status), ZAFO_ERR_UNSUPPORTED);
}

TEST_F(Generations, AVideoPlatformCountsTheOutputsOfItsInterfaces) {
    Login({.version = kV41, .type = 201});
    device.Reply(0x11000, Wire(4032).U32(0, 4032).U8(10, 2).U8(10 + 660 * 5, 3));
    device.Reply(0x111906, Wire(5316).U32(0, 5316));
    ZAFO_DVR_MATRIX_DEVICE_STATUS_V41 status;
    ASSERT_OK(ZAFO_DVR_MatrixGetDeviceStatus_V41(user, &status));
    EXPECT_EQ(device.LastRequest(0x11000).body, Words({0x270}));
    for (size_t i = 0; i < 32; ++i)
        EXPECT_EQ(status.struOutputs[i].byField1, i < 5 ? 0 : ZAFO_OUTPUT_ABSENT) << i;
}

TEST_F(Generations, AnOlderStatusIsRegroupedOnlyWithinItsOutputs) {
    Login({.version = kV41 - 1, .type = 102});
    // VGA 20 and BNC 10: only the BNC entries 8..11 can move, to 20..23.
    device.Reply(0x11000, Wire(196).U8(6, 20).U8(7, 10));
    Wire older = Wire(3492).U32(0, 3492);
    for (size_t entry = 0; entry < 24; ++entry)
        older.U8(1668 + 68 * entry, 100 + entry);
    device.Reply(0x40541, older);
    ZAFO_DVR_MATRIX_DEVICE_STATUS_V41 status;
    ASSERT_OK(ZAFO_DVR_MatrixGetDeviceStatus_V41(user, &status));
    for (size_t entry = 0; entry < 24; ++entry) {
        const size_t from = entry >= 20 ? entry - 12 : entry;
        EXPECT_EQ(status.struOutputs[entry].byField0, 100 + from) << entry;
    }
    EXPECT_EQ(status.struOutputs[24].byField0, 0);
}

TEST_F(Generations, TheOlderStatusKeepsItsOwnLayout) {
    device.Reply(0x40541, Wire(3492)
                              .U32(0, 3492)
                              .U8(4 + 8, 0xAA)
                              .U32(4 + 16, 0x01020304)
                              .U8(4 + 27, 0xBB)
                              .U8(4 + 28, 0xCC)
                              .U8(1668 + 36, 0x36)
                              .U8(1668 + 67, 0x67)
                              .U8(3490, 0x90)
                              .U8(3491, 0x91));
    ZAFO_DVR_MATRIX_DEVICE_STATUS status;
    ASSERT_OK(ZAFO_DVR_MatrixGetDeviceStatus(user, &status));
    EXPECT_EQ(WireOf(status.struChannels[0]), Wire(52).U8(8, 0xAA).LittleU32(16, 0x01020304).U8(27, 0xBB));
    EXPECT_EQ(WireOf(status.struOutputs[0]), Wire(68).U8(67, 0x67));
    EXPECT_EQ(status.byReserved3490, 0);
    EXPECT_EQ(status.byField3491, 0x91);

    device.Reply(0x40541, Wire(3492).U32(0, 3491));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetDeviceStatus(user, &status), ZAFO_ERR_PARAMETER);
    device.Reply(0x40541, Wire(3492).U32(0, 3492));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetDeviceStatus(user, nullptr), ZAFO_ERR_PARAMETER);
}

TEST_F(Generations, OlderDisplaysAreSetInTheFormOfTheDevicesAge) {
    ZAFO_DVR_MATRIX_DISPLAY_CFG_V40 display{.dwSize = 1,
                                            .byField4 = {4, 5},
                                            .byResolutionCode = 3,
                                            .byField7 = 7,
                                            .dwCount = 2,
                                            .byField30 = 0x54};
    display.byField12[0] = 0x16;
    display.byField28[0] = 0x52;
    display.byField28[1] = 0x53;
    display.byModeSettings[0] = 0x56;
    display.byEntryValue = 0x92;
    for (const auto& [version, command, wire] :
         {std::tuple{kOldest, 0x4053CU, kPlainDisplay}, std::tuple{kV40, 0x111325U, kV40Display}}) {
        SCOPED_TRACE(testing::Message() << std::hex << version);
        Login({.version = version, .loginBytes = {{64, 0x40}}});
        device.Reply(command);
        ASSERT_OK(ZAFO_DVR_MatrixSetDisplayCfg_V40(user, 0x102, &display));
        EXPECT_EQ(device.LastRequest(command).body, Hex("00000102") + wire);
    }

    // Beyond modes 0 and 1 the plain record's settings stay at home, both ways.
    Login({.version = kV41});
    ZAFO_DVR_MATRIX_DISPLAY_CFG plain{.dwSize = 48, .byResolutionCode = 5, .byMode = 2, .byField47 = 0x47};
    plain.byModeSettings[15] = 0x45;
    device.Reply(0x4053C);
    ASSERT_OK(ZAFO_DVR_MatrixSetDisplayCfg(user, 0x103, &plain));
    EXPECT_EQ(device.LastRequest(0x4053C).body,
              Hex("03000000") + Wire(48).U32(0, 48).U8(6, 5).U8(46, 0x47).U8(47, 2));
    plain.byMode = 1;
    ASSERT_OK(ZAFO_DVR_MatrixSetDisplayCfg(user, 0x103, &plain));
    EXPECT_EQ(device.LastRequest(0x4053C).body.U8At(4 + 45), 0x45);
    plain.dwSize = 47;
    EXPECT_FAILS(ZAFO_DVR_MatrixSetDisplayCfg(user, 0x103, &plain), ZAFO_ERR_PARAMETER);

    device.Reply(0x4053B, Wire(48).U32(0, 1).U8(45, 0x45).U8(47, 2));
    ASSERT_OK(ZAFO_DVR_MatrixGetDisplayCfg(user, 1, &plain));
    EXPECT_EQ(plain.dwSize, 48u);
    EXPECT_EQ(plain.byMode, 2);
    EXPECT_EQ(plain.byModeSettings[15], 0);
}

}  // namespace
}  // namespace quorvex::test
