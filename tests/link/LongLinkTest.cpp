#include <algorithm>
#include <future>
#include <thread>

#include "base/protocol/IOrynProtocolInstance.h"
#include "base/usercontrol/UserCtrl.h"
#include "support/DeviceTest.h"
#include "support/Wine.h"

namespace quorvex::test {
namespace {

// A command for each kind of link and framing.
constexpr uint32_t kThreadPackets = 0x30101;
constexpr uint32_t kThreadStream = 0x130000;
constexpr uint32_t kQueuePackets = 0x111020;
constexpr uint32_t kQueueStream = 0x30000;
constexpr uint32_t kSearch = 0x30100;

struct Delivery {
    Wire data;
    uint32_t error = 0;
};

// What the modules that open these links say of them.
LinkFacts FactsOf(uint32_t command) {
    constexpr LinkFacts kThreadStreamLink{.framing = Framing::Stream, .rtspWhenAsked = true};
    constexpr LinkFacts kQueueStreamLink{
        .receiver = Receiver::SharedWorkers, .framing = Framing::Stream, .rtspWhenAsked = true};
    switch (command) {
    case kThreadPackets: return {.rtspWhenAsked = true};
    case kThreadStream:
    case 0x130001: return kThreadStreamLink;
    case kQueuePackets: return {.receiver = Receiver::SharedWorkers};
    case kQueueStream:
    case 0x30001:
    case 0x111273: return kQueueStreamLink;
    case kSearch: return {.receiver = Receiver::SharedWorkers, .reportsSilence = true};
    case 0x111FFF: return {.receiver = Receiver::SharedWorkers, .framing = Framing::PushPackets};
    default: return {};
    }
}

class LongLinkTest : public DeviceTest {
protected:
    void TearDown() override {
        link.reset();
        DeviceTest::TearDown();
    }

    LINK_PARAM Param(uint32_t command) {
        LINK_PARAM param = LinkParamOf(*GetLoginRecord(user), command);
        param.facts = FactsOf(command);
        return param;
    }

    sim::Connection& Open(uint32_t command, uint32_t timeoutMs = 60000) {
        Start(command, timeoutMs);
        Listen();
        return device.WaitForLink(command);
    }

    // Opened and started, with no callback yet.
    void Start(uint32_t command, uint32_t timeoutMs = 60000) {
        link.reset();
        deliveries.Clear();
        device.Hold(command);
        link = OpenCommandConnection(Param(command));
        RECV_BUF reply;
        EXPECT_OK(link->SendCommandWithRecv(command, {}, reply));
        link->SetRecvTimeout(timeoutMs);
    }

    // Listening, after a greeting that showed the peer where to send.
    sim::Endpoint OpenOverUdp(uint32_t command, sim::Socket& peer) {
        deliveries.Clear();
        LINK_PARAM param = Param(command);
        param.type = LinkType::Udp;
        JORM_SetAddrPort(param.deviceAddress, peer.Port());
        link = OpenCommandConnection(param);
        Listen();
        EXPECT_EQ(link->SendContentWithoutRecv(Text("U"), 1000), 1u);
        return peer.ReceiveFrom().value().sender;
    }

    void Listen() {
        EXPECT_OK(link->SetRecvDataCallBack([this](Bytes data, uint32_t error) {
            if (inCallback) inCallback();
            deliveries.Add({Wire(data.data(), data.size()), error});
            return error == 0 || error == 10;
        }));
        link->CallBackContrl(true);
    }

    Delivery NextButSilence() {
        return deliveries.WaitFor([](const Delivery& delivery) { return delivery.error != 10; });
    }

