/*
 * Checks remote play (start, control and status) and the table of transparent channels against
 * their exact wire bytes. PlayByTime and PlayByTimeOnWire are the two sides of one start request;
 * PlainChannel and ChannelV30 are one channel in the two table layouts. Where a test logs in again
 * with an older version, the V41 and V30 calls go out as the plain commands and must yield the
 * plain bytes. Request counts tell a refusal made before sending from one made after it.
 */
#include <quorvex/decoder_channels.h>

#include <cstring>
#include <memory>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using RemotePlay = DeviceTest;

const Wire kAddress = Hex("0302010A");  // 10.1.2.3, last part first

// Year, month, day, hour, minute, second. The stop is ninety minutes after the start, so the pair
// passes the check of a play by time.
constexpr ZAFO_DVR_TIME_WORDS kStart{2026, 3, 1, 8, 0, 0};
constexpr ZAFO_DVR_TIME_WORDS kStop{2026, 3, 1, 9, 30, 0};

ZAFO_DVR_REMOTE_PLAY PlayByTime() {
    ZAFO_DVR_REMOTE_PLAY play{.dwSize = sizeof play, .sIPv4 = "10.1.2.3", .wPort = 8000, .byField22 = {1, 2}};
    std::strcpy(play.sFirstText, "camera");
    std::strcpy(play.sSecondText, "main");
    play.struPlayback = {.dwMode = ZAFO_REMOTE_PLAY_BY_TIME, .struStart = kStart, .struStop = kStop};
    // Set although the mode is by time: the wire form carries the file name in both modes.
    std::strcpy(play.struPlayback.sFileName, "clip");
    return play;
}

// PlayByTime() on the wire.
Wire PlayByTimeOnWire() {
    // The 13 words at 60 are the mode, six for the start and six for the stop; they fill 52 bytes
    // and end at 112, where the file name begins.
    return Wire(240)
        .U32(0, 240)
        .Put(4, kAddress)
        .U16(8, 8000)
        .U8(10, 1)
        .U8(11, 2)
        .Text(12, "camera")
        .Text(44, "main")
        .Words(60, {1, 2026, 3, 1, 8, 0, 0, 2026, 3, 1, 9, 30, 0})
        .Text(112, "clip");
}

TEST_F(RemotePlay, StartsByTimeOnlyWithTimesInOrder) {
    device.Reply(0x40530);
    ZAFO_DVR_REMOTE_PLAY play = PlayByTime();
    ASSERT_OK(ZAFO_DVR_MatrixSetRemotePlay(user, 2, &play));
    EXPECT_EQ(device.LastRequest(0x40530).body, Hex("02000000") + PlayByTimeOnWire());

    // A stop at 7:00 lies before the start at 8:00. The count stays at 1, so the refusal comes
    // before anything is sent.
    play.struPlayback.struStop = {2026, 3, 1, 7, 0, 0};
    EXPECT_FAILS(ZAFO_DVR_MatrixSetRemotePlay(user, 2, &play), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x40530), 1u);
    play.struPlayback.dwMode = 0;  // by file: the times are the device's business
    ASSERT_OK(ZAFO_DVR_MatrixSetRemotePlay(user, 2, &play));
    play.dwSize = sizeof play - 1;
    EXPECT_FAILS(ZAFO_DVR_MatrixSetRemotePlay(user, 2, &play), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixSetRemotePlay(user, 2, nullptr), ZAFO_ERR_PARAMETER);
    // Just the two accepted calls, by time and by file, reached the device.
    EXPECT_EQ(device.Count(0x40530), 2u);
}

TEST_F(RemotePlay, AnOlderDeviceGetsTheV41RecordAsThePlainOne) {
    Login({.version = 0x04012E04});
    device.Reply(0x40530);
    const ZAFO_DVR_REMOTE_PLAY plain = PlayByTime();
    ZAFO_DVR_REMOTE_PLAY_V41 play{.dwSize = sizeof play, .wPort = 8000, .byField150 = {1, 2}};
    std::strcpy(play.struAddress.sIPv4, "10.1.2.3");
    std::strcpy(play.sFirstText, "camera");
    std::strcpy(play.sSecondText, "main");
    // Both records hold the same playback part, so it is copied whole, file name included.
    play.struPlayback = plain.struPlayback;
    ASSERT_OK(ZAFO_DVR_MatrixSetRemotePlay_V41(user, 2, &play));
    EXPECT_EQ(device.LastRequest(0x40530).body, Hex("02000000") + PlayByTimeOnWire());

    // Month 13 is no valid month and also puts the start after the stop in March. The V41 call
    // refuses it before it falls back to the plain command.
    play.struPlayback.struStart.dwMonth = 13;
    EXPECT_FAILS(ZAFO_DVR_MatrixSetRemotePlay_V41(user, 2, &play), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x40530), 1u);
}

