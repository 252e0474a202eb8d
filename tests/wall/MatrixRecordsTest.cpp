/*
 * Passes matrix records through the general get, set and control entry points and checks how their
 * layout changes between the wire and the caller's memory. A get is answered with scripted wire
 * bytes and its record inspected raw; several tests then hand that record to a set and expect the
 * original bytes back. Stretches filled with 0xEE stand for unused bytes, which have to come out
 * as zero.
 */
#include <quorvex/config.h>
#include <quorvex/config/matrix.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using MatrixRecords = DeviceTest;

// The caller's records are read here at their documented offsets, not through their members.
Wire Get(int32_t user, uint32_t command, size_t size) {
    // The size is that of the caller's record, which can differ from the wire size. EXPECT_OK is
    // used because a fatal gtest check can only stand in a function that returns void.
    Wire record(size);
    uint32_t returned = 0;
    EXPECT_OK(ZAFO_DVR_GetDVRConfig(user, command, 1, record.data(), record.Size32(), &returned)) << command;
    return record;
}

ZAFO_BOOL Set(int32_t user, uint32_t command, const Wire& record) {
    return ZAFO_DVR_SetDVRConfig(user, command, 1, record.data(), record.Size32());
}

// Each 16-byte mask area on the wire becomes 96 flag bytes, one per bit of its first 12 bytes.
// There are 18 areas: at 20, at 300 and in each of the 16 entries from 572. At 80 extra bytes
// apiece they turn 924 bytes into 2364.
TEST_F(MatrixRecords, BoardMasksUnpackOneByteAnEntry) {
    Wire wire = Wire(924).U32(0, 924).Put(4, Hex("01020304")).Words(8, {5, 6, 7}).U8(20, 0x05);
    wire.Text(36, "first").Text(260, "second").Put(292, Hex("0A0B0C0D")).U32(296, 8).U8(301, 0x80);
    wire.Text(316, "third").Text(540, "fourth").U32(572, 9).U8(576, 0x01);
    wire.U32(572 + 20 * 15, 10).Fill(576 + 20 * 15, 12, 0xFF).Text(892, "end");
    device.Reply(0x1111E2, wire);
    const Wire record = Get(user, ZAFO_CFG_GET_1130, 2364);
    EXPECT_EQ(record.LittleU32At(0), 2364u);
    EXPECT_EQ(record.Slice(4, 4), Hex("01020304"));
    EXPECT_EQ(record.LittleU32At(8), 5u);
    EXPECT_EQ(record.LittleU32At(16), 7u);
    // Bits count from the lowest, so 0x05 sets flags 0 and 2.
    EXPECT_EQ(record.Slice(20, 9), Hex("010001000000000000"));
    EXPECT_EQ(record.TextAt(116), "first");
    EXPECT_EQ(record.TextAt(340), "second");
    EXPECT_EQ(record.Slice(372, 4), Hex("0A0B0C0D"));
    EXPECT_EQ(record.LittleU32At(376), 8u);
    // 0x80 at wire byte 301 is bit 7 of that mask's second byte, hence flag 8 + 7 = 15, at 395 in
    // the record.
    EXPECT_EQ(record.Slice(380 + 14, 3), Hex("000100"));
    EXPECT_EQ(record.TextAt(476), "third");
    EXPECT_EQ(record.TextAt(700), "fourth");
    EXPECT_EQ(record.LittleU32At(732), 9u);
    EXPECT_EQ(record.U8At(736), 1);
    EXPECT_EQ(record.LittleU32At(732 + 100 * 15), 10u);
    EXPECT_EQ(record.Slice(736 + 100 * 15, 96), Wire(96, 1));
    EXPECT_EQ(record.TextAt(2332), "end");

    device.Reply(0x1111E3);
    ASSERT_OK(Set(user, ZAFO_CFG_SET_1131, record));
    // The set packs the flags into bits again. No channel word precedes the body, although Set
    // passes 1.
    EXPECT_EQ(device.LastRequest(0x1111E3).body, wire);
}

