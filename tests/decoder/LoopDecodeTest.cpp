/*
 * Compares the decoder's loop decoding lists, byte for byte, with what a simulated device receives
 * and returns. PlainEntry builds an entry in its plain wire form and FillEntry the matching
 * caller's V30 record, so a test can fill one side and check the other. A set sends the channel,
 * low byte first, and then the list. The V30 calls choose their command by the version of the
 * login, so the test of the plain fallback logs in again before it queues its replies.
 */
#include <quorvex/decoder_channels.h>

#include <cstring>
#include <memory>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using LoopDecode = DeviceTest;

// A plain entry on the wire: entry word, address 10.2.3.4, port, three selectors and the texts.
Wire PlainEntry(uint32_t word) {
    // The address stands last part first, 04 03 02 0A. Bytes 13 to 15, behind the three selectors,
    // stay zero; since whole bodies are compared, a fourth selector that slipped through would
    // show there.
    return Wire(64)
        .U32(0, word)
        .Put(4, Hex("0403020A"))
        .U16(8, 8000)
        .Put(10, Hex("010203"))
        .Text(16, "first")
        .Text(48, "second");
}

// Sets five selectors although the plain entry carries three: the plain wire form must drop 4 and
// 5, the V30 form must keep them. Other fields are left alone, so the entry has to be zeroed
// beforehand.
void FillEntry(ZAFO_DVR_LOOP_ENTRY_V30& entry, uint32_t word) {
    entry.dwEntryWord = word;
    std::strcpy(entry.struSource.struAddress.sIPv4, "10.2.3.4");
    entry.struSource.wPort = 8000;
    std::memcpy(entry.struSource.bySelectors, "\x01\x02\x03\x04\x05", 5);
    std::strcpy(entry.struSource.sFirstText, "first");
    std::strcpy(entry.struSource.sSecondText, "second");
}

TEST_F(LoopDecode, PlainListNoticesANullRecordAfterItsCommand) {
    Wire reply = Wire(1048).U32(4, 3);
    // Entries start at 8 and take 64 bytes each, so the sixteenth lies at 968 and ends at 1032,
    // with 16 zero bytes behind it. The last entry shows a wrong stride most clearly.
    reply.Put(8 + 64 * 15, PlainEntry(9));
    device.Reply(0x40520, reply);
    ZAFO_DVR_LOOP_DECODE list{};
    ASSERT_OK(ZAFO_DVR_MatrixGetLoopDecChanInfo(user, 2, &list));
    EXPECT_EQ(device.LastRequest(0x40520).body, Hex("02000000"));
    // The reply's own size word is zero, so this size can't have come from the device.
    EXPECT_EQ(list.dwSize, sizeof list);
    EXPECT_EQ(list.dwListWord, 3u);
    EXPECT_EQ(list.struEntries[15].dwEntryWord, 9u);
    EXPECT_STREQ(list.struEntries[15].struSource.sIPv4, "10.2.3.4");
    EXPECT_STREQ(list.struEntries[15].struSource.sSecondText, "second");

    EXPECT_FAILS(ZAFO_DVR_MatrixGetLoopDecChanInfo(user, 2, nullptr), ZAFO_ERR_PARAMETER);
    // Two requests, so the call with the null record had already sent its command when it failed.
    EXPECT_EQ(device.Count(0x40520), 2u);
    device.Reply(0x40520, Wire(1047));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetLoopDecChanInfo(user, 2, &list), ZAFO_ERR_VERSION_MISMATCH);

    // The caller's size is not looked at; an address of three parts is none.
    list.dwSize = 0;
    std::strcpy(list.struEntries[15].struSource.sIPv4, "10.2.3");
    device.Reply(0x40521);
    ASSERT_OK(ZAFO_DVR_MatrixSetLoopDecChanInfo(user, 2, &list));
    // The size word goes out as 1048 in spite of the caller's 0, and the four address bytes at 972
    // are zero.
    EXPECT_EQ(device.LastRequest(0x40521).body,
              Hex("02000000") + Wire(reply).U32(0, 1048).Put(8 + 64 * 15 + 4, Wire(4)));
}