TEST_F(RemotePlay, ControlsMapToPlayCodes) {
    // The controls have gaps at 8 and 11, and the codes don't follow their order: 12 maps to
    // 0x30105, between the codes of 2 and 3. An offset added to the control could not replace this
    // table.
    const std::pair<uint32_t, uint32_t> codes[] = {
        {1, 0x30103}, {2, 0x30104}, {3, 0x30107}, {4, 0x30108},  {5, 0x30190},
        {6, 0x30191}, {7, 0x30192}, {9, 0x30193}, {10, 0x30194}, {12, 0x30105},
    };
    device.Reply(0x40531);
    for (const auto& [control, code] : codes) {
        uint32_t result = 0;
        ASSERT_OK(ZAFO_DVR_MatrixSetRemotePlayControl(user, 2, control, 77, &result));
        // The leading 12 is the size of the three words themselves.
        EXPECT_EQ(device.LastRequest(0x40531).body, Hex("02000000") + Words({12, code, 77})) << control;
        EXPECT_EQ(result, 77u);  // its own input
    }
    // 0 and 13 lie just outside the range and 8 and 11 are its gaps. The count below shows that
    // none of them was sent.
    for (const uint32_t control : {0u, 8u, 11u, 13u}) {
        EXPECT_FAILS(ZAFO_DVR_MatrixSetRemotePlayControl(user, 2, control, 77, nullptr), ZAFO_ERR_PARAMETER);
    }
    EXPECT_EQ(device.Count(0x40531), std::size(codes));
}

TEST_F(RemotePlay, StatusSwapsItsSixWords) {
    // The size, six different words at 4 to 24, and 72 bytes from 28 that are handed over as
    // bytes. Different values make a swapped or shifted word visible.
    device.Reply(0x40532, Wire(100).Words(0, {100, 1, 2, 3, 4, 5, 6}).Fill(28, 72, 0xAB));
    ZAFO_DVR_REMOTE_PLAY_STATUS status{};
    ASSERT_OK(ZAFO_DVR_MatrixGetRemotePlayStatus(user, 2, &status));
    EXPECT_EQ(status.dwSize, sizeof status);
    EXPECT_EQ(status.dwField4[0], 1u);
    EXPECT_EQ(status.dwField4[5], 6u);
    EXPECT_EQ(WireOf(status.byField28), Wire(72, 0xAB));

    EXPECT_FAILS(ZAFO_DVR_MatrixGetRemotePlayStatus(user, 2, nullptr), ZAFO_ERR_PARAMETER);
    // The null record is found only after the command has gone out, so the failed call counts as
    // well.
    EXPECT_EQ(device.Count(0x40532), 2u);
    device.Reply(0x40532, Wire(99));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetRemotePlayStatus(user, 2, &status), ZAFO_ERR_VERSION_MISMATCH);
}

// One channel of each table as the device holds it; the first byte is the device's mark.
Wire PlainChannel() {
    return Wire(20)
        .U8(0, 1)
        .U8(1, 4)
        .U8(2, 5)
        .U8(3, 6)
        .Put(4, kAddress)
        .U16(8, 9000)
        .Put(10, Hex("0A0B"))
        .Put(12, Hex("0102030405060708"));
}

// The same channel with 24 bytes of room for the address, which moves the port from 8 to 28 and
// all that follows by 20. The two texts at 40 and 72 have no place in the plain layout.
Wire ChannelV30() {
    return Wire(104)
        .U8(0, 1)
        .U8(1, 4)
        .U8(2, 5)
        .U8(3, 6)
        .Put(4, kAddress)
        .U16(28, 9000)
        .Put(30, Hex("0A0B"))
        .Put(32, Hex("0102030405060708"))
        .Text(40, "serial")
        .Text(72, "sixteen");
}

