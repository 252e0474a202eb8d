#include "base/protocol/MonitorServer.h"

#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

struct Received {
    Wire data;
    uint32_t error;
    bool isPush;
    std::string peer;
};

class ListeningServer : public LibraryTest {
protected:
    void TearDown() override {
        server = nullptr;
        LibraryTest::TearDown();
    }

    JORM_ADDR_T Address() const {
        return JORM_MakeAddr(local.address == sim::kLoopback ? kFamilyIPv4 : kFamilyIPv6, local.address,
                             local.port)
            .value();
    }

    void Start(MonitorOptions options = {.bigEndianLength = true}, const char* address = sim::kLoopback) {
        server = nullptr;
        local = {address, sim::FreePort(address)};
        server = StartMonitorServer(
            Address(), [this](ListenMessage& message) { OnMessage(message); }, options);
        ASSERT_OK(server);
    }

    void OnMessage(ListenMessage& message) {
        if (alsoOnMessage) alsoOnMessage(message);
        received.Add({Wire(message.data.data(), message.data.size()), message.error, message.isPush,
                      JORM_GetAddrString(message.peer)});
    }

    std::unique_ptr<sim::Connection> Send(const Wire& bytes) {
        auto link = std::make_unique<sim::Connection>(sim::Socket::Connect(local));
        link->Send(bytes);
        return link;
    }

    sim::Endpoint local;
    ListenCallback alsoOnMessage;
    Recorder<Received> received;
    Gate gate;
    Socket kept;
    MonitorHandle server;
};

TEST_F(ListeningServer, DeliversOneFrameInEitherLengthOrderAndCloses) {
    for (const bool bigEndian : {true, false}) {
        const char* const address = bigEndian ? sim::kLoopback : sim::kLoopback6;
        Start({.bigEndianLength = bigEndian}, address);
        for (const size_t size : {4, 8, 6 << 20}) {
            Wire frame(size, 0x5A);
            bigEndian ? frame.U32(0, size) : frame.LittleU32(0, size);
            const auto link = Send(frame);
            const Received message = received.Next();
            EXPECT_EQ(message.data, frame);
            EXPECT_FALSE(message.isPush);
            EXPECT_EQ(message.peer, address);
            EXPECT_TRUE(link->WaitForClose());
        }
    }
}

TEST_F(ListeningServer, SkipsKeepAlivesButNotAFrameTooShortToBeOne) {
    Start();
    const auto link = Send({});
    link->SendInPieces(Hex("00000007 ff0002  00000008 ff000200  00000005 ff"), 3);
    EXPECT_EQ(received.Next().data, Hex("00000005 ff"));
}

TEST_F(ListeningServer, AReplyIsDeliveredWholeBeforeTheClose) {
    const Wire reply = Pattern(1 << 20);
    alsoOnMessage = [reply](ListenMessage& message) {
        JORM_SendWithTimeOut(message.socket, reply, kWaitForever);
    };
    Start();
    EXPECT_EQ(Send(Packet({}))->ReadToEnd(), reply);
}

TEST_F(ListeningServer, APushConnectionCanBeKeptBeyondTheServer) {
    alsoOnMessage = [this](ListenMessage& message) { kept = std::move(message.socket); };
    Start();
    const Wire request = Hex("d7c9cec4 01140100 00010000 00000007 00000064") + Pattern(100);
    const auto link = Send(request + Text("more"));
    const Received message = received.Next();
    EXPECT_EQ(message.data, request);
    EXPECT_TRUE(message.isPush);

    EXPECT_OK(StopMonitorServer(server));
    Wire following(4);
    JORM_Recv(kept, following);
    EXPECT_EQ(following, Text("more"));
    JORM_Send(kept, Text("ok"));
    EXPECT_EQ(link->Read(2), Text("ok"));
}

TEST_F(ListeningServer, CutsALongerPushHeaderToTwentyBytes) {
    Start();
    const auto link =
        Send(Wire(255, 0xEE).Put(0, Hex("d7c9cec4 02ff0100 00030101 00000007")).U32(251, 4) + Text("body"));
    EXPECT_EQ(received.Next().data, Hex("d7c9cec4 02ff0100 00030101 00000007 00000004") + Text("body"));
}

