#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_links.h>
#include <quorvex/decoder_sources.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using DecoderCalls = DeviceTest;

constexpr size_t kCapabilityAt = 64;
constexpr uint8_t kWideChannels = 0x40;

// 10.1.2.3 as a decoder carries it: the dotted parts last to first.
const Wire kAddress = Hex("0302010A");

constexpr ZAFO_DVR_TIME_WORDS kStart{2026, 3, 1, 8, 0, 0};
constexpr ZAFO_DVR_TIME_WORDS kStop{2026, 3, 1, 9, 30, 0};

Wire TimeWords(const ZAFO_DVR_TIME_WORDS& time) {
    return Words({time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond});
}

TEST_F(DecoderCalls, ChannelFieldFollowsTheWideChannelBit) {
    struct Case {
        uint8_t capability;
        Wire field, standard;
    };
    const Case cases[] = {
        {0, Hex("2C000000"), Hex("2C000500")},
        {kWideChannels, Hex("0000012C"), Hex("0000012C 05000000")},
    };
    for (const Case& c : cases) {
        Login({.loginBytes = {{kCapabilityAt, c.capability}}});
        device.Reply(0x40501);
        device.Reply(0x40525);
        device.Reply(0x40301);
        ASSERT_OK(ZAFO_DVR_MatrixStopDynamic(user, 300));
        ASSERT_OK(ZAFO_DVR_MatrixSetVideoStandard(user, 300, 0x105));
        ASSERT_OK(ZAFO_DVR_StopDecode(user, 300));
        EXPECT_EQ(device.LastRequest(0x40501).body, c.field);
        EXPECT_EQ(device.LastRequest(0x40525).body, c.standard);
        // The first decoder commands carry a word whatever the device announces.
        EXPECT_EQ(device.LastRequest(0x40301).body, Words({300}));
    }
}