TEST_F(LoopDecode, V30ListGoesToAnOlderDeviceAsItsFirstSixteenEntries) {
    auto list = std::make_unique<ZAFO_DVR_LOOP_DECODE_V30>();
    list->dwSize = sizeof *list;
    list->dwListWord = 3;
    for (size_t i = 0; i < 64; ++i)
        FillEntry(list->struEntries[i], static_cast<uint32_t>(i + 1));

    // Under this version the V30 calls use the plain commands 0x40521 and 0x40520. All 64 entries
    // are filled, so the exact body also proves that entries 17 to 64 stay behind.
    Login({.version = 0x0300209B});
    device.Reply(0x40521);
    ASSERT_OK(ZAFO_DVR_MatrixSetLoopDecChanInfo_V30(user, 2, list.get()));
    Wire plain = Wire(1048).U32(0, 1048).U32(4, 3);
    for (uint32_t i = 0; i < 16; ++i)
        plain.Put(8 + 64 * i, PlainEntry(i + 1));
    EXPECT_EQ(device.LastRequest(0x40521).body, Hex("02000000") + plain);
    // The V30 set does check the caller's size, unlike the plain one: a single byte less is
    // refused.
    list->dwSize = sizeof *list - 1;
    EXPECT_FAILS(ZAFO_DVR_MatrixSetLoopDecChanInfo_V30(user, 2, list.get()), ZAFO_ERR_PARAMETER);

    // And back: a get clears what the plain list has no room for.
    device.Reply(0x40520, plain);
    // Filled with 0xEE so that the zeros found afterwards, in the fourth selector and in entry 16,
    // must have been written by the get.
    std::memset(list.get(), 0xEE, sizeof *list);
    ASSERT_OK(ZAFO_DVR_MatrixGetLoopDecChanInfo_V30(user, 2, list.get()));
    EXPECT_EQ(list->dwSize, sizeof *list);
    EXPECT_EQ(list->struEntries[15].dwEntryWord, 16u);
    EXPECT_STREQ(list->struEntries[15].struSource.struAddress.sIPv4, "10.2.3.4");
    EXPECT_EQ(list->struEntries[15].struSource.bySelectors[2], 3);
    EXPECT_EQ(list->struEntries[15].struSource.bySelectors[3], 0);
    EXPECT_EQ(list->struEntries[16].dwEntryWord, 0u);
}

TEST_F(LoopDecode, V30EntriesCarryTheirFirstAddressOnNewerDevices) {
    auto list = std::make_unique<ZAFO_DVR_LOOP_DECODE_V30>();
    list->dwSize = sizeof *list;
    // The last of the 64 entries, at 8 + 252 * 63 = 15884 on the wire.
    FillEntry(list->struEntries[63], 7);
    ZAFO_DVR_STREAM_SOURCE_V30& source = list->struEntries[63].struSource;
    source.byFirstAddressByte = 4;
    std::strcpy(source.struFirstAddress.sIPv4, "10.1.2.3");
    source.wFirstPort = 554;
    source.byFirstTransport = 5;
    std::memcpy(source.byField374, "\x0A\x0B", 2);
    std::strcpy(source.sDomain, "not sent");
    device.Reply(0x40536);
    ASSERT_OK(ZAFO_DVR_MatrixSetLoopDecChanInfo_V30(user, 2, list.get()));
    // Both addresses are stored last part first, each with its port 24 bytes further on: 8 and 32
    // for the first, 104 and 128 for the other. The domain text has no bytes here, so sending it
    // would break the comparison.
    const Wire entry = Wire(252)
                           .U32(0, 7)
                           .U8(4, 4)
                           .Put(8, Hex("0302010A"))
                           .U16(32, 554)
                           .U8(34, 5)
                           .Put(104, Hex("0403020A"))
                           .U16(128, 8000)
                           .Put(130, Hex("0102030405"))
                           .Put(138, Hex("0A0B"))
                           .Text(204, "first")
                           .Text(236, "second");
    EXPECT_EQ(device.LastRequest(0x40536).body,
              Hex("02000000") + Wire(16152).U32(0, 16152).Put(8 + 252 * 63, entry));
}

}  // namespace
}  // namespace quorvex::test
