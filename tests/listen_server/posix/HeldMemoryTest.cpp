#include <quorvex/sdk.h>

#include <fstream>
#include <sstream>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/MonitorServer.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

constexpr size_t kConnections = 200;
// Thread stacks and the first step of each buffer; one frame of the largest size alone would be more.
constexpr size_t kAllowedGrowth = 20 << 20;
constexpr uint32_t kLongReceiveTimeoutMs = 600000;
constexpr uint32_t kEstablished = 1;

size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(line.find_first_of("0123456789"))) << 10;
    }
    return 0;
}

// How many of the accepted connections on the port have read everything that was sent to them.
size_t DrainedConnections(uint16_t port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    size_t drained = 0;
    while (std::getline(table, line)) {
        std::istringstream row(line);
        std::string slot, local, remote, state, queues;
        row >> slot >> local >> remote >> state >> queues;
        const bool ours = std::stoul(local.substr(local.find(':') + 1), nullptr, 16) == port;
        const bool unread = std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16) != 0;
        if (ours && std::stoul(state, nullptr, 16) == kEstablished && !unread) ++drained;
    }
    return drained;
}

class HeldMemoryTest : public LibraryTest {
protected:
    void TearDown() override {
        ZAFO_DVR_SetRecvTimeOut(m_oldTimeoutMs);
        LibraryTest::TearDown();
    }

    uint32_t m_oldTimeoutMs = GetGlobalCtrl().GetRecvTimeOut();
};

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
        EXPECT_LT(ResidentBytes(), before + kAllowedGrowth);
        EXPECT_EQ(delivered, 0u);
    }
}

}  // namespace
}  // namespace quorvex::test
