/*
 * Checks how a live view gets its link: the request sent for each kind of call, the ports,
 * multicast groups and RTSP addresses worked out for it, and what happens when the link fails,
 * stays silent or breaks. Tests prepare the device's answers first and then start a view, either
 * blocking through Start and Play or in the background through RealPlay. Failures of a background
 * start and losses of a link arrive as exceptions that carry the view's handle. Time is sped up
 * where a test depends on the watch or on reconnecting.
 */
#include "PreviewTest.h"
#include "companions/Cordane/Control.h"
#include "module/preview/StreamRequest.h"
#include "support/PostTimes.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

using Linking = PreviewTest;

constexpr uint32_t kGetRtspPort = 0x20C04;

TEST_F(Linking, SendsTheRequestThatFitsTheCallAndTheDevice) {
    device.OnUnknown(sim::Answer(PrivateReply()));
    Valid(Start({.lChannel = 3, .dwStreamType = 1, .dwRecordStream = 0x101}));
    // The stream type shows in two places. Type 1 sends 1 as the second word and 04 00 at the end,
    // where type 0 further down sends 0 and 02 00.
    EXPECT_EQ(device.LastRequest(kLiveView).body, Hex("00000003 00000001 00 01 04 00"));

    Valid(Start({.lChannel = 3, .dwStreamType = 2, .byRequestForm = 1}));
    // The other request form is a sized structure of 72 bytes under its own command: size,
    // channel, then the stream type in one byte.
    EXPECT_EQ(device.LastRequest(0x111273).body, Wire(72).U32(0, 72).U32(4, 3).U8(8, 2));

    const ZAFO_DVR_LIVEVIEW_INFO_V30 older{.lChannel = 2, .dwLinkWord = ZAFO_LINK_SUB_STREAM};
    const int32_t zero = Valid(ZAFO_DVR_ZeroStartPlay(user, &older, nullptr, nullptr, ZAFO_TRUE));
    // The older structure asks for the sub stream by a flag in its link word, which must give the
    // same bytes as stream type 1.
    EXPECT_EQ(device.LastRequest(0x130000).body, Hex("00000002 00000001 00 00 04 00"));
    EXPECT_OK(ZAFO_DVR_ZeroStopPlay(zero));

    LoginWithProtocol(0xF1);
    // This login accepts modes that the default login refuses in the next test.
    for (const uint32_t mode : {4, 6, 7}) {
        Valid(Start({.lChannel = static_cast<int32_t>(mode), .dwLinkMode = mode}));
        EXPECT_EQ(device.LastRequest(kLiveView).body, Words({mode, 0, 0x200}));
    }
}

TEST_F(Linking, RefusesWhatCannotBeServed) {
    EXPECT_NO_HANDLE(ZAFO_DVR_RealPlay(user, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(Start({.lChannel = -1}), ZAFO_ERR_PARAMETER);
    for (const uint32_t mode : {4, 5, 6, 7, 8, 9}) {
        EXPECT_NO_HANDLE(Start({.dwLinkMode = mode}), ZAFO_ERR_PARAMETER);
    }
    EXPECT_NO_HANDLE(ZAFO_DVR_StartRealStream(user, nullptr, nullptr, nullptr), ZAFO_ERR_PARAMETER);
    // Everything up to here was turned down by the library itself, without a request to the
    // device.
    EXPECT_EQ(device.Count(kLiveView), 0u);

    EXPECT_NO_HANDLE(Start(), ZAFO_ERR_UNSUPPORTED);
    device.Reply(kLiveView, 30);
    EXPECT_NO_HANDLE(Start(), ZAFO_ERR_NO_SUCH_USER);

    Play(nullptr);
    // A number out of range is a bad parameter, while a handle in range that is no longer in use
    // is a call out of order.
    EXPECT_FAILS(ZAFO_DVR_StopRealPlay(512), ZAFO_ERR_PARAMETER);
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_FAILS(ZAFO_DVR_StopRealPlay(view), ZAFO_ERR_CALL_ORDER);
}

TEST_F(Linking, ReceivesOverUdpFromThePortThatTheReplyNames) {
    auto udp = sim::Socket::Udp();
    // The library adds 200 and 6 for each channel to the device's port, so channel 2 takes 12 off
    // the offset.
    const uint16_t offset = static_cast<uint16_t>(udp.Port() - device.Port() - 200 - 6 * 2);
    device.Reply(0x30001, Words({40}) + Head() + Words({offset}) + Wire(1));
    Valid(Start({.lChannel = 2, .dwLinkMode = ZAFO_LINK_RTP}, &sink));

    // The greeting has to be read first, as its sender is the address that the stream must go to.
    const sim::Datagram greeting = udp.ReceiveFrom().value();
    EXPECT_EQ(greeting.bytes, Text("U"));
    udp.SendTo(greeting.sender, Pattern(900));
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(1, Head()));
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(2, Pattern(900)));
}

