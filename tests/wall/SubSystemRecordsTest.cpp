#include <quorvex/matrix_systems.h>
#include <quorvex/subsystems.h>

#include <memory>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using SubSystems = DeviceTest;

const Wire kAddress = Hex("0302010A");        // 10.1.2.3, last part first
const Wire kSecondAddress = Hex("0403020A");  // 10.2.3.4

// The part of a board that both table forms share on the wire.
Wire Board(size_t size) {
    return Wire(size)
        .Put(0, Hex("0102030405060708"))
        .Put(8, kAddress)
        .U16(32, 8000)
        .Put(34, Hex("A1A2A3A4A5A6"))
        .Put(40, kSecondAddress)
        .Text(88, "name")
        .Text(264, "tail");
}

void ExpectBoard(const ZAFO_DVR_SUBSYSTEM_INFO_V40& board) {
    EXPECT_EQ(WireOf(board.byField0), Hex("0102030405060708"));
    EXPECT_STREQ(board.struAddress.sIPv4, "10.1.2.3");
    EXPECT_STREQ(board.struSecondAddress.sIPv4, "10.2.3.4");
    EXPECT_STREQ(board.struThirdAddress.sIPv4, "0.0.0.0");
    EXPECT_EQ(board.wPort, 8000);
    EXPECT_EQ(WireOf(board.byField442), Hex("A1A2A3A4A5A6"));
    EXPECT_STREQ(reinterpret_cast<const char*>(board.byField448), "name");
    EXPECT_STREQ(reinterpret_cast<const char*>(board.byField624), "tail");
}

TEST_F(SubSystems, V40TableReadsAnAbsentByteAs255) {
    Login({.version = 0x040028C1});
    Wire table = Wire(44652).U32(0, 44652).Put(4 + 372 * 119, Board(372).Put(312, Hex("00070009")));
    table.Put(44644, Words({5, 6}));
    device.Reply(0x111320, table);
    auto record = std::make_unique<ZAFO_DVR_SUBSYSTEM_TABLE_V40>();
    ASSERT_OK(ZAFO_DVR_MatrixGetSubSystemInfo_V40(user, record.get()));
    EXPECT_EQ(record->dwSize, sizeof *record);
    const ZAFO_DVR_SUBSYSTEM_INFO_V40& board = record->struSubSystems[119];
    ExpectBoard(board);
    EXPECT_EQ(WireOf(board.byField672), Hex("FF07FF09"));
    EXPECT_EQ(record->struSubSystems[0].byField672[0], 255);

    device.Reply(0x111320, Wire(table).U32(0, 44651));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetSubSystemInfo_V40(user, record.get()), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(SubSystems, V40TableOfAnOlderDeviceTravelsAsThePlainOne) {
    Login({.version = 0x040028C0});
    const Wire plain = Wire(24972).U32(0, 24972).Put(4 + 312 * 79, Board(312)).Put(24964, Words({5, 6}));
    device.Reply(0x40550, plain);
    auto record = std::make_unique<ZAFO_DVR_SUBSYSTEM_TABLE_V40>();
    ASSERT_OK(ZAFO_DVR_MatrixGetSubSystemInfo_V40(user, record.get()));
    EXPECT_EQ(record->dwSize, sizeof *record);
    ExpectBoard(record->struSubSystems[79]);
    EXPECT_EQ(WireOf(record->byField87844), Words({5, 6}));
    EXPECT_EQ(record->struSubSystems[80].wPort, 0);

    // Back the same way, with the boards' first two bytes kept; the trailing words stay behind.
    device.Reply(0x40551);
    ASSERT_OK(ZAFO_DVR_MatrixSetSubSystemInfo_V40(user, record.get()));
    EXPECT_EQ(device.LastRequest(0x40551).body, Wire(plain).Put(24964, Wire(8)));
    EXPECT_EQ(device.Count(0x111321), 0u);
}

TEST_F(SubSystems, PlainTableClearsTheBoardsFirstTwoBytesOnSet) {
    const Wire plain = Wire(24972).U32(0, 24972).Put(4, Board(312)).Put(24964, Words({5, 6}));
    device.Reply(0x40550, plain);
    auto record = std::make_unique<ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO>();
    ASSERT_OK(ZAFO_DVR_MatrixGetSubSystemInfo(user, record.get()));
    EXPECT_EQ(record->struSubSystems[0].wPort, 8000);
    EXPECT_EQ(WireOf(record->struSubSystems[0].byField154), Hex("A1A2A3A4A5A6"));
    device.Reply(0x40551);
    ASSERT_OK(ZAFO_DVR_MatrixSetSubSystemInfo(user, record.get()));
    EXPECT_EQ(device.LastRequest(0x40551).body, Wire(plain).U16(4, 0));

    device.Reply(0x40550, Wire(plain).U32(0, 24973));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetSubSystemInfo(user, record.get()), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(SubSystems, EncodeJointAndMembersCarryTheirAddressesInTheirOwnOrders) {
    device.Reply(0x111241,
                 Wire(56).U32(0, 56).U8(4, 1).U8(5, 2).Put(8, Hex("0A010203")).U16(32, 80).U16(34, 81));
    ZAFO_DVR_ENCODE_JOINT joint{};
    ASSERT_OK(ZAFO_DVR_MatrixGetEncodeJoint(user, 7, &joint));
    EXPECT_EQ(device.LastRequest(0x111241).body, Words({7}));
    EXPECT_EQ(joint.dwSize, sizeof joint);
    EXPECT_EQ(joint.byField4, 1);
    EXPECT_EQ(joint.byField5, 2);
    EXPECT_STREQ(joint.struAddress.sIPv4, "10.1.2.3");  // first part first
    EXPECT_EQ(joint.wFirstPort, 80);
    EXPECT_EQ(joint.wSecondPort, 81);
    device.Reply(0x111241, Wire(56).U32(0, 55));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetEncodeJoint(user, 7, &joint), ZAFO_ERR_VERSION_MISMATCH);

    const Wire member = Wire(44)
                            .Put(0, Hex("0102030405060708"))
                            .U32(8, 9)
                            .Put(12, kAddress)
                            .U16(36, 0x1234)
                            .Put(38, Hex("B1B2B3B4B5B6"));
    device.Reply(0x11120A, Wire(608).U32(0, 608).Put(224 + 44 * 7, member).Text(576, "end"));
    ZAFO_DVR_UNITED_MATRIX_MEMBERS members{};
    ASSERT_OK(ZAFO_DVR_GetUnitedMatrixInfo(user, &members));
    const ZAFO_DVR_UNITED_MATRIX_MEMBER& last = members.struField824[7];
    EXPECT_EQ(WireOf(last.byField0), Hex("0102030405060708"));
    EXPECT_EQ(last.dwField8, 9u);
    EXPECT_STREQ(last.struAddress.sIPv4, "10.1.2.3");
    EXPECT_EQ(last.wField156, 0x1234);
    EXPECT_EQ(WireOf(last.byField158), Hex("B1B2B3B4B5B6"));
    EXPECT_STREQ(reinterpret_cast<const char*>(members.byField2136), "end");
}

}  // namespace
}  // namespace quorvex::test