TEST_F(MatrixRecords, AddressRecordsClearWhatDoesNotTravel) {
    const Wire wire = Wire(132)
                          .U32(0, 132)
                          .U8(4, 7)
                          .Put(8, Hex("0A010203"))
                          .U16(32, 0x1234)
                          .U16(34, 0x5678)
                          .Text(36, "text1")
                          .Text(68, "text2");
    // Junk at bytes 5 to 7 and 100 to 131 must not reach the caller.
    device.Reply(0x40570, Wire(wire).Fill(5, 3, 0xEE).Fill(100, 32, 0xEE));
    const Wire record = Get(user, ZAFO_CFG_GET_1151, 252);
    EXPECT_EQ(device.LastRequest(0x40570).body, Words({1}));
    EXPECT_EQ(record.Slice(4, 4), Hex("07000000"));
    EXPECT_EQ(record.TextAt(8), "10.1.2.3");  // first part first
    // The address takes 24 bytes on the wire and 144 in the record, so what follows moves by 120:
    // 32 becomes 152.
    EXPECT_EQ(record.LittleU16At(152), 0x1234);
    EXPECT_EQ(record.LittleU16At(154), 0x5678);
    EXPECT_EQ(record.TextAt(156), "text1");
    EXPECT_EQ(record.TextAt(188), "text2");
    EXPECT_EQ(record.Slice(220), Wire(32));
    device.Reply(0x40571);
    ASSERT_OK(Set(user, ZAFO_CFG_SET_1152, Wire(record).Fill(220, 32, 0xEE)));
    EXPECT_EQ(device.LastRequest(0x40571).body, Words({1}) + wire);
    // A wrong size is a version mismatch for this record, but a parameter error for the pair
    // below.
    device.Reply(0x40570, Wire(wire).U32(0, 133));
    uint32_t returned = 0;
    Wire out(252);
    EXPECT_FAILS(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_1151, 1, out.data(), 252, &returned),
                 ZAFO_ERR_VERSION_MISMATCH);

    // The pair whose set comes first.
    const Wire joint = Wire(56).U32(0, 56).U8(4, 9).Words(8, {1, 2}).Put(16, Hex("0A010203")).U16(40, 0x0102);
    device.Reply(0x210013, joint);
    const Wire cfg = Get(user, ZAFO_CFG_GET_1322, 176);
    EXPECT_EQ(cfg.LittleU32At(0), 176u);
    EXPECT_EQ(cfg.U8At(4), 9);
    EXPECT_EQ(cfg.LittleU32At(12), 2u);
    EXPECT_EQ(cfg.TextAt(16), "10.1.2.3");
    EXPECT_EQ(cfg.LittleU16At(160), 0x0102);
    device.Reply(0x210012);
    ASSERT_OK(Set(user, ZAFO_CFG_SET_1321, cfg));
    EXPECT_EQ(device.LastRequest(0x210012).body, Words({1}) + joint);
    device.Reply(0x210013, Wire(joint).U32(0, 55));
    EXPECT_FAILS(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_1322, 1, out.data(), 176, &returned),
                 ZAFO_ERR_PARAMETER);
}

