// What the Windows side has to bring about by itself.
#include <winsock2.h>

#include <cstring>
#include <future>

#include "../Loopback.h"
#include "jorm/Select.h"
#include "jorm/SocketOptions.h"
#include "jorm/win32/Adapters.h"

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

TEST(WindowsAdapters, AHardwareAddressTooLongToListLeavesOnlyItselfOut) {
    IP_ADAPTER_INFO system{};
    std::strcpy(system.AdapterName, "{7}");
    std::memset(system.Address, 0xab, sizeof system.Address);
    system.AddressLength = sizeof system.Address + 1;
    std::strcpy(system.IpAddressList.IpAddress.String, "10.9.8.7");
    std::strcpy(system.IpAddressList.IpMask.String, "255.0.0.0");
    const JORM_ADAPTER_INFO adapter = os::AdapterOf(system, nullptr);
    EXPECT_EQ(adapter.name, "{7}");
    EXPECT_TRUE(adapter.hardwareAddress.empty());
    ASSERT_EQ(adapter.addresses.size(), 1u);
    EXPECT_EQ(adapter.addresses[0].address, "10.9.8.7");

    system.AddressLength = 6;
    EXPECT_EQ(os::AdapterOf(system, nullptr).hardwareAddress, std::vector<uint8_t>(6, 0xab));
}

}  // namespace
}  // namespace quorvex::test