    LINK_HANDLE link;
    Recorder<Delivery> deliveries;
    std::function<void()> inCallback;
    Gate entered;
    Gate leave;
};

class BothKindsTest : public LongLinkTest, public testing::WithParamInterface<uint32_t> {};
INSTANTIATE_TEST_SUITE_P(Links, BothKindsTest, testing::Values(kThreadPackets, kQueuePackets));

TEST_P(BothKindsTest, DeliversPacketsWholeHoweverTheyAreCut) {
    sim::Connection& peer = Open(GetParam());
    std::vector<Wire> packets;
    Wire merged;
    for (const size_t size : {1, 1020, 200000, 62000, 3, 300000, 7, (3 << 20) - 4, 2}) {
        packets.push_back(Packet(Pattern(size, static_cast<uint32_t>(size))));
        merged += packets.back();
    }
    peer.Send(merged);
    packets.push_back(Packet(Text("split")));
    peer.SendInPieces(packets.back(), 1);
    for (const Wire& packet : packets) {
        const Delivery delivery = deliveries.Next();
        ASSERT_EQ(delivery.error, 0u);
        ASSERT_TRUE(delivery.data == packet) << packet.size();
    }
}

TEST_P(BothKindsTest, SendsLeaveWholeAndInOrderFromBuffersThatAreReused) {
    sim::Connection& peer = Open(GetParam());
    auto read = std::async(std::launch::async, [&] { return peer.Read(30 * 100000); });
    Wire expected;
    Wire buffer;
    for (uint32_t i = 0; i < 30; ++i) {
        expected += buffer = Pattern(100000, i);
        ASSERT_EQ(link->SendContentWithoutRecv(buffer, kWaitForever), buffer.size());
    }
    EXPECT_TRUE(read.get() == expected);

    // What is sent just before the close still arrives.
    EXPECT_OK(link->SendHeaderWithoutRecv(0x30006, Words({4})));
    link.reset();
    EXPECT_EQ(peer.WaitForRequest(0x30006).body, Words({4}));
    EXPECT_TRUE(peer.WaitForClose());
}

TEST_P(BothKindsTest, CloseWaitsForTheCallbackAndNoneFollows) {
    inCallback = [this] {
        entered.Open();
        leave.Wait();
    };
    Open(GetParam()).Send(Packet(Text("one")) + Packet(Text("two")));
    entered.Wait();
    link->StopLinkInConnection();
    auto closed = std::async(std::launch::async, [&] { link->CloseConnection(); });
    EXPECT_EQ(closed.wait_for(30ms), std::future_status::timeout);
    leave.Open();
    closed.get();
    EXPECT_EQ(deliveries.Count(), 1u);
    EXPECT_FAILS(link->SendHeaderWithoutRecv(1, {}), 8);
    EXPECT_FAILS(link->EnlargeSocketBuffer(1, 2), 12);
}

TEST_P(BothKindsTest, TheCallbackMayDropTheLastReference) {
    inCallback = [this] {
        entered.Wait();
        link.reset();
    };
    sim::Connection& peer = Open(GetParam());
    entered.Open();
    peer.Send(Packet(Text("one")) + Packet(Text("two")));
    EXPECT_EQ(deliveries.Next().data, Packet(Text("one")));
    EXPECT_TRUE(peer.WaitForClose());
    EXPECT_EQ(deliveries.Count(), 1u);
}

TEST_F(LongLinkTest, TellsTheOwnerHowReceptionEnded) {
    using End = std::function<void(sim::Connection&)>;
    const auto length = [](int64_t word) -> End {
        return [=](sim::Connection& peer) { peer.Send(Words({word})); };
    };
    const End hangUp = &sim::Connection::HangUp;
    const std::tuple<uint32_t, End, uint32_t> cases[] = {
        {kThreadPackets, hangUp, 73},
        {kThreadStream, hangUp, 73},
        {kQueuePackets, hangUp, 9},
        {kQueueStream, hangUp, 9},
        {kThreadPackets, length(4), 9},
        {kThreadPackets, length((3 << 20) + 1), 9},
        {kQueuePackets, length(0), 9},
        {kQueuePackets, length(3), 9},
        {kQueuePackets, length((10 << 20) + 1), 9},
    };
    for (const auto& test : cases) {
        const auto& [command, end, error] = test;
        end(Open(command));
        EXPECT_EQ(deliveries.Next().error, error) << &test - cases;
    }
}

TEST_F(LongLinkTest, TellsTheOwnerOfAReset) {
    if (UnderWine()) GTEST_SKIP() << kWineCannotReset;
    const std::pair<uint32_t, uint32_t> cases[] = {
        {kThreadPackets, 9}, {kThreadStream, 9}, {kQueuePackets, 73}, {kQueueStream, 73}};
    for (const auto& [command, error] : cases) {
        Open(command).Reset();
        EXPECT_EQ(deliveries.Next().error, error) << command;
    }
}

TEST_F(LongLinkTest, TheQueueTakesPacketsUpToTenMegabytes) {
    const Wire packet = Packet(Pattern((10 << 20) - 4));
    Open(kQueuePackets).Send(Words({4}) + packet);
    EXPECT_EQ(deliveries.Next().data, Words({4}));
    EXPECT_TRUE(deliveries.Next().data == packet);
}

TEST_F(LongLinkTest, StreamsArriveAsTheyWereSent) {
    const Wire stream = Pattern(1 << 20);
    for (const uint32_t command : {kThreadStream, kQueueStream}) {
        sim::Connection& peer = Open(command);
        EXPECT_OK(link->EnlargeSocketBuffer(1, 16));
        peer.Send(stream);
        Wire received;
        while (received.size() < stream.size())
            received += deliveries.Next().data;
        EXPECT_TRUE(received == stream);
    }
}

// While the callback is disabled the link reads on and hands nothing over; enabled again, it delivers.
TEST_F(LongLinkTest, ADisabledCallbackGetsNothingUntilItIsEnabledAgain) {
    for (const uint32_t command : {kThreadStream, kQueuePackets, kQueueStream}) {
        SCOPED_TRACE(command);
        sim::Connection& peer = Open(command);
        peer.Send(Packet(Text("one")));
        EXPECT_EQ(deliveries.Next().data, Packet(Text("one")));
        link->EnableCallBack(false);
        peer.Send(Packet(Text("two")));
        // Long enough for a link that ignored the setting to have delivered.
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(deliveries.Count(), 1u);

        link->EnableCallBack(true);
        peer.Send(Packet(Text("three")));
        const Wire three = Packet(Text("three"));
        const Delivery last = deliveries.WaitFor([&](const Delivery& delivery) {
            return delivery.data.size() >= three.size() &&
                   std::equal(three.begin(), three.end(), delivery.data.end() - three.size());
        });
        EXPECT_EQ(last.error, 0u);
    }
}

// An owner may keep the blocks where the link received them until it hears that their views end.
TEST_F(LongLinkTest, AStreamsKeptBlocksStayAsReceivedUntilTheirViewsEnd) {
    const Wire stream = Pattern(1 << 20);
    // Outside the loop: a link that has been let go may still end its views a moment later.
    std::mutex lock;
    std::vector<std::pair<Bytes, Wire>> kept;
    Wire received;
    size_t changed = 0;
    for (const uint32_t command : {kThreadStream, kQueueStream}) {
        received.clear();
        Start(command);
        const auto keep = [&](Bytes data, uint32_t error) {
            const std::lock_guard guard(lock);
            kept.emplace_back(data, Wire(data.data(), data.size()));
            received += kept.back().second;
            return error == 0;
        };
        const auto viewsEnd = [&] {
            const std::lock_guard guard(lock);
            for (const auto& [view, copy] : kept)
                changed += Wire(view.data(), view.size()) == copy ? 0 : 1;
            kept.clear();
        };
        ASSERT_OK(link->SetRecvDataCallBack(keep, viewsEnd));
        link->CallBackContrl(true);
        device.WaitForLink(command).Send(stream);
        EXPECT_TRUE(Eventually([&] {
            const std::lock_guard guard(lock);
            return received.size() >= stream.size();
        }));
        link->CloseConnection();
        link.reset();
        EXPECT_TRUE(Eventually([&] {
            const std::lock_guard guard(lock);
            return kept.empty();
        })) << command;

        const std::lock_guard guard(lock);
        EXPECT_TRUE(received == stream) << command;
        EXPECT_EQ(changed, 0u) << command;
    }
}

TEST_F(LongLinkTest, SilenceIsReportedAndLosesNoPartOfAPacket) {
    const Wire packet = Packet(Text("interrupted"));
    for (const uint32_t command : {kThreadPackets, kSearch}) {
        sim::Connection& peer = Open(command, 5);
        for (const Wire& piece : {packet.Slice(0, 2), packet.Slice(2, 5)}) {
            peer.Send(piece);
            for (const Delivery& delivery : deliveries.WaitForCount(deliveries.Count() + 3)) {
                EXPECT_EQ(delivery.error, 10u);
                EXPECT_TRUE(delivery.data.empty());
            }
        }
        peer.Send(packet.Slice(7));
        EXPECT_EQ(NextButSilence().data, packet);
    }

    Open(kQueuePackets, 1).SendInPieces(packet, 5, 10ms);
    EXPECT_EQ(deliveries.Next().data, packet);
}

// The watch reports silence on a thread of its own, while the link's blocks come on the queue's workers:
// the callback must never be in both at once, however near a block comes to the end of a silence.
TEST_F(LongLinkTest, AReportOfSilenceNeverRunsBesideABlock) {
    std::atomic<int> inside = 0;
    std::atomic<int> overlaps = 0;
    inCallback = [&] {
        if (inside++ != 0) ++overlaps;
        std::this_thread::sleep_for(1ms);
        --inside;
    };
    sim::Connection& peer = Open(kSearch, 1);
    constexpr int kBlocks = 300;
    for (int block = 0; block < kBlocks; ++block) {
        peer.Send(Packet(Text("tick")));
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + block % 9 * 500));
    }
    EXPECT_TRUE(Eventually([&] { return deliveries.Count() > kBlocks; }));
    // No callback runs once this returns, so none uses what this test holds.
    link->CloseConnection();
    EXPECT_EQ(overlaps, 0);
}