TEST_F(DecoderCalls, OneValueQueriesReadTheirFirstByteOrWord) {
    device.Reply(0x40526, Hex("05FFFFFF"));
    device.Reply(0x40523, Hex("01000000"));
    device.Reply(0x40528, Hex("01000000"));
    device.Reply(0x40524, Words({7}));
    uint32_t value = 0;
    ASSERT_OK(ZAFO_DVR_MatrixGetVideoStandard(user, 2, &value));
    EXPECT_EQ(value, 5u);
    ASSERT_OK(ZAFO_DVR_MatrixGetLoopDecChanEnable(user, 2, &value));
    EXPECT_EQ(value, 1u);
    ASSERT_OK(ZAFO_DVR_MatrixGetLoopDecEnable(user, &value));
    EXPECT_EQ(value, 7u);

    // Two of them notice a null output only after their command went out; two skip it.
    EXPECT_FAILS(ZAFO_DVR_MatrixGetVideoStandard(user, 2, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixGetLoopDecChanEnable(user, 2, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x40526), 2u);
    EXPECT_EQ(device.Count(0x40523), 2u);
    EXPECT_OK(ZAFO_DVR_MatrixGetDecChanEnable(user, 2, nullptr));
    EXPECT_OK(ZAFO_DVR_MatrixGetLoopDecEnable(user, nullptr));
}

TEST_F(DecoderCalls, ConnectionAndStateSwapOnlyTheirTwoWords) {
    ZAFO_DVR_DECODER_CONN_PARAM param{};
    std::memset(param.byField0, 0xA5, sizeof param.byField0);
    param.wField50 = 0x1234;
    param.byField52[3] = 9;
    device.Reply(0x40300);
    ASSERT_OK(ZAFO_DVR_StartDecode(user, 6, &param));
    EXPECT_EQ(device.LastRequest(0x40300).body, Words({6}) + Wire(56, 0xA5).U16(50, 0x1234).U32(52, 9));

    device.Reply(0x40302, Wire(60, 0x11).U16(50, 0x0102).U32(52, 0x03040506));
    ZAFO_DVR_DECODER_STATE state{};
    ASSERT_OK(ZAFO_DVR_GetDecoderState(user, 6, &state));
    EXPECT_EQ(device.LastRequest(0x40302).body, Words({6}));
    EXPECT_EQ(state.byField0[49], 0x11);
    EXPECT_EQ(state.wField50, 0x0102);
    EXPECT_EQ(state.dwField52, 0x03040506u);
    EXPECT_EQ(state.byField56[3], 0x11);

    device.Reply(0x40302, Wire(59));
    EXPECT_FAILS(ZAFO_DVR_GetDecoderState(user, 6, &state), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(ZAFO_DVR_StartDecode(user, 6, nullptr), ZAFO_ERR_PARAMETER);
}

// One decoder group as the device holds it: bytes A, B, C, then four sources of 72 bytes.
Wire DecoderGroup() {
    return Wire(308)
        .U8(0, 1)
        .U8(1, 2)
        .U8(2, 3)
        .Put(4, kAddress)
        .U16(8, 8000)
        .U8(10, 4)
        .U8(11, 5)
        .Text(12, "camera")
        .Text(44, "main")
        .U8(60, 6);
}

TEST_F(DecoderCalls, DecoderInfoTravelsByGroupsOfSources) {
    const Wire reply = Wire(1256).U32(0, 1256).U32(4, 9).Put(8 + 308 * 3, DecoderGroup());
    device.Reply(0x40303, reply);
    ZAFO_DVR_DECODER_INFO info{};
    ASSERT_OK(ZAFO_DVR_GetDecInfo(user, 2, &info));
    EXPECT_EQ(info.dwSize, sizeof info);
    EXPECT_EQ(info.dwField4, 9u);
    const ZAFO_DVR_DECODER_GROUP& group = info.struGroups[3];
    EXPECT_EQ(group.byField0, 1);
    EXPECT_EQ(group.byField282[0], 2);
    EXPECT_EQ(group.byField282[1], 3);
    EXPECT_STREQ(group.struSources[0].sIPv4, "10.1.2.3");
    EXPECT_EQ(group.struSources[0].wPort, 8000);
    EXPECT_EQ(WireOf(group.struSources[0].bySelectors), Hex("040506"));
    EXPECT_STREQ(group.struSources[0].struTexts.sFirstText, "camera");
    EXPECT_STREQ(group.struSources[0].struTexts.sSecondText, "main");
    EXPECT_STREQ(group.struSources[1].sIPv4, "0.0.0.0");

    device.Reply(0x40304);
    ASSERT_OK(ZAFO_DVR_SetDecInfo(user, 2, &info));
    EXPECT_EQ(device.LastRequest(0x40304).body, Words({2}) + reply);

    device.Reply(0x40303, Wire(reply).U32(0, 1255));
    EXPECT_FAILS(ZAFO_DVR_GetDecInfo(user, 2, &info), ZAFO_ERR_VERSION_MISMATCH);
    info.dwSize = 1143;
    EXPECT_FAILS(ZAFO_DVR_SetDecInfo(user, 2, &info), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x40304), 1u);
}

TEST_F(DecoderCalls, SpecialConnectionsAndPortsCarryDecoderAddresses) {
    ZAFO_DVR_DECODER_SOURCE source{.sIPv4 = "10.1.2.3", .wPort = 8000, .bySelectors = {4, 5, 6}};
    std::strcpy(source.struTexts.sFirstText, "camera");
    const Wire wire = DecoderGroup().Slice(4, 72);
    device.Reply(0x40306);
    ASSERT_OK(ZAFO_DVR_StartDecSpecialCon(user, 3, &source));
    EXPECT_EQ(device.LastRequest(0x40306).body, Words({3, 1}) + Wire(wire).Fill(40, 16, 0));
    ASSERT_OK(ZAFO_DVR_StopDecSpecialCon(user, 3, &source));
    EXPECT_EQ(device.LastRequest(0x40306).body.Slice(0, 8), Words({3, 2}));

    // A part of 256 or more makes the whole address 0.0.0.0.
    std::strcpy(source.sIPv4, "10.1.300.3");
    ASSERT_OK(ZAFO_DVR_StartDecSpecialCon(user, 3, &source));
    EXPECT_EQ(device.LastRequest(0x40306).body.Slice(8, 4), Hex("00000000"));

    const Wire ports = Wire(36).U32(0, 36).U32(4, 7).Put(8, kAddress).U16(12, 1).U16(14, 2).U32(20, 8);
    device.Reply(0x40308, ports);
    ZAFO_DVR_DECODER_TRANS_PORT table{};
    ASSERT_OK(ZAFO_DVR_GetDecTransPort(user, &table));
    EXPECT_EQ(table.dwSize, sizeof table);
    EXPECT_EQ(table.struPorts[0].dwField0, 7u);
    EXPECT_STREQ(table.struPorts[0].sIPv4, "10.1.2.3");
    EXPECT_EQ(table.struPorts[0].wFirstPort, 1);
    EXPECT_EQ(table.struPorts[0].wSecondPort, 2);
    EXPECT_EQ(table.struPorts[1].dwField0, 8u);
    device.Reply(0x40309);
    ASSERT_OK(ZAFO_DVR_SetDecTransPort(user, &table));
    EXPECT_EQ(device.LastRequest(0x40309).body, ports);
}

TEST_F(DecoderCalls, PlaybackControlChecksTimesOnlyWhenPlayingByTime) {
    device.Reply(0x4030A, Hex("01020304"));
    ZAFO_DVR_DECODER_PLAYBACK_SOURCE source{
        .dwSize = sizeof source, .sIPv4 = "10.1.2.3", .wPort = 8000, .wPlayMode = ZAFO_DECODER_PLAY_BY_FILE};
    std::strcpy(source.uDetails.sFile, "clip.mp4");
    uint32_t result = 0;
    ASSERT_OK(ZAFO_DVR_DecPlayBackCtrl(user, 2, 5, 6, &result, &source));
    EXPECT_EQ(device.LastRequest(0x4030A).body,
              Words({2, 5, 6}) +
                  Wire(112).U32(0, 112).Put(4, kAddress).U16(8, 8000).U16(10, 1).Text(12, "clip.mp4"));
    EXPECT_EQ(WireOf(result), Hex("01020304"));  // as received

    source.wPlayMode = ZAFO_DECODER_PLAY_BY_TIME;
    ZAFO_DVR_DECODER_BY_TIME& byTime = source.uDetails.struByTime;
    byTime = {.dwField0 = 3, .struStart = kStart, .struStop = kStop};
    std::strcpy(byTime.struTexts.sFirstText, "camera");
    ASSERT_OK(ZAFO_DVR_DecPlayBackCtrl(user, 2, 5, 6, nullptr, &source));
    EXPECT_EQ(device.LastRequest(0x4030A).body.Slice(12), Wire(112)
                                                              .U32(0, 112)
                                                              .Put(4, kAddress)
                                                              .U16(8, 8000)
                                                              .U16(10, 2)
                                                              .U32(12, 3)
                                                              .Text(16, "camera")
                                                              .Put(64, TimeWords(kStart))
                                                              .Put(88, TimeWords(kStop)));

    byTime.struStop = {2026, 2, 28, 0, 0, 0};
    EXPECT_FAILS(ZAFO_DVR_DecPlayBackCtrl(user, 2, 5, 6, nullptr, &source), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x4030A), 2u);

    // Another mode sends no area at all.
    source.wPlayMode = 3;
    ASSERT_OK(ZAFO_DVR_DecPlayBackCtrl(user, 2, 5, 6, nullptr, &source));
    EXPECT_EQ(device.LastRequest(0x4030A).body.Slice(24), Wire(100));
}

