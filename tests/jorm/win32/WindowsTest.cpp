// What the Windows side has to bring about by itself.
#include <winsock2.h>

#include <future>

#include "../Loopback.h"
#include "jorm/Select.h"
#include "jorm/SocketOptions.h"

namespace quorvex::test {
namespace {

using WindowsSockets = NetworkTest;

constexpr uint8_t kOneByte[] = {7};

TEST_F(WindowsSockets, ShuttingDownEndsAReceiveThoughThePeerIsSilent) {
    const Link link;
    uint8_t byte[1];
    auto received = std::async(std::launch::async, [&] { return JORM_Recv(link.client, byte); });
    EXPECT_EQ(received.wait_for(std::chrono::milliseconds(kBriefMs)), std::future_status::timeout);
    ASSERT_TRUE(JORM_ShutDown(link.client));
    EXPECT_EQ(received.get(), 0);
}

TEST_F(WindowsSockets, ABlockingReceiveKeepsItsTimeOut) {
    const Link link;
    ASSERT_TRUE(JORM_SetTimeOut(link.client, 0, kBriefMs));
    uint8_t byte[1];
    EXPECT_EQ(JORM_Recv(link.client, byte), -1);
    EXPECT_TRUE(SocketWouldBlock());
}

TEST_F(WindowsSockets, UrgentDataIsNoFailure) {
    const Link link;
    ASSERT_EQ(send(static_cast<SOCKET>(link.server.Get()), "!", 1, MSG_OOB), 1);
    EXPECT_EQ(WaitForSocket(link.client, SocketReady::Readable, kBriefMs), WaitResult::TimedOut);
}

TEST_F(WindowsSockets, SelectTakesMoreThanAnFdSetHolds) {
    std::vector<Socket> sockets;
    SocketSet read;
    for (int i = 0; i <= FD_SETSIZE; ++i)
        read.push_back(sockets.emplace_back(Bound(SocketType::Datagram)));
    ASSERT_EQ(JORM_SendTo(sockets.front(), kOneByte, LocalAddressOf(sockets.back())), 1);
    const JORM_TIMEVAL_T limit = JORM_MsToTimeval(kLongMs);
    EXPECT_EQ(JORM_Select(&read, nullptr, nullptr, &limit), 1);
    EXPECT_EQ(read, SocketSet{sockets.back()});
}

TEST(Winsock, StaysStartedWhileASocketIsOpen) {
    ASSERT_TRUE(JORM_Init());
    const Link link;
    JORM_Fini();
    ASSERT_EQ(JORM_Send(link.client, kOneByte), 1);
    EXPECT_EQ(ReceiveExactly(link.server, 1), Buffer{7});
}

}  // namespace
}  // namespace quorvex::test