// A block that comes while silence is reported waits for the report, and must hold nothing then that a
// close from the report's callback waits for.
TEST_F(LongLinkTest, AReportOfSilenceMayCloseItsLinkWhileABlockWaitsForIt) {
    Start(kSearch, 1);
    sim::Connection& peer = device.WaitForLink(kSearch);
    std::atomic<bool> reported = false;
    Gate closed;
    EXPECT_OK(link->SetRecvDataCallBack([&](Bytes, uint32_t error) {
        if (error != ZAFO_ERR_RECEIVE_TIMEOUT || reported.exchange(true)) return true;
        // Long enough for a worker to take the block and wait behind this report.
        peer.Send(Packet(Text("late")));
        std::this_thread::sleep_for(100ms);
        link->StopLinkInConnection();
        link->CloseConnection();
        closed.Open();
        return false;
    }));
    link->CallBackContrl(true);
    EXPECT_TRUE(closed.Wait());
    link->CloseConnection();
}

// A report of silence whose callback wants no more ends a stream's reception, though its receive is still
// pending: what comes afterwards reaches nobody.
TEST_F(LongLinkTest, AStreamWhoseSilenceEndedItDeliversNothingMore) {
    device.Hold(kQueueStream);
    LINK_PARAM param = Param(kQueueStream);
    param.facts.reportsSilence = true;
    link = OpenCommandConnection(param);
    RECV_BUF reply;
    ASSERT_OK(link->SendCommandWithRecv(kQueueStream, {}, reply));
    link->SetRecvTimeout(5);
    std::atomic<int> reports = 0;
    std::atomic<int> blocks = 0;
    ASSERT_OK(link->SetRecvDataCallBack([&](Bytes, uint32_t error) {
        if (error != ZAFO_ERR_RECEIVE_TIMEOUT) return ++blocks, true;
        ++reports;
        return false;
    }));
    link->CallBackContrl(true);
    sim::Connection& peer = device.WaitForLink(kQueueStream);
    EXPECT_TRUE(Eventually([&] { return reports > 0; }));
    peer.Send(Text("late"));
    // On loopback the block comes within this, and without the end it would be delivered.
    std::this_thread::sleep_for(200ms);
    link->CloseConnection();
    EXPECT_EQ(blocks, 0);
    EXPECT_EQ(reports, 1);
}