TEST_F(DecoderCalls, LinkStatusFillsEachLinkByItsType) {
    const Wire byTime =
        Wire(100).U32(0, 4).Text(4, "camera").Put(52, TimeWords(kStart)).Put(76, TimeWords(kStop));
    Wire reply = Wire(468).U32(0, 468);
    reply.Put(
        4, Wire(116).U32(0, 4).Put(4, kAddress).U16(8, 8000).U8(10, 1).U8(11, 2).U32(12, 9).Put(16, byTime));
    reply.Put(120, Wire(116).U32(0, 3).Text(16, "clip.mp4"));
    reply.Put(236, Wire(116).U32(0, 1).Text(16, "first").Text(48, "second").Text(64, "beyond"));
    reply.Put(352, Wire(116, 0x77).U32(0, 5).Put(4, kAddress));
    device.Reply(0x40305, reply);
    ZAFO_DVR_DECODER_LINK_STATUS status{};
    ASSERT_OK(ZAFO_DVR_GetDecCurLinkStatus(user, 1, &status));
    EXPECT_EQ(status.dwSize, sizeof status);

    const ZAFO_DVR_DECODER_LINK& timed = status.struLinks[0];
    EXPECT_EQ(timed.dwType, 4u);
    EXPECT_STREQ(timed.sIPv4, "10.1.2.3");
    EXPECT_EQ(timed.wPort, 8000);
    EXPECT_EQ(WireOf(timed.byField22), Hex("0102"));
    EXPECT_EQ(timed.dwField24, 9u);
    EXPECT_EQ(timed.uDetails.struByTime.dwField0, 4u);
    EXPECT_STREQ(timed.uDetails.struByTime.struTexts.sFirstText, "camera");
    EXPECT_EQ(timed.uDetails.struByTime.struStop.dwMinute, 30u);

    EXPECT_STREQ(status.struLinks[1].uDetails.sFile, "clip.mp4");
    EXPECT_STREQ(status.struLinks[2].uDetails.struTexts.sSecondText, "second");
    EXPECT_EQ(WireOf(status.struLinks[2].uDetails).Slice(48), Wire(52));

    const ZAFO_DVR_DECODER_LINK& unknown = status.struLinks[3];
    EXPECT_EQ(unknown.dwType, 5u);
    EXPECT_EQ(WireOf(unknown.uDetails), Wire(sizeof unknown.uDetails));

    device.Reply(0x40305, Wire(reply).U32(0, 467));
    EXPECT_FAILS(ZAFO_DVR_GetDecCurLinkStatus(user, 1, &status), ZAFO_ERR_VERSION_MISMATCH);
}

}  // namespace
}  // namespace quorvex::test