TEST_F(ListeningServer, ReportsABadMessageWithoutData) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"00000003", 9},
        {"00600001", 9},
        {"d7c9cec4 00140100", 6},
        {"d7c9cec4 01180100", 6},
        {"d7c9cec4 02070100", 6},
        {"d7c9cec4 02130100", 6},
        {"d7c9cec4 01140100 00010000 00000000 00000003", 9},
        {"d7c9cec4 01140100 00010000 00000000 00300001", 9},
        {"00000010 0102", 73},
        {"", 73},
    };
    Start();
    for (const auto& [bytes, error] : cases) {
        SCOPED_TRACE(bytes);
        const auto link = Send(Hex(bytes));
        link->FinishSending();
        const Received message = received.Next();
        EXPECT_EQ(message.error, error);
        EXPECT_EQ(message.data, Wire());
        EXPECT_TRUE(link->WaitForClose());
    }
}

TEST_F(ListeningServer, ASilentPeerTimesOutWithoutHoldingUpOthers) {
    ZAFO_DVR_SetRecvTimeOut(1000);
    Start();
    const auto silent = Send(Hex("0000"));
    const auto talking = Send(Packet(Text("x")));
    received.WaitFor([](const Received& message) { return message.data.size() == 5; });
    EXPECT_EQ(received.Next().error, 10u);
}

TEST_F(ListeningServer, ReportsAFullQueueAndClosesItAtStop) {
    ZAFO_DVR_SetRecvTimeOut(60000);
    alsoOnMessage = [this](ListenMessage&) { gate.Wait(); };
    Start({.maxWorkers = 1, .maxWaiting = 2});
    const std::array links = {Send({}), Send({}), Send({})};
    EXPECT_EQ(WaitForException(0x8022), (Exception{0x8022, -1, -1}));

    gate.Open();
    EXPECT_OK(StopMonitorServer(server));
    for (const auto& link : links) {
        EXPECT_TRUE(link->WaitForClose());
    }
    for (const Received& message : received.All()) {
        EXPECT_EQ(message.error, 0u);
    }
    EXPECT_FAILS(StopMonitorServer(server), 17);
}

TEST_F(ListeningServer, ACallbackMayStopItsServer) {
    alsoOnMessage = [this](ListenMessage&) { EXPECT_OK(gate.Wait() && StopMonitorServer(server)); };
    Start();
    gate.Open();
    const auto link = Send(Packet(Text("x")));
    EXPECT_EQ(received.Next().data, Packet(Text("x")));
    EXPECT_TRUE(link->WaitForClose());
    EXPECT_THROW(Send({}), std::runtime_error);
}

TEST_F(ListeningServer, CallbacksMayStopEachOthersServers) {
    Recorder<bool> entered;
    Recorder<bool> stopped;
    MonitorHandle servers[2];
    std::vector<std::unique_ptr<sim::Connection>> links;
    for (const int i : {0, 1}) {
        local.port = sim::FreePort();
        servers[i] = StartMonitorServer(Address(), [&, i](ListenMessage&) {
            entered.Add(true);
            entered.WaitForCount(3);
            stopped.Add(StopMonitorServer(servers[1 - i]));
        });
        links.push_back(Send(Hex("04000000")));
    }
    entered.Add(true);
    EXPECT_EQ(stopped.WaitForCount(2), std::vector({true, true}));
    ZAFO_DVR_Cleanup();
}

TEST_F(ListeningServer, RefusesAForeignAddressAndATwentyFirstServer) {
    EXPECT_FAILS(StartMonitorServer(*JORM_MakeAddr(kFamilyIPv4, "192.0.2.1", 0), {}), 72);
    std::vector<MonitorHandle> servers(20);
    for (MonitorHandle& handle : servers) {
        ASSERT_OK(handle = StartMonitorServer(Address(), {}));
    }
    EXPECT_FAILS(StartMonitorServer(Address(), {}), 41);
    EXPECT_OK(StopMonitorServer(servers[3]));
    EXPECT_OK(StartMonitorServer(Address(), {}));
}

TEST_F(ListeningServer, AnswersOnlyWholeProbesWithTheSendersAddress) {
    const Wire probe = Hex("d7c9cec4 01140100 00111420 00000009 00000000");
    for (const auto& [address, seen] : {std::pair(sim::kLoopback, Hex("7f000001") + Wire(16)),
                                        std::pair(sim::kLoopback6, Wire(20).U8(19, 1))}) {
        Start({.protocol = ListenProtocol::Udp}, address);
        sim::Socket device = sim::Socket::Udp({address});
        const Wire other = Wire(probe).U32(12, 1);
        for (const Wire& ignored :
             {Wire(other).U8(0, 0), Wire(other).U8(11, 0), other.Slice(0, 19), other + Wire(1005)}) {
            device.SendTo(local, ignored);
        }
        device.SendTo(local, probe + Text("tail"));
        EXPECT_EQ(device.ReceiveFrom().value().bytes, probe + seen + Wire(8).U16(0, device.Port()));
    }
}

}  // namespace
}  // namespace quorvex::test
