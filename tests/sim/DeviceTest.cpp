// The simulated device against hand-written requests: every other test relies on it.
#include <gtest/gtest.h>

#include "sim/device/Ciphers.h"
#include "support/Wire.h"

namespace quorvex::test {
namespace {

using sim::Connection;
using sim::ReplyFrame;
using sim::Socket;

class SimulatedDevice : public testing::Test {
protected:
    static Wire Command(uint32_t command, const Wire& body = {}, uint32_t session = 0x10001) {
        return Wire(32).U32(0, 32 + body.size()).U8(4, 99).U32(12, command).U32(20, session) + body;
    }

    static Wire Login(uint32_t command, const Wire& credentials) {
        return Wire(36).U32(0, 84).U8(4, 90).U32(12, command) + credentials;
    }

    std::unique_ptr<Connection> Send(const Wire& request) {
        auto link = std::make_unique<Connection>(Socket::Connect({device.Address(), device.Port()}));
        link->Send(request);
        return link;
    }

    Wire Ask(const Wire& request) { return Packet(Send(request)->ReadPacket().value()); }

    sim::Device device{{.checksSessions = false}};
};

TEST(SimulatedCiphers, MatchPublishedVectors) {
    EXPECT_EQ(ToHex(sim::Md5(Text("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(sim::HmacMd5(Text("Jefe"), Text("what do ya want for nothing?"))),
              "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(sim::Base64(Text("foob")), "Zm9vYg==");
    // Made with OpenSSL's DES, one pass at a time.
    EXPECT_EQ(
        ToHex(sim::Encipher(Hex("4be2c7190a5df386e1b0c94d27a856f3"), Text("a name of twenty-six bytes"))),
        "d116e563402a81f1119e0f51fd0cf9e860e1a7dda58c061637366504f3c05c6d");
}

TEST_F(SimulatedDevice, KnowsASessionFromLoginUntilItForgets) {
    device.SetIdentity({.type = 300, .loginBytes = {{64, 8}}, .form = sim::LoginForm::Enciphered});
    EXPECT_EQ(Ask(Command(sim::kKeepAlive)), Hex("00000010 00000000 0000001e 00000000"));
    EXPECT_EQ(Ask(Login(0x10000, Wire(48))).U32At(8), 39u);
    EXPECT_EQ(Ask(Login(0x10010, Wire(48))).U32At(8), 3u);

    const Wire reply = Ask(Login(0x10010, sim::ExpectedCredentials(device.GetIdentity(), {})));
    EXPECT_EQ(reply.Slice(0, 20), Hex("0000006c 00000000 00000001 04012e05 00010001"));
    EXPECT_EQ(reply.Slice(16 + 64, 4), Hex("08 00 012c"));
    EXPECT_EQ(Ask(Command(sim::kKeepAlive)), ReplyFrame(1));
    EXPECT_EQ(Ask(Command(0x12345)), ReplyFrame(13));

    device.Restart();
    EXPECT_EQ(Ask(Command(sim::kKeepAlive)), ReplyFrame(30));
}

TEST_F(SimulatedDevice, StoresRecordsByKeyAndRunsOnceHandlersFirst) {
    device.Store(0x100, 0x101, Text("old"), 4);
    device.Once(0x100, sim::Answer(7));
    Ask(Command(0x101, Words({2}) + Text("new")));
    EXPECT_EQ(Ask(Command(0x100, Words({2}))), ReplyFrame(7));
    EXPECT_EQ(Ask(Command(0x100, Words({2}))), ReplyFrame(1, Text("new")));
    EXPECT_EQ(Ask(Command(0x100, Words({1}))), ReplyFrame(1, Text("old")));
    EXPECT_EQ(device.Commands(), (std::vector<uint32_t>{0x101, 0x100, 0x100, 0x100}));
}

TEST_F(SimulatedDevice, GuardsACommandAheadOfItsOnceAndLastingHandlers) {
    device.Reply(0x100, Text("ok"));
    device.Guard(0x100, [](const sim::Request& request) { return request.body == Words({9}) ? 7u : 1u; });
    device.Once(0x100, sim::Answer(Text("once")));
    EXPECT_EQ(Ask(Command(0x100, Words({9}))), ReplyFrame(7));
    EXPECT_EQ(Ask(Command(0x100, Words({1}))), ReplyFrame(1, Text("once")));
    EXPECT_EQ(Ask(Command(0x100, Words({1}))), ReplyFrame(1, Text("ok")));
    EXPECT_EQ(Ask(Command(0x100, Words({9}))), ReplyFrame(7));
}

TEST_F(SimulatedDevice, IgnoresTheFixedLengthOfTwoCommands) {
    EXPECT_EQ(Ask(Command(0x111095, Text("abc")).U32(0, 184)), ReplyFrame(13));
    EXPECT_EQ(device.LastRequest().body, Text("abc"));
}

TEST_F(SimulatedDevice, HandsAHeldLinkToTheTestAndTakesItBack) {
    device.Hold(0x30101);
    const auto peer = Send(Command(0x30101) + Text("upload"));
    Connection& link = device.WaitForLink(0x30101);
    EXPECT_EQ(link.Read(6), Text("upload"));
    link.SendInPieces(Packet(Text("frame")), 2);

    device.Serve(link);
    peer->Send(Command(0x30103));
    device.WaitForRequest(0x30103);
    link.HangUp();
    EXPECT_EQ(peer->ReadToEnd(), ReplyFrame(1) + Packet(Text("frame")));
}

TEST_F(SimulatedDevice, AnswersPushFramesOnAConnectionThatItDialled) {
    Socket listener = Socket::Tcp();
    listener.Listen();
    device.Reply(0x100, Text("ok"));
    device.Serve(device.Dial(listener.Port()));
    Connection peer(listener.Accept().value());
    peer.Send(Hex("d7c9cec4 01140100 00000100 00000007 00000000"));
    EXPECT_EQ(peer.Read(22), Hex("d7c9cec4 01140180 00000100 00000007 00000002 6f6b"));
}

TEST_F(SimulatedDevice, StopEndsStalledHandlersAndRefusesConnections) {
    device.On(0x100, [](const sim::Request&, Connection& link) { link.Stall(); });
    device.On(0x101, [](const sim::Request&, Connection& link) { link.Send(Wire(32 << 20), sim::kForever); });
    const auto stalled = Send(Command(0x100));
    const auto unread = Send(Command(0x101));
    device.WaitForRequest(0x100);
    device.WaitForRequest(0x101);
    device.Stop();
    EXPECT_TRUE(stalled->WaitForClose());
    EXPECT_THROW(Send({}), std::runtime_error);
}

TEST(SimulatedSocket, CarriesDatagramsInBothFamilies) {
    for (const char* address : {sim::kLoopback, sim::kLoopback6}) {
        Socket sender = Socket::Udp({address});
        Socket receiver = Socket::Udp({address});
        sender.SendTo({address, receiver.Port()}, Text("U"));
        const sim::Datagram datagram = receiver.ReceiveFrom().value();
        EXPECT_EQ(datagram.bytes, Text("U"));
        EXPECT_EQ(datagram.sender.port, sender.Port());
    }
}

}  // namespace
}  // namespace quorvex::test