TEST_F(Linking, ReceivesOnTheMulticastPortOfItsChannel) {
    device.Reply(0x30002, PrivateReply());
    // The group of all hosts, whose joining is never announced to the network.
    device.Reply(0x110000, Wire(492).U32(0, 492).LittleU32(340, 0xE0000001));
    const uint16_t port = sim::FreePort();
    // The multicast port is the device's port plus 600 plus the channel. The channel is therefore
    // worked out from a free port: with the device at 8000 and port 9000 free, it is 400.
    const uint16_t channel = static_cast<uint16_t>(port - device.Port() - 600);
    view = Start({.lChannel = channel, .dwLinkMode = ZAFO_LINK_MULTICAST}, &sink);
    if (view < 0 && ZAFO_DVR_GetLastError() == ZAFO_ERR_JOIN_MULTICAST) GTEST_SKIP() << "no multicast route";
    Valid(view);

    // The link listens on every address, and a datagram to the group could leave this machine. Any host may
    // send an empty one, which ends nothing.
    sim::Socket sender = sim::Socket::Udp();
    for (const Wire& datagram : {Pattern(900), Wire(), Pattern(700, 7)})
        sender.SendTo({.port = port}, datagram);
    EXPECT_EQ(sink.stream.WaitForSize(1600), Pattern(900) + Pattern(700, 7));
}

TEST_F(Linking, ChoosesTheGroupAndThePortOfTheSecondLink) {
    const auto group = [&](const char* asked) {
        // A group named by the caller wins, then the one in the device's configuration. If the
        // device gives no answer or an address of zero, the built-in group is used.
        return JORM_GetAddrString(
            GetMulticastGroup(*Device::Find(user), {.multicastGroup = asked}, 1).value());
    };
    EXPECT_EQ(group(""), "234.5.6.7");
    device.Reply(0x110000, Wire(492).U32(0, 492));
    EXPECT_EQ(group(""), "234.5.6.7");
    device.Reply(0x110000, Wire(492).U32(0, 492).LittleU32(340, 0xEF010203));
    EXPECT_EQ(group(""), "239.1.2.3");
    EXPECT_EQ(group("ff05::2"), "ff05::2");

    // Mode 1 adds 200, the offset of 4 and 6 for each channel: 8000 + 200 + 4 + 6 = 8210. A zero
    // channel counts as 256 more, so zero channel 1 gives 8204 + 6 * 257 = 9746.
    EXPECT_EQ(GetSecLinkPort({.channel = 1, .nPreviewMode = 1}, 8000, 4), 8210);
    EXPECT_EQ(GetSecLinkPort({.channel = 1, .zeroChannel = true, .nPreviewMode = 1}, 8000, 4), 9746);
    // Mode 2 leaves the offset out and adds 600, the channel and 64 for each stream type: 8000 +
    // 600 + 1 + 64 = 8665. Zero channel 1 gives 8600 + 257 = 8857.
    EXPECT_EQ(GetSecLinkPort({.channel = 1, .streamType = 1, .nPreviewMode = 2}, 8000, 4), 8665);
    EXPECT_EQ(GetSecLinkPort({.channel = 1, .zeroChannel = true, .nPreviewMode = 2}, 8000, 4), 8857);
}