TEST_F(RemotePlay, TransparentChannelsAlwaysCarryTheDeviceMark) {
    // The last channel starts at 8 + 20 * 63 = 1268 and ends exactly with the table at 1288.
    const Wire table = Wire(1288).U32(0, 1288).Put(4, Hex("11223344")).Put(8 + 20 * 63, PlainChannel());
    device.Reply(0x40515, table);
    ZAFO_DVR_TRAN_INFO info{};
    ASSERT_OK(ZAFO_DVR_MatrixGetTranInfo(user, &info));
    EXPECT_EQ(info.dwSize, sizeof info);
    EXPECT_EQ(WireOf(info.byField4) + WireOf(info.byField6), Hex("11223344"));
    const ZAFO_DVR_TRAN_CHANNEL& last = info.struChannels[63];
    // The caller gets bytes 1 to 3 of the channel; the mark in byte 0 is kept from the record, so
    // a set has to put it back.
    EXPECT_EQ(WireOf(last.byField0), Hex("040506"));
    EXPECT_STREQ(last.sIPv4, "10.1.2.3");
    EXPECT_EQ(last.wPort, 9000);
    EXPECT_EQ(WireOf(last.byField22), Hex("0A0B"));
    EXPECT_EQ(WireOf(last.bySerialParameters), Hex("0102030405060708"));

    // Whatever the caller's bytes, every channel goes out marked.
    device.Reply(0x40514);
    ASSERT_OK(ZAFO_DVR_MatrixSetTranInfo(user, &info));
    Wire sent = Wire(table);
    // These 63 channels came in as zeros and go out with nothing but the mark. The last one had
    // its mark in the table already.
    for (size_t i = 0; i < 63; ++i)
        sent.Put(8 + 20 * i, Hex("01000000 00000000"));
    EXPECT_EQ(device.LastRequest(0x40514).body, sent);

    device.Reply(0x40515, Wire(1287));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetTranInfo(user, &info), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(RemotePlay, TransparentChannelsV30FallBackToThePlainTable) {
    auto info = std::make_unique<ZAFO_DVR_TRAN_INFO_V30>();
    // 6664 bytes are the 8 of the head and 64 channels of 104 each.
    const Wire table = Wire(6664).U32(0, 6664).Put(4, Hex("11223344")).Put(8, ChannelV30());
    device.Reply(0x40540, table);
    ASSERT_OK(ZAFO_DVR_MatrixGetTranInfo_V30(user, info.get()));
    EXPECT_EQ(info->dwSize, sizeof *info);
    EXPECT_STREQ(info->struChannels[0].struAddress.sIPv4, "10.1.2.3");
    EXPECT_EQ(info->struChannels[0].wPort, 9000);
    EXPECT_STREQ(reinterpret_cast<const char*>(info->struChannels[0].byField192), "sixteen");
    device.Reply(0x4053F);
    ASSERT_OK(ZAFO_DVR_MatrixSetTranInfo_V30(user, info.get()));
    Wire sent = Wire(table);
    // From 1, because the first channel already carries its mark.
    for (size_t i = 1; i < 64; ++i)
        sent.U8(8 + 104 * i, 1);
    EXPECT_EQ(device.LastRequest(0x4053F).body, sent);

    // An older device's table lands in the V30 record, which keeps what the plain one lacks.
    Login({.version = 0x0300209B});
    device.Reply(0x40515, Wire(1288).U32(0, 1288).Put(4, Hex("55667788")).Put(8, PlainChannel()));
    // Unlike a loop list, this record is not cleared by a get from an older device: 0xEE must
    // survive in each field checked below that the plain table can't fill.
    std::memset(info.get(), 0xEE, sizeof *info);
    ASSERT_OK(ZAFO_DVR_MatrixGetTranInfo_V30(user, info.get()));
    EXPECT_EQ(info->dwSize, sizeof *info);
    // Two of the four head bytes are taken over; 77 and 88 are dropped and byField6 keeps its
    // fill.
    EXPECT_EQ(WireOf(info->byField4) + WireOf(info->byField6), Hex("5566EEEE"));
    const ZAFO_DVR_TRAN_CHANNEL_V30& first = info->struChannels[0];
    EXPECT_EQ(WireOf(first.byField0), Hex("040506"));
    EXPECT_STREQ(first.struAddress.sIPv4, "10.1.2.3");
    EXPECT_EQ(first.wPort, 9000);
    // Five of the eight serial parameters are taken over, although the plain channel holds all
    // eight.
    EXPECT_EQ(WireOf(first.bySerialParameters), Hex("0102030405EEEEEE"));
    EXPECT_EQ(first.byField150[0], 0xEE);
    EXPECT_EQ(first.byField160[0], 0xEE);

    // And a set sends the plain table of the first fields.
    *info = {};
    info->dwSize = sizeof *info;
    // Goes to offset 5 of the plain table. The 8 in byField6 would belong at 6, but it is not
    // sent.
    info->byField4[1] = 7;
    info->byField6[0] = 8;
    info->struChannels[2] = {.byField0 = {4, 5, 6},
                             .wPort = 9000,
                             .byField150 = {9, 9},
                             .bySerialParameters = {1, 2, 3, 4, 5, 6, 7, 8}};
    std::strcpy(info->struChannels[2].struAddress.sIPv4, "10.1.2.3");
    device.Reply(0x40514);
    ASSERT_OK(ZAFO_DVR_MatrixSetTranInfo_V30(user, info.get()));
    Wire plain = Wire(1288).U32(0, 1288).U8(5, 7);
    for (size_t i = 0; i < 64; ++i)
        plain.U8(8 + 20 * i, 1);
    // The third channel, at 8 + 20 * 2 = 48, replaced whole with its mark. The bytes at 10 are
    // zero because byField150 is not carried, and those from 17 on because the serial parameters
    // from 12 stop after five.
    plain.Put(8 + 40, PlainChannel().Put(10, Hex("0000")).Put(17, Hex("000000")));
    EXPECT_EQ(device.LastRequest(0x40514).body, plain);
}

}  // namespace
}  // namespace quorvex::test
