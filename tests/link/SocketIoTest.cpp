#include "base/error/LastError.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/protocol/SocketIo.h"
#include "jorm/Event.h"
#include "jorm/Loopback.h"
#include "jorm/Thread.h"
#include "support/Hex.h"

namespace quorvex::test {
namespace {

using SocketReceives = NetworkTest;

// A receive that filled its buffer is followed by one that does not wait first; what it finds, nothing, more
// bytes or the end, must come out as from a receive after the wait.
TEST_F(SocketReceives, AfterAFullReceiveTakeWhatFollowsWaitForTheRestAndSeeTheEnd) {
    Link link;
    const Deadline deadline(kLongMs);
    Buffer header(4);
    Buffer body(3);
    ASSERT_EQ(JORM_Send(link.server, Hex("0102030405")), 5);
    ASSERT_TRUE(DoRealRecvEx(link.client, SocketKind::Stream, header, deadline));
    EXPECT_EQ(header, Hex("01020304"));

    // One byte is there, the rest comes while the receive waits.
    Thread reader;
    reader.Start([&] { EXPECT_TRUE(DoRealRecvEx(link.client, SocketKind::Stream, body, deadline)); });
    ASSERT_EQ(JORM_Send(link.server, Hex("0607")), 2);
    reader.Join();
    EXPECT_EQ(body, Hex("050607"));

    link.server.Close();
    uint8_t byte[1];
    EXPECT_FALSE(DoRealRecvEx(link.client, SocketKind::Stream, byte, deadline));
    EXPECT_EQ(LastError(), ZAFO_ERR_SOCKET_CLOSED);
}

TEST_F(SocketReceives, AStopWinsOverBytesThatFollowAFullReceive) {
    const Link link;
    const Deadline deadline(kLongMs);
    Buffer part(2);
    ASSERT_EQ(JORM_Send(link.server, Hex("01020304")), 4);
    ASSERT_TRUE(DoRealRecvEx(link.client, SocketKind::Stream, part, deadline));
    Event stop;
    stop.Set();
    EXPECT_FALSE(DoRealRecvEx(link.client, SocketKind::Stream, part, deadline, &stop));
    EXPECT_EQ(LastError(), ZAFO_ERR_RECEIVE);
}

// A pair of UDP sockets, each connected to the other.
struct DatagramLink {
    DatagramLink() {
        EXPECT_TRUE(JORM_ConnectWithTimeOut(client, LocalAddressOf(server), kLongMs));
        EXPECT_TRUE(JORM_ConnectWithTimeOut(server, LocalAddressOf(client), kLongMs));
    }

    Socket client = Bound(SocketType::Datagram);
    Socket server = Bound(SocketType::Datagram);
};

Buffer TextBytes(std::string_view text) {
    return Buffer(text.begin(), text.end());
}

// Anyone who can reach a datagram socket may send it an empty datagram. A reply's reader drops it and reads
// on; on a stream, no bytes are still the peer's close.
TEST_F(SocketReceives, RepliesOverDatagramsPassAnEmptyDatagramAndOverAStreamSeeTheClose) {
    using Receive = std::function<bool(ProtocolSocket&, RECV_BUF&)>;
    const Receive reply = [](ProtocolSocket& socket, RECV_BUF& buffer) {
        return socket.ReceiveReply(buffer);
    };
    const Receive last = [](ProtocolSocket& socket, RECV_BUF& buffer) {
        return socket.ReceiveLastReply(buffer);
    };
    const Receive content = [](ProtocolSocket& socket, RECV_BUF& buffer) {
        return socket.ReceiveContent(buffer);
    };
    const Buffer header = Hex("00000012 00000000 00000001 00000000");
    struct Case {
        const char* name;
        Receive receive;
        bool toBuffer;  // else allocated
        bool http;
        Buffer first;
        Buffer second;
        uint32_t errorOnClose;
    };
    const Case cases[] = {
        {"reply", reply, true, false, header, TextBytes("hi"), ZAFO_ERR_SOCKET_CLOSED},
        {"allocated reply", reply, false, false, header, TextBytes("hi"), ZAFO_ERR_SOCKET_CLOSED},
        {"last reply", last, true, false, header, TextBytes("hi"), ZAFO_ERR_SOCKET_CLOSED},
        {"length-prefixed", content, true, false, Hex("00000006"), TextBytes("hi"), ZAFO_ERR_SOCKET_CLOSED},
        {"http", content, true, true, TextBytes("HTTP/1.1 200 OK\r\n"),
         TextBytes("Content-Length: 2\r\n\r\nhi"), ZAFO_ERR_RECEIVE},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        uint8_t room[64]{};
        const auto receive = [&](LINK_PARAM param, Socket socket) {
            ProtocolSocket receiver(param, std::move(socket));
            RECV_BUF buffer{.timeoutMs = kLongMs, .http = test.http};
            if (test.toBuffer) buffer.buffer = room;
            const bool received = test.receive(receiver, buffer);
            return std::pair(received, Buffer(buffer.Body().begin(), buffer.Body().end()));
        };

        DatagramLink datagrams;
        for (const Buffer& datagram : {test.first, Buffer(), test.second})
            ASSERT_EQ(JORM_Send(datagrams.server, datagram), static_cast<int>(datagram.size()));
        const auto [received, body] = receive(LINK_PARAM{.type = LinkType::Udp}, std::move(datagrams.client));
        EXPECT_TRUE(received);
        EXPECT_EQ(body,
                  test.http ? TextBytes("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi") : TextBytes("hi"));

        Link stream;
        ASSERT_EQ(JORM_Send(stream.server, test.first), static_cast<int>(test.first.size()));
        stream.server.Close();
        EXPECT_FALSE(receive(LINK_PARAM{.type = LinkType::Tcp}, std::move(stream.client)).first);
        EXPECT_EQ(LastError(), test.errorOnClose);
    }
}

// The first send of a request takes what the socket has room for; the rest must follow in order, and a stop
// set before it sends nothing.
using ProtocolSends = NetworkTest;

TEST_F(ProtocolSends, ASendLargerThanTheSocketsRoomArrivesWholeAndAStopSendsNothing) {
    Link link;
    const Buffer flood = Flood();
    ProtocolSocket sender(LINK_PARAM{}, std::move(link.client));
    Thread reader;
    Buffer received;
    reader.Start([&] { received = ReceiveExactly(link.server, flood.size()); });
    EXPECT_TRUE(sender.SendAll(flood));
    reader.Join();
    EXPECT_TRUE(received == flood);

    Event stop;
    stop.Set();
    EXPECT_FALSE(sender.SendAll(Hex("01"), &stop));
    EXPECT_EQ(LastError(), ZAFO_ERR_SEND);
    uint8_t byte[1];
    EXPECT_EQ(JORM_RecvWithTimeOut(link.server, byte, kBriefMs), -1);
}

}  // namespace
}  // namespace quorvex::test