TEST_F(Linking, AsksByRtspWithTheRightPortPathAndTransport) {
    StandIn<sim::Cordane> cordane;
    const Wire ports = Wire(60).U16(4, 1554).U16(6, 2554).U16(32, 2080).U16(34, 1080);
    // The address at offset 8 decides between two sets of ports. If it is the one the login used,
    // as in `direct`, the device's own ports 1554 and 1080 apply; with any other, as in `routed`,
    // 2554 and 2080 do.
    const Wire direct = Wire(ports).LittleU32(8, 0x7F000001);
    const Wire routed = Wire(ports).LittleU32(8, 0x0A000001);
    const struct {
        uint8_t protocol;
        std::map<size_t, uint8_t> loginBytes;
        ZAFO_DVR_LIVEVIEW_INFO info;
        Wire ports;
        std::string url;
        int transport;
    } cases[] = {
        {0xF0, {}, {.lChannel = 1}, {}, "554/mpeg4/ch01/main/av_stream", 1},
        {0xF0, {{63, 0x80}}, {.lChannel = 1}, ports, "1554/mpeg4/ch01/main/av_stream", 0},
        {0xF0,
         {},
         {.lChannel = 12, .dwStreamType = 1, .dwLinkMode = 1},
         direct,
         "1554/mpeg4/ch12/sub/av_stream",
         2},
        {0xF0,
         {{65, 4}},
         {.dwLinkMode = 2, .dwRecordStream = 1},
         routed,
         "2554/mpeg4/ch00/streaming/record/101",
         3},
        {0xF0, {{69, 2}}, {.dwStreamType = 3, .dwLinkMode = 4}, {}, "554/mpeg4/ch00/stream4/av_stream", 0},
        {0xF1, {}, {.dwLinkMode = 4, .byProtocolType = 1}, {}, "554/mpeg4/ch00/main/av_stream", 0},
        {0xF1, {}, {.dwLinkMode = 5}, {}, "80/mpeg4/ch00/main/av_stream", 4},
        {0xF1, {}, {.dwLinkMode = 8}, direct, "1080/mpeg4/ch00/main/av_stream", 4},
        {0xF1, {}, {.dwLinkMode = 8}, routed, "2080/mpeg4/ch00/main/av_stream", 4},
    };
    for (const auto& one : cases) {
        LoginWithProtocol(one.protocol, one.loginBytes);
        // A case without ports has the device answer 13, and the library falls back to 554, or to
        // 80 in mode 5.
        device.Reply(kGetRtspPort, one.ports.empty() ? 13 : 1, one.ports);
        Valid(Start(one.info));
        const std::string call = cordane.LastCall("Cordane_Start").text;
        EXPECT_NE(call.find("rtsp://127.0.0.1:" + one.url), std::string::npos) << call;
        EXPECT_NE(call.find(", " + std::to_string(one.transport) + ", "), std::string::npos) << call;
        EXPECT_NE(call.find("b3BlcmF0b3I6c2ltdWxhdGVk"), std::string::npos) << call;
        EXPECT_EQ(device.LastRequest(kGetRtspPort).body, Wire(16).U32(0, 16).U8(4, 1));
    }
    // A zero channel gets its own part of the path, and an IPv6 address is put in brackets so that
    // its colons are not taken for the port's.
    EXPECT_EQ(
        BuildRtspUrl({.channel = 1, .zeroChannel = true}, {}, *JORM_MakeAddr(kFamilyIPv6, "::1", 0), 554),
        "rtsp://[::1]:554/mpeg4/ch00/zero01/main/av_stream");
}

