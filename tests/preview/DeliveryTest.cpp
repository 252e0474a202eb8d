#include <quorvex/ptz.h>

#include "PreviewTest.h"
#include "companions/Cordane/Control.h"
#include "companions/Morvik/Control.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

using Delivery = PreviewTest;

Wire Converted(const Wire& bytes) {
    return sim::Morvik::Converted(bytes);
}

TEST_F(Delivery, HandsOnAndSavesEveryByte) {
    auto& link = Play(&sink);
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(1, Head()));
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(view, Sink::Callback, &second));
    // The header is already there when the set returns, so it is read without waiting.
    EXPECT_EQ(second.blocks.All(), std::vector{Sink::Block(1, Head())});
    // The file exists beforehand with 2,000,000 bytes, twice what the stream brings. If the save
    // did not cut it off first, old bytes would remain behind the new ones.
    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Write("saved", Pattern(2'000'000)).c_str()));

    const Wire stream = Pattern(1'000'000, 7);
    link.Send(stream);
    EXPECT_TRUE(sink.stream.WaitForSize(stream.size()) == stream);
    EXPECT_TRUE(second.stream.WaitForSize(stream.size()) == stream);

    EXPECT_OK(ZAFO_DVR_StopSaveRealData(view));
    EXPECT_OK(ZAFO_DVR_SetRealDataCallBack(view, nullptr, nullptr));
    // By now the save is stopped and the second callback taken away, so these four bytes may reach
    // the first sink alone. Waiting for them there makes sure they have passed through before the
    // file and `second` are checked.
    link.Send(Text("more"));
    sink.stream.WaitForSize(stream.size() + 4);
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_TRUE(folder.Read("saved") == Head() + stream);
    EXPECT_EQ(second.stream.All().size(), stream.size());
    EXPECT_TRUE(link.WaitForClose());
}

// The device's reply races with the call that sets the callback. Whichever comes first, the header
// must arrive exactly once and before the data.
TEST_F(Delivery, ACallbackSetDuringABackgroundStartGetsOneHeaderFirst) {
    const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = 1};
    device.HoldUnanswered(kLiveView);
    view = Valid(ZAFO_DVR_RealPlay(user, &info));
    auto& link = device.WaitForLink(kLiveView);
    link.Reply(PrivateReply());
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(view, Sink::Callback, &sink));
    link.Send(Text("x"));
    EXPECT_EQ(sink.blocks.WaitForCount(2), (std::vector<Sink::Block>{{1, Head()}, {2, Text("x")}}));
}

TEST_F(Delivery, ACallbackMayStopItsLiveView) {
    sink.onBlock = [](int32_t handle, uint32_t type) {
        if (type == ZAFO_STREAM_DATA) {
            EXPECT_OK(ZAFO_DVR_StopRealPlay(handle));
        }
    };
    auto& link = Play(&sink);
    // The rest of the pieces are still coming when the callback stops its view on the first. The
    // sink must end up with two blocks, the header and that one piece.
    link.SendInPieces(Pattern(50), 10);
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(sink.blocks.WaitForCount(2).size(), 2u);
}

TEST_F(Delivery, ASaveThatIsStoppedBeforeItsFirstBlockNeverStarts) {
    auto& link = Play(&sink);
    EXPECT_FAILS(ZAFO_DVR_StopSaveRealData(view), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_SaveRealData(view, nullptr), ZAFO_ERR_PARAMETER);
    // A path of 257 characters is refused as a parameter, before any file is tried.
    EXPECT_FAILS(ZAFO_DVR_SaveRealData(view, std::string(257, 'a').c_str()), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SaveRealData(view, folder.Path("no/such").c_str()), ZAFO_ERR_CREATE_FILE);
    EXPECT_FAILS(ZAFO_DVR_SetStandardDataCallBack(view, Sink::Callback, &second), ZAFO_ERR_CALL_ORDER);

    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()));
    EXPECT_OK(ZAFO_DVR_StopSaveRealData(view));
    link.Send(Text("x"));
    sink.stream.WaitForSize(1);
    // The header is written together with the first block and not when the save is asked for, so
    // this save leaves nothing at all.
    EXPECT_EQ(folder.Read("saved"), Wire());
}

TEST_F(Delivery, AnotherProtocolWordReachesTheSaveButNotTheCallbacks) {
    LoginWithProtocol(0x0F, {{61, 0xF0}});
    auto& link = Play(&sink);
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(view, Sink::Callback, &second));
    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()));
    link.Send(Text("x"));
    EXPECT_TRUE(Eventually([&] { return folder.Read("saved") == Head() + Text("x"); }));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    // The start's callback does not even get the header here, while the one set afterwards still
    // gets it from the set itself.
    EXPECT_EQ(sink.blocks.Count(), 0u);
    EXPECT_EQ(second.blocks.All(), std::vector{Sink::Block(1, Head())});
}