TEST_F(LongLinkTest, APausedLinkTakesACommandAndDropsWhatWasUnderWay) {
    sim::Connection& peer = Open(kThreadPackets, 200);
    const Wire stale = Packet(Pattern(40000));
    peer.Send(stale.Slice(0, 10));
    EXPECT_EQ(deliveries.Next().error, 10u);
    link->CallBackContrl(false);
    link->SetRecvTimeout(20000);
    peer.Send(stale.Slice(10) + Packet(Text("stale too")));
    EXPECT_OK(link->AbandonDataInSocketBuffer());

    peer.Send(sim::ReplyFrame(1, Text("answer")) + Packet(Text("fresh")));
    RECV_BUF reply;
    EXPECT_OK(link->SendCommandWithRecv(0x30105, {}, reply));
    EXPECT_EQ(Wire(reply.allocated), Text("answer"));
    link->CallBackContrl(true);
    EXPECT_EQ(NextButSilence().data, Packet(Text("fresh")));

    link->CallBackContrl(false);
    peer.Send(Words({4}));
    EXPECT_FAILS(link->AbandonDataInSocketBuffer(), 9);
}

TEST_F(LongLinkTest, ASendCountsItsBytesAndIsInterruptedByAStop) {
    sim::Connection& peer = Open(kThreadPackets);
    const Wire upload = Pattern(1 << 20);
    // Windows takes a buffer of any size whole, so it is a later one that finds no room.
    size_t sent = 0;
    size_t wholeSends = 0;
    while ((sent = link->SendContentWithoutRecv(upload, 20)) == upload.size())
        ++wholeSends;
    EXPECT_EQ(LastError(), 8u);
    for (size_t i = 0; i < wholeSends; ++i)
        ASSERT_TRUE(peer.Read(upload.size()) == upload);
    EXPECT_EQ(link->SendContentWithoutRecv(Text("end"), kWaitForever), 3u);
    EXPECT_TRUE(peer.Read(sent + 3) == upload.Slice(0, sent) + Text("end"));

    auto stuck = std::async(std::launch::async, [&] {
        while (link->SendContentWithoutRecv(upload, kWaitForever) == upload.size()) {
        }
    });
    EXPECT_EQ(stuck.wait_for(100ms), std::future_status::timeout);
    link->CloseConnection();
    stuck.get();
}

