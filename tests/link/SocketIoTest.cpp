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
    ASSERT_TRUE(DoRealRecvEx(link.client, header, deadline));
    EXPECT_EQ(header, Hex("01020304"));

    // One byte is there, the rest comes while the receive waits.
    Thread reader;
    reader.Start([&] { EXPECT_TRUE(DoRealRecvEx(link.client, body, deadline)); });
    ASSERT_EQ(JORM_Send(link.server, Hex("0607")), 2);
    reader.Join();
    EXPECT_EQ(body, Hex("050607"));

    link.server.Close();
    uint8_t byte[1];
    EXPECT_FALSE(DoRealRecvEx(link.client, byte, deadline));
    EXPECT_EQ(LastError(), ZAFO_ERR_SOCKET_CLOSED);
}

TEST_F(SocketReceives, AStopWinsOverBytesThatFollowAFullReceive) {
    const Link link;
    const Deadline deadline(kLongMs);
    Buffer part(2);
    ASSERT_EQ(JORM_Send(link.server, Hex("01020304")), 4);
    ASSERT_TRUE(DoRealRecvEx(link.client, part, deadline));
    Event stop;
    stop.Set();
    EXPECT_FALSE(DoRealRecvEx(link.client, part, deadline, &stop));
    EXPECT_EQ(LastError(), ZAFO_ERR_RECEIVE);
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