TEST_F(Delivery, AStandardStreamIsCutIntoPacketsConvertedAndSaved) {
    StandIn<sim::Morvik> morvik;
    auto& link = Play(nullptr, StandardReply());
    ASSERT_OK(ZAFO_DVR_SetStandardDataCallBack(view, Sink::Callback, &second));
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(view, Sink::Callback, &sink));
    ASSERT_OK(ZAFO_DVR_SaveRealData_V30(view, 2, folder.Path("saved").c_str()));

    // The pieces do not line up with the packets, so packets have to be put together again across
    // reads. The noise between two of them and the lone "$" at the end must show up in no
    // callback.
    link.SendInPieces(Framed(Rtp(96)) + Text("noise") + Framed(Rtp(0x80 | 98)) + Framed(Rtp(8)) + Text("$"),
                      25);
    // The packet's payload type chooses the block type: 96 gives 4, 98 gives 5 and 8 gives 2. The
    // 0x80 set on 98 is RTP's marker bit, which must be masked off before the choice.
    EXPECT_EQ(second.blocks.WaitForCount(4),
              (std::vector<Sink::Block>{{1, Head()}, {4, Rtp(96)}, {5, Rtp(0x80 | 98)}, {2, Rtp(8)}}));
    const Wire packets = Rtp(96) + Rtp(0x80 | 98) + Rtp(8);
    EXPECT_EQ(sink.stream.WaitForSize(packets.size()), Converted(packets));
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(1, Converted(Head())));

    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_EQ(folder.Read("saved"), Converted(Head() + packets));
    // The callback and the save each have a transform of their own, made in the order in which
    // they were asked for. The callback's writes format 2, and save type 2 asks for format 5.
    const auto created = morvik.WaitForCalls("MORVIK_Create", 2);
    EXPECT_NE(created[0].text.find("[40], 2,"), std::string::npos) << created[0].text;
    EXPECT_NE(created[1].text.find("[40], 5,"), std::string::npos) << created[1].text;
}

// The device's end of a live view over UDP, which answers the library's greeting.
class UdpDelivery : public Delivery {
protected:
    // Starts `view` on channel 1 with a reply of this head type.
    void PlayOverUdp(uint8_t headType) {
        // The library adds 200, 6 for each channel and this offset to the device's port. With the
        // device at 8000 and the socket at 8306, the offset is 100. The cast wraps modulo 65536,
        // so a socket whose port lies below the device's works as well.
        const uint16_t offset = static_cast<uint16_t>(udp.Port() - device.Port() - 200 - 6);
        // The reply is the header's length of 40, the header, the port offset, and one byte that
        // tells the kind of stream.
        device.Reply(0x30001, Words({40}) + Head() + Words({offset}) + Wire(1, headType));
        view = Valid(Start({.lChannel = 1, .dwLinkMode = ZAFO_LINK_UDP}, &sink));
        // The greeting is the only place where the test learns the address the library receives
        // on, so it must be read before anything is sent.
        library = udp.ReceiveFrom().value().sender;
    }

    sim::Socket udp = sim::Socket::Udp();
    sim::Endpoint library;
};

TEST_F(UdpDelivery, HandsOnAndSavesEveryDatagram) {
    PlayOverUdp(0);
    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()));
    Wire sent;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        const Wire datagram = Pattern(1400, seed);
        sent = sent + datagram;
        udp.SendTo(library, datagram);
        // Waiting after each datagram keeps them from piling up in the socket's buffer, where UDP
        // may drop them.
        sink.stream.WaitForSize(sent.size());
    }
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_TRUE(sink.stream.All() == sent);
    EXPECT_TRUE(folder.Read("saved") == Head() + sent);
}

TEST_F(UdpDelivery, AStandardStreamIsPassedOnConvertedAndSaved) {
    StandIn<sim::Morvik> morvik;
    // Head type 4 makes this a standard stream. Each datagram is one bare RTP packet, without the
    // framing that a TCP link needs.
    PlayOverUdp(4);
    ASSERT_OK(ZAFO_DVR_SetStandardDataCallBack(view, Sink::Callback, &second));
    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()));

    const std::vector<Wire> packets{Rtp(96), Rtp(0), Rtp(8)};
    for (size_t i = 0; i < packets.size(); ++i) {
        udp.SendTo(library, packets[i]);
        // The header counts as a block, so after packet i there are i + 2.
        second.blocks.WaitForCount(i + 2);
    }
    EXPECT_EQ(second.blocks.All(),
              (std::vector<Sink::Block>{{1, Head()}, {4, Rtp(96)}, {5, Rtp(0)}, {2, Rtp(8)}}));
    const Wire all = packets[0] + packets[1] + packets[2];
    EXPECT_EQ(sink.stream.WaitForSize(all.size()), Converted(all));
    // A device of the private protocol has its standard header handed on as well.
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(1, Head()));
    // The plain callback gets two headers, the original and then the converted one. The file below
    // holds only the converted one.
    EXPECT_EQ(sink.blocks.Next(), Sink::Block(1, Converted(Head())));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_EQ(folder.Read("saved"), Converted(Head() + all));
}