TEST_F(LongLinkTest, QueuedSendsAreBoundedWhenThePeerReadsNothing) {
    Open(kQueuePackets);
    const Wire block(1 << 20);
    int accepted = 0;
    while (accepted < 100 && link->SendContentWithoutRecv(block, 0) > 0)
        ++accepted;
    EXPECT_LT(accepted, 100);
    EXPECT_EQ(LastError(), 8u);
}

TEST_F(LongLinkTest, AQueueLinkWhoseReplyFailsIsOfNoMoreUse) {
    const std::pair<sim::Handler, uint32_t> cases[] = {{sim::HangUp(), 9},
                                                       {sim::SendRaw(Words({0x7FFFFFFF, 0, 1, 0})), 41},
                                                       {sim::SendRaw(Words({32, 0, 1, 0})), 10}};
    for (const auto& [answer, error] : cases) {
        device.On(kQueuePackets, answer);
        link = OpenCommandConnection(Param(kQueuePackets));
        RECV_BUF reply{.timeoutMs = error == 10 ? 30u : 0u};
        EXPECT_FAILS(link->SendCommandWithRecv(kQueuePackets, {}, reply), error);
    }
    EXPECT_FAILS(link->SendHeaderWithoutRecv(1, {}), 8);
}

// Anyone who can reach the socket may send an empty datagram: it ends nothing, and the next one still comes.
TEST_F(LongLinkTest, ReceivesDatagrams) {
    for (const uint32_t command : {0x30001u, 0x130001u, kThreadPackets, kQueuePackets}) {
        SCOPED_TRACE(command);
        sim::Socket peer = sim::Socket::Udp();
        const sim::Endpoint sender = OpenOverUdp(command, peer);
        const auto datagram = [&](size_t size) {
            return FactsOf(command).framing == Framing::Stream ? Pattern(size) : Packet(Pattern(size));
        };
        peer.SendTo(sender, datagram(1400));
        peer.SendTo(sender, {});
        peer.SendTo(sender, datagram(9));
        for (const size_t size : {1400, 9}) {
            const Delivery delivery = deliveries.Next();
            EXPECT_EQ(delivery.error, 0u);
            EXPECT_EQ(delivery.data, datagram(size));
        }
        EXPECT_EQ(deliveries.Count(), 2u);
    }
}

// Nor is it a packet to drop for a drain.
TEST_F(LongLinkTest, ADrainOfDatagramsPassesAnEmptyOne) {
    sim::Socket peer = sim::Socket::Udp();
    const sim::Endpoint sender = OpenOverUdp(kThreadPackets, peer);
    link->SetRecvTimeout(2000);
    link->CallBackContrl(false);
    peer.SendTo(sender, {});
    EXPECT_OK(link->AbandonDataInSocketBuffer());
    link->CallBackContrl(true);
    peer.SendTo(sender, Packet(Text("fresh")));
    EXPECT_EQ(NextButSilence().data, Packet(Text("fresh")));
}

