/*
 * Exercises the socket layer over real loopback connections, mostly confirming what one end did
 * from the other. The fixture starts the runtime before a test and ends it afterwards, and a Link
 * supplies a connected client and server. Brief limits are used where a wait should run out. The
 * flood is larger than the kernel buffers hold, so sending it stalls unless the peer reads, which
 * gives the tests a send that is reliably still under way.
 */
#include "jorm/Event.h"
#include "jorm/Loopback.h"
#include "jorm/Select.h"
#include "jorm/SocketOptions.h"
#include "jorm/Thread.h"
#include "support/Hex.h"
#include "support/Recorder.h"
#include "support/Wine.h"

namespace quorvex::test {
namespace {

using Sockets = NetworkTest;

TEST_F(Sockets, ConnectAndKnowTheirPeersInBothFamilies) {
    for (const int family : {kFamilyIPv4, kFamilyIPv6}) {
        const Socket listener = Listener(family);
        if (!listener && family == kFamilyIPv6) GTEST_SKIP() << "this machine has no IPv6";
        // Nobody has connected yet, so the wait runs out and yields no socket.
        EXPECT_FALSE(JORM_Accept(listener, nullptr, kBriefMs));

        const Socket client = Socket::Tcp(family);
        ASSERT_TRUE(JORM_ConnectWithTimeOut(client, LocalAddressOf(listener), kLongMs));
        JORM_ADDR_T peer{};
        const Socket server = JORM_Accept(listener, &peer, kLongMs);
        EXPECT_EQ(peer.family, family);
        // The address reported by the accept must be the client's own, port included.
        EXPECT_EQ(peer, LocalAddressOf(client));
        ASSERT_TRUE(JORM_GetSocketAddr(client, nullptr, &peer));
        EXPECT_EQ(peer, LocalAddressOf(listener));

        EXPECT_EQ(JORM_Send(client, Hex("010203")), 3);
        EXPECT_EQ(ReceiveExactly(server, 3), Hex("010203"));
    }
}

TEST_F(Sockets, AFailedConnectLeavesItsError) {
    // Bound but not listening, so a connection to its port is refused.
    const Socket deaf = Bound(SocketType::Stream);
    // The first fails in the background, the others at once.
    for (const JORM_ADDR_T& address :
         {LocalAddressOf(deaf), *JORM_MakeAddr(kFamilyIPv6, "::1", 9), JORM_ADDR_T{}}) {
        SCOPED_TRACE(address.family);
        // Cleared first, so that an error left by an earlier call cannot satisfy the check.
        JORM_SetLastError(0);
        // The temporary socket is closed before the error is read on the next line, so closing
        // must not overwrite it.
        EXPECT_FALSE(JORM_ConnectWithTimeOut(Socket::Tcp(kFamilyIPv4), address, kLongMs));
        EXPECT_NE(JORM_GetLastError(), 0);
        JORM_SetLastError(0);
        const Socket nonBlocking = Socket::Tcp(kFamilyIPv4, SocketMode::NonBlocking);
        EXPECT_FALSE(JORM_ConnectNonBlocking(nonBlocking, address, kLongMs));
        EXPECT_NE(JORM_GetLastError(), 0);
    }
}

TEST_F(Sockets, ASocketMadeNonBlockingConnectsAndStaysSo) {
    const Socket listener = Listener(kFamilyIPv4);
    const Socket client = Socket::Tcp(kFamilyIPv4, SocketMode::NonBlocking);
    ASSERT_TRUE(JORM_ConnectNonBlocking(client, LocalAddressOf(listener), kLongMs));
    const Socket server = JORM_Accept(listener, nullptr, kLongMs);
    Buffer nothing(1);
    // With nothing sent yet, a blocking socket would hang here; the failure shows that connecting
    // did not switch the mode.
    EXPECT_EQ(JORM_Recv(client, nothing), -1);
    EXPECT_TRUE(SocketWouldBlock());
    EXPECT_EQ(JORM_Send(server, Hex("07")), 1);
    // The timed receive does its own waiting, so it works on a non-blocking socket too.
    EXPECT_EQ(JORM_RecvWithTimeOut(client, nothing, kLongMs), 1);
}

TEST_F(Sockets, ASendWithoutLimitGoesOnUntilAllIsSent) {
    const Link link;
    const Buffer flood = Flood();
    ASSERT_TRUE(JORM_SetNonBlock(link.client, true));
    Thread sender;
    // Runs on its own thread because the send cannot finish until this one reads. Each time the
    // buffers fill, it has to wait and go on from where it stopped.
    sender.Start([&] { EXPECT_EQ(JORM_SendWithTimeOut(link.client, flood, kWaitForever), flood.size()); });
    EXPECT_TRUE(ReceiveExactly(link.server, flood.size()) == flood);
}

TEST_F(Sockets, ASendGivesUpOnAPeerThatDoesNotRead) {
    const Link link;
    const size_t sent = JORM_SendWithTimeOut(link.client, Flood(), kBriefMs);
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, kFloodSize);
    // Ends the stream, so the receiver stops after the last byte that was accepted instead of
    // waiting for the whole flood.
    JORM_ShutDown(link.client, ShutDownSide::Send);
    EXPECT_EQ(ReceiveExactly(link.server, kFloodSize).size(), sent);
}

TEST_F(Sockets, TransfersEndWhenTheLinkOrTheWaitFails) {
    Link link;
    uint8_t byte[1];
    EXPECT_EQ(JORM_RecvWithTimeOut(link.client, byte, kBriefMs), -1);
    link.server.Close();
    // The timed receive reports the peer's orderly close as -1, whereas the plain one below
    // returns 0.
    EXPECT_EQ(JORM_RecvWithTimeOut(link.client, byte, kWaitForever), -1);
    EXPECT_EQ(JORM_Recv(link.client, byte), 0);
    // Even a send without a time limit must return, with a short count, once the peer is gone.
    EXPECT_LT(JORM_SendWithTimeOut(link.client, Flood(), kWaitForever), kFloodSize);
    // Would raise SIGPIPE.
    EXPECT_TRUE(Eventually([&] { return JORM_Send(link.client, Hex("00")) == -1; }));
    EXPECT_EQ(JORM_Send(link.client, Hex("00")), -1);
    EXPECT_EQ(JORM_SendWithTimeOut(kInvalidSocket, Hex("00"), kWaitForever), 0u);
}

TEST_F(Sockets, AnEventStopsEveryWaitUntilItIsReset) {
    const Link link;
    const Socket listener = Listener();
    Event stop;
    Thread waiters[3];
    waiters[0].Start([&] { EXPECT_FALSE(JORM_Accept(listener, nullptr, kWaitForever, &stop)); });
    waiters[1].Start(
        [&] { EXPECT_LT(JORM_SendWithTimeOut(link.client, Flood(), kWaitForever, &stop), kFloodSize); });
    waiters[2].Start([&] {
        EXPECT_EQ(WaitForSocket(link.client, SocketReady::Readable, kWaitForever, &stop),
                  WaitResult::Stopped);
    });
    // The flood from the second waiter makes this end readable, and an event that is not set does
    // not get in the way.
    EXPECT_EQ(WaitForSocket(link.server, SocketReady::Readable, kLongMs, &stop), WaitResult::Ready);
    stop.Set();
    for (Thread& waiter : waiters) {
        waiter.Join();
    }
    // The unread flood is still there, so the socket is ready as well; the event takes precedence.
    EXPECT_EQ(WaitForSocket(link.server, SocketReady::Readable, kLongMs, &stop), WaitResult::Stopped);
    EXPECT_FALSE(JORM_ConnectWithTimeOut(Socket::Tcp(kFamilyIPv4), LocalAddressOf(listener), kLongMs, &stop));

    stop.Reset();
    // The reset must also clear the handle that waits poll, or later waits would stop at once.
    EXPECT_EQ(WaitForSocket(stop.PollHandle(), SocketReady::Readable, 0), WaitResult::TimedOut);
    // Shows too that the connect stopped above left no connection behind to accept.
    EXPECT_EQ(WaitForSocket(listener, SocketReady::Readable, kBriefMs, &stop), WaitResult::TimedOut);
}

TEST_F(Sockets, DatagramsCarryTheirSender) {
    const Socket from = Bound(SocketType::Datagram);
    const Socket to = Bound(SocketType::Datagram);
    Buffer received(2);
    JORM_ADDR_T sender{};
    // Limits the receive, so the plain call below returns -1 on a blocking socket instead of
    // hanging.
    ASSERT_TRUE(JORM_SetTimeOut(to, 0, kBriefMs));
    EXPECT_EQ(JORM_RecvFrom(to, received, &sender), -1);

    ASSERT_EQ(JORM_SendTo(from, Hex("abcd"), LocalAddressOf(to)), 2);
    ASSERT_EQ(WaitForSocket(to, SocketReady::Readable, kLongMs), WaitResult::Ready);
    uint32_t readable = 0;
    EXPECT_TRUE(JORM_IoCtl(to, SocketControl::GetBytesReadable, readable));
    EXPECT_EQ(readable, 2u);
    EXPECT_EQ(JORM_RecvFrom(to, received, &sender), 2);
    EXPECT_EQ(received, Hex("abcd"));
    EXPECT_EQ(sender, LocalAddressOf(from));

    ASSERT_TRUE(JORM_SetNonBlock(to, true));
    EXPECT_EQ(JORM_Recv(to, received), -1);
    EXPECT_TRUE(SocketWouldBlock());
}

TEST_F(Sockets, SelectKeepsTheReadyOnesAndCountsItsTimeDown) {
    const Link link;
    SocketSet read{link.client, link.server};
    JORM_TIMEVAL_T timeout{0, kBriefMs * 1000};
    EXPECT_EQ(JORM_SelectEx(&read, nullptr, nullptr, &timeout), 0);
    EXPECT_TRUE(read.empty());
    // The time spent waiting has been taken off the caller's value.
    EXPECT_LT(timeout.microseconds, int32_t{kBriefMs * 1000});

    JORM_Send(link.client, Hex("01"));
    // The client is writable at once, so without this wait the select could return 1 before the
    // byte arrived.
    ASSERT_EQ(WaitForSocket(link.server, SocketReady::Readable, kLongMs), WaitResult::Ready);
    // The call before emptied the set, so it has to be filled again.
    read = {link.client, link.server};
    SocketSet write{link.client};
    SocketSet error{link.server};
    // Counts one readable and one writable socket; the null timeout means no limit.
    EXPECT_EQ(JORM_Select(&read, &write, &error, nullptr), 2);
    EXPECT_EQ(read, SocketSet{link.server});
    EXPECT_TRUE(JORM_FdIsSet(link.client, write));
    EXPECT_FALSE(JORM_FdIsSet(link.server, error));
}

TEST_F(Sockets, OptionsTakeEffect) {
    const Socket socket = Bound(SocketType::Datagram);
    EXPECT_TRUE(JORM_SetTTL(socket, 9));
    EXPECT_EQ(JORM_GetTTL(socket), 9);
    int sendSize = 0;
    int receiveSize = 0;
    // A size of 0 leaves that buffer as it was.
    EXPECT_TRUE(JORM_SetBuffSize(socket, 16384, 0));
    EXPECT_TRUE(JORM_SetBuffSize(socket, 0, 65536));
    EXPECT_TRUE(JORM_GetBuffSize(socket, &sendSize, &receiveSize));
    EXPECT_GE(sendSize, 16384);
    // Linux reports twice the size asked for, here 32768 and 131072, so the ratio of 4 is compared
    // and not the exact figures.
    EXPECT_EQ(receiveSize, 4 * sendSize);
    // A loopback address is no multicast group, so joining it fails.
    EXPECT_FALSE(JORM_JoinMultiCastGroup(socket, LocalAddressOf(socket), {}));
    EXPECT_FALSE(JORM_SetNoDelay(kInvalidSocket, true));
}

// A plain close reads as 0.
TEST_F(Sockets, ClosingWithoutLingeringResetsTheConnection) {
    if (UnderWine()) GTEST_SKIP() << kWineCannotReset;
    Link link;
    // A linger time of 0 makes the close drop the connection with a reset.
    ASSERT_TRUE(JORM_LingerOn(link.server, 0));
    link.server.Close();
    uint8_t byte[1];
    EXPECT_EQ(JORM_Recv(link.client, byte), -1);
}

}  // namespace
}  // namespace quorvex::test