TEST_F(Delivery, ACallbackInsideTheConverterMaySetAnother) {
    StandIn<sim::Morvik> morvik;
    morvik->DeliverInline(true);
    sink.onBlock = [this](int32_t handle, uint32_t type) {
        // The hook runs before the sink records the block, so the stream is empty only at the
        // first data block and the set happens once.
        if (type == ZAFO_STREAM_DATA && sink.stream.All().empty()) {
            EXPECT_OK(ZAFO_DVR_SetRealDataCallBack(handle, Sink::Callback, &second));
        }
    };
    Play(&sink, StandardReply()).Send(Framed(Rtp(96)) + Framed(Rtp(0)) + Text("$"));
    // The new callback gets the header but not the packet being delivered when it was set; its
    // data begins with the second packet.
    EXPECT_EQ(second.blocks.WaitForCount(2),
              (std::vector<Sink::Block>{{1, Converted(Head())}, {2, Converted(Rtp(0))}}));
}

// A block goes to the callbacks that were set as it came, as the converted stream's do above.
TEST_F(Delivery, ACallbackSetInsideAnotherGetsTheBlocksAfterTheOneUnderWay) {
    sink.onBlock = [this](int32_t handle, uint32_t type) {
        if (type == ZAFO_STREAM_DATA && sink.stream.All().empty()) {
            EXPECT_OK(ZAFO_DVR_SetRealDataCallBack(handle, Sink::Callback, &second));
        }
    };
    auto& link = Play(&sink);
    link.Send(Text("x"));
    // Two recorded blocks mean that the hook has run for "x", so the second callback is surely in
    // place before "y" is sent.
    sink.blocks.WaitForCount(2);
    link.Send(Text("y"));
    EXPECT_EQ(second.blocks.WaitForCount(2), (std::vector<Sink::Block>{{1, Head()}, {2, Text("y")}}));
    EXPECT_EQ(sink.stream.WaitForSize(2), Text("xy"));
}

TEST_F(Delivery, WithoutTheTransformLibraryAStandardStreamIsOnlyPassedOn) {
    Play(nullptr, StandardReply());
    EXPECT_FAILS(ZAFO_DVR_SetRealDataCallBack(view, Sink::Callback, &sink), ZAFO_ERR_LOAD_TRANSFORM);
    EXPECT_FAILS(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()), ZAFO_ERR_LOAD_TRANSFORM);
    EXPECT_OK(ZAFO_DVR_SetStandardDataCallBack(view, Sink::Callback, &second));
    // With a callback that needs converted data the start itself fails, while the start without
    // one above succeeded.
    EXPECT_NO_HANDLE(Start({.lChannel = 1}, &sink), ZAFO_ERR_LOAD_TRANSFORM);
    WaitForException(ZAFO_EXCEPTION_LIVE_VIEW);
}

TEST_F(Delivery, AnRtspStreamReachesBothKindsOfCallback) {
    StandIn<sim::Cordane> cordane;
    StandIn<sim::Morvik> morvik;
    cordane->SetStreamHeader(Head());
    LoginWithProtocol(0xF0);
    view = Valid(Start({.lChannel = 1, .dwLinkMode = ZAFO_LINK_UDP}, &sink));
    ASSERT_OK(ZAFO_DVR_SetStandardDataCallBack(view, Sink::Callback, &second));
    cordane->SendData(0, Rtp(96));
    EXPECT_EQ(second.blocks.WaitForCount(2), (std::vector<Sink::Block>{{1, Head()}, {4, Rtp(96)}}));
    EXPECT_EQ(sink.blocks.WaitForCount(2),
              (std::vector<Sink::Block>{{1, Converted(Head())}, {2, Converted(Rtp(96))}}));
    EXPECT_FAILS(ZAFO_DVR_PTZTrack_EX(view, 1), ZAFO_ERR_UNSUPPORTED);

    // Each save type names the format into which the transform writes the file.
    for (const auto& [saveType, format] : {std::pair{0u, "1"}, {2u, "5"}, {7u, "2"}, {8u, "8"}}) {
        const std::string path = folder.Path("saved" + std::to_string(saveType));
        ASSERT_OK(ZAFO_DVR_SaveRealData_V30(view, saveType, path.c_str()));
        // Older calls are dropped after the save is asked for, yet its create call is still found
        // below: the transform is made only with the save's first block.
        morvik.TakeCalls();
        cordane->SendData(0, Rtp(8));
        const std::string created = morvik.LastCall("MORVIK_Create").text;
        EXPECT_NE(created.find(std::string("[40], ") + format + ","), std::string::npos) << created;
        EXPECT_OK(ZAFO_DVR_StopSaveRealData(view));
        EXPECT_EQ(folder.Read("saved" + std::to_string(saveType)), Converted(Head() + Rtp(8)));
    }
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
}

}  // namespace
}  // namespace quorvex::test