TEST_F(MatrixRecords, PortEntriesSwapTheirSixHalfWords) {
    const Wire entry =
        Wire(40).U32(0, 40).Put(4, Hex("01020304")).Words(8, {0x00010002, 0x00030004, 0x00050006});
    Wire wire = Wire(1308).U32(0, 1308).Text(1284, "end");
    for (size_t i = 0; i < 31; ++i)
        wire.Put(4 + 40 * i, Wire(40).U32(0, 40));  // each entry's size is checked
    wire.Put(4 + 40 * 31, Wire(entry).Text(20, "port"));
    device.Reply(0x111902, wire);
    const Wire record = Get(user, ZAFO_CFG_GET_1503, 1308);
    const Wire last = record.Slice(4 + 40 * 31, 40);
    EXPECT_EQ(last.LittleU32At(0), 40u);
    EXPECT_EQ(last.Slice(4, 4), Hex("01020304"));
    // Swapping each half-word alone gives 1 at offset 8 and 6 at 18. Swapping whole words would
    // put 2 at offset 8.
    EXPECT_EQ(last.LittleU16At(8), 1);
    EXPECT_EQ(last.LittleU16At(18), 6);
    EXPECT_EQ(last.TextAt(20), "port");
    EXPECT_EQ(record.TextAt(1284), "end");

    // A set row with no get row of its own takes only a whole record.
    device.Reply(0x111313);
    ASSERT_OK(Set(user, ZAFO_CFG_SET_1202, last));
    EXPECT_EQ(device.LastRequest(0x111313).body, Words({1}) + Wire(entry).Text(20, "port"));
    // One byte less is refused before anything is sent, so the count stays at 1.
    EXPECT_FAILS(Set(user, ZAFO_CFG_SET_1202, last.Slice(0, 39)), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x111313), 1u);
}

TEST_F(MatrixRecords, ListsOfNumberedItemsCarryAStatusEach) {
    const Wire item =
        Wire(332).U32(0, 332).U32(4, 5).U16(8, 6).U8(10, 7).Text(12, "name").Fill(268, 64, 0xEE);
    // All items come first, then one status word for each, not item and status in turn. A wire
    // status of 1 reaches the caller as 0.
    device.Reply(0x111529, item + item + item + Words({1, 1, 1}));
    const uint32_t numbers[] = {4, 5, 6};
    Wire items(3 * 332);
    // Starting at 9 shows that the 0 found later was written by the call.
    uint32_t statuses[3] = {9, 9, 9};
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_1713, 3, numbers, sizeof numbers, statuses,
                                       items.data(), items.Size32()));
    EXPECT_EQ(device.LastRequest(0x111529).body, Words({3, 4, 5, 6}));
    const Wire last = items.Slice(664);
    EXPECT_EQ(last.LittleU32At(0), 332u);
    EXPECT_EQ(last.LittleU32At(4), 5u);
    EXPECT_EQ(last.LittleU16At(8), 6);
    EXPECT_EQ(last.U8At(10), 7);
    EXPECT_EQ(last.TextAt(12), "name");
    EXPECT_EQ(last.Slice(268), Wire(64));
    EXPECT_EQ(statuses[2], 0u);

    const Wire words = Wire(80).Words(0, {80, 1, 2, 3}).Fill(16, 64, 0xEE);
    device.Reply(0x11152E, words + Wire(words).U32(12, 4) + Words({1, 1}));
    Wire two(2 * 80);
    // The size 8 covers two of the three numbers, to match the count of 2.
    ASSERT_OK(
        ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_1716, 2, numbers, 8, statuses, two.data(), two.Size32()));
    EXPECT_EQ(two.Slice(80, 16), Wire(16).LittleU32(0, 80).LittleU32(4, 1).LittleU32(8, 2).LittleU32(12, 4));
    EXPECT_EQ(two.Slice(96), Wire(64));
}

TEST_F(MatrixRecords, ControlRecordMustBeWhole) {
    const ZAFO_DVR_CONTROL1320 control{
        .dwSize = sizeof control, .byField4 = 1, .byField5 = 2, .byField6 = {3}};
    device.Reply(0x210021);
    ASSERT_OK(Control(user, ZAFO_CONTROL_1320, control));
    EXPECT_EQ(device.LastRequest(0x210021).body, Wire(24).U32(0, 24).U8(4, 1).U8(5, 2).U8(6, 3));
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_1320, &control, 23), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_1320, nullptr, 24), ZAFO_ERR_PARAMETER);
    ZAFO_DVR_CONTROL1320 wrong = control;
    // The size inside the record is checked as well as the size argument.
    wrong.dwSize = 25;
    EXPECT_FAILS(Control(user, ZAFO_CONTROL_1320, wrong), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x210021), 1u);
}

}  // namespace
}  // namespace quorvex::test