TEST_F(Linking, ReportsTheFailureOfABackgroundStartAndKeepsItsHandle) {
    const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = 1};
    // No answer was prepared for the live view, so the start fails after the handle has been given
    // out. The handle stays taken until the application stops it.
    view = Valid(ZAFO_DVR_RealPlay(user, &info));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW), (Exception{0x8003, user, view}));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
}

TEST_F(Linking, StopAndLogoutEndAStartThatGetsNoAnswer) {
    const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = 1};
    device.HoldUnanswered(kLiveView);
    view = Valid(ZAFO_DVR_RealPlay(user, &info));
    auto& first = device.WaitForLink(kLiveView);
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_TRUE(first.WaitForClose());

    Valid(ZAFO_DVR_RealPlay(user, &info));
    auto& next = device.WaitForLink(kLiveView);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(next.WaitForClose());
    // A start that the application ended itself is not reported as a failure.
    EXPECT_EQ(exceptions.Count(), 0u);
}

TEST_F(Linking, KeepsASilentLinkAliveAndThenReportsItsLossOnce) {
    SpeedUp(200);
    ZAFO_DVR_SetReconnect(0, ZAFO_FALSE);
    auto& link = Play(nullptr);
    EXPECT_EQ(link.WaitForRequest(kKeepAlive).body, Wire());
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW).handle, view);

    // The loss of a later live view shows that more ticks have passed.
    Play(nullptr);
    // The first view was not stopped and still owns its handle, so a second report of its loss
    // would turn up here with the wrong handle.
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW).handle, view);
}

// Whatever the library's interval, a live view tries once a second, as it always has.
TEST_F(Linking, AReconnectionTriesOnceASecond) {
    SpeedUp(100);
    TolerateSilence(100);
    for (const uint32_t intervalMs : {0, 10}) {
        ASSERT_OK(ZAFO_DVR_SetReconnect(intervalMs, ZAFO_TRUE));
        const PostTimes posts;
        Play(nullptr);
        device.Stop();
        // Five times fewer or more makes no difference: both intervals must give gaps of at least
        // a second, scaled down by the same factor as the library's clock.
        EXPECT_GE(posts.ShortestGap(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING, 4),
                  std::chrono::milliseconds(Period(1s)));
        device.Start();
        EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
        // The device came back without the login.
        LoginWithProtocol(0x0F);
    }
}

TEST_F(Linking, ReconnectsUntilTheDeviceIsBack) {
    SpeedUp(50);
    TolerateSilence(50);
    auto& link = Play(&sink);
    link.Send(Text("before"));
    sink.stream.WaitForSize(6);
    // The refusal has to be in place before the link drops, or the first attempt could already
    // succeed.
    device.Reply(kLiveView, 13);
    link.HangUp();
    WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING);
    WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING);
    // A save can't begin while the view is without a link.
    EXPECT_FAILS(ZAFO_DVR_SaveRealData(view, folder.Path("a").c_str()), ZAFO_ERR_CALL_ORDER);

    sink.blocks.Clear();
    // The new link brings a different header, which shows that the callback gets the fresh one and
    // not the first one again.
    device.Hold(kLiveView, PrivateReply(Head(2)));
    auto& again = device.WaitForLink(kLiveView);
    again.Send(Text("after"));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED).handle, view);
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(1, Head(2)));
    // Only the blocks were cleared; the stream still holds the 6 bytes from before the break, and
    // 5 more make 11.
    EXPECT_EQ(sink.stream.WaitForSize(11), Text("beforeafter"));

    // Set before the hang-up so that the next attempt stays open without an answer, and the stop
    // comes in the middle of it.
    device.HoldUnanswered(kLiveView);
    again.HangUp();
    auto& attempt = device.WaitForLink(kLiveView);
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_TRUE(attempt.WaitForClose());
}

}  // namespace
}  // namespace quorvex::test