TEST_F(LongLinkTest, HearsOnlyItsOwnMulticastGroup) {
    if (UnderWine()) GTEST_SKIP() << "Under Wine a socket hears every group that is joined on its port";
    LINK_PARAM param = Param(0x111273);
    const uint16_t port = sim::FreePort();
    param.type = LinkType::Multicast;
    param.localAddress = *JORM_MakeAddr(kFamilyIPv4, "127.0.0.1", port);
    param.groupAddress = *JORM_MakeAddr(kFamilyIPv4, "239.255.7.1", port);
    const LINK_HANDLE otherDevice = OpenCommandConnection(param);
    param.groupAddress = *JORM_MakeAddr(kFamilyIPv4, "239.255.7.2", port);
    link = OpenCommandConnection(param);
    ASSERT_OK(otherDevice && link);
    Listen();

    sim::Socket peer = sim::Socket::Udp();
    peer.SendTo({"239.255.7.1", port}, Text("theirs"));
    peer.SendTo({"239.255.7.2", port}, Text("ours"));
    EXPECT_EQ(deliveries.Next().data, Text("ours"));
}

TEST_F(LongLinkTest, RefusesWhatItCannotOpen) {
    LINK_PARAM param = Param(0x30C00);
    param.type = LinkType::RtspTcp;
    EXPECT_FAILS(OpenCommandConnection(param), 17);

    param.type = LinkType::Multicast;
    param.localAddress = *JORM_MakeAddr(kFamilyIPv4, "127.0.0.1", sim::FreePort());
    param.groupAddress = param.localAddress;
    EXPECT_FAILS(OpenCommandConnection(param), 70);

    Open(kThreadPackets);
    EXPECT_FAILS(link->OpenConnection(Param(kThreadPackets)), 12);
}

TEST_F(LongLinkTest, TheReceiveThreadCanCutPushPackets) {
    const Wire longHead = Hex("d7c9cec4 02180100 00000007 00000008 00000009 00000002");
    const std::tuple<Wire, Wire, uint32_t> cases[] = {
        {Text("junk"), Text("junk"), 0},
        {Hex("d7c9cec4 01140100 00000007 00000008 00000000"),
         Hex("d7c9cec4 01140100 00000007 00000008 00000000"), 0},
        {longHead + Text("hi"), Hex("d7c9cec4 02180100 00000007 00000002 00000009 6869"), 0},
        {Hex("d7c9cec4 01130100"), Hex("d7c9cec4 01130100"), 6},
        {Hex("d7c9cec4 00140100"), Hex("d7c9cec4 00140100"), 6},
        {Hex("d7c9cec4 02070100"), Hex("d7c9cec4 02070100"), 6},
        {Hex("d7c9cec4 02810100"), Hex("d7c9cec4 02810100"), 6},
        {Hex("d7c9cec4 01140100 00000007 00000008 00300001"),
         Hex("d7c9cec4 01140100 00000007 00000008 00300001"), 9},
    };
    device.Hold(0x111FFF);
    for (const auto& [sent, delivered, error] : cases) {
        link = std::make_shared<IOrynProtocolInstance>();
        RECV_BUF reply;
        ASSERT_OK(link->OpenConnection(Param(0x111FFF)) && link->SendCommandWithRecv(0x111FFF, {}, reply));
        Listen();
        device.WaitForLink(0x111FFF).SendInPieces(sent, 5);
        const Delivery delivery = deliveries.Next();
        EXPECT_EQ(delivery.data, delivered);
        EXPECT_EQ(delivery.error, error);
        link->CloseConnection();
    }
}

TEST(PauseGateTest, HoldsADeliveryUntilResumedClosedOrLongEnough) {
    PauseGate brief(1ms);
    brief.Pause();
    EXPECT_TRUE(PauseGate::Pass(brief));

    PauseGate gate(1h);
    for (const bool close : {false, true}) {
        gate.Pause();
        auto passed =
            std::async(std::launch::async, [&] { return static_cast<bool>(PauseGate::Pass(gate)); });
        EXPECT_EQ(passed.wait_for(20ms), std::future_status::timeout);
        close ? gate.Close() : gate.Resume();
        EXPECT_EQ(passed.get(), !close);
    }
}

}  // namespace
}  // namespace quorvex::test
