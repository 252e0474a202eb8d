#include <quorvex/sdk.h>

#include <algorithm>

#include "base/protocol/MonitorServer.h"
#include "support/LibraryTest.h"
#include "support/posix/ProcessState.h"

namespace quorvex::test {
namespace {

constexpr size_t kConnections = 200;
// Thread stacks and the first step of each buffer. A few frames of the largest size would be more.
constexpr size_t kAllowedGrowth = 16 << 20;
constexpr uint32_t kLongReceiveTimeoutMs = 600000;

// The accepted connections on the port that have read everything sent to them.
size_t DrainedConnections(uint16_t port) {
    const std::vector<TcpConnection> connections = TcpConnections();
    return std::count_if(connections.begin(), connections.end(), [port](const TcpConnection& connection) {
        return connection.localPort == port && connection.established && connection.unread == 0;
    });
}

using HeldMemoryTest = LibraryTest;

// Each connection sends the start of the longest frame of its form and one byte more, which is read only
// once the server has made room for what follows.
TEST_F(HeldMemoryTest, ConnectionsThatOnlyAnnounceLongFramesHoldLittleMemory) {
    const Wire announcements[] = {
        Hex("00600000 5a"),
        Hex("d7c9cec4 01140180 00111fff 00000000 00300000 5a"),
    };
    ASSERT_TRUE(ZAFO_DVR_SetRecvTimeOut(kLongReceiveTimeoutMs));
    for (const Wire& announcement : announcements) {
        SCOPED_TRACE(testing::PrintToString(announcement));
        const sim::Endpoint local{sim::kLoopback, sim::FreePort(sim::kLoopback)};
        std::atomic<size_t> delivered = 0;
        const MonitorHandle server =
            StartMonitorServer(JORM_MakeAddr(kFamilyIPv4, local.address, local.port).value(),
                               [&](ListenMessage&) { ++delivered; }, {.bigEndianLength = true});
        ASSERT_OK(server);

        const size_t before = ResidentBytes();
        std::vector<std::unique_ptr<sim::Connection>> links;
        for (size_t i = 0; i < kConnections; ++i) {
            links.push_back(std::make_unique<sim::Connection>(sim::Socket::Connect(local)));
            ASSERT_TRUE(links.back()->Send(announcement));
        }
        ASSERT_TRUE(Eventually([&] { return DrainedConnections(local.port) == kConnections; }));
        if (!kSanitizedMemory) {
            EXPECT_LT(ResidentBytes(), before + kAllowedGrowth);
        }
        EXPECT_EQ(delivered, 0u);
    }
}

}  // namespace
}  // namespace quorvex::test
