#include <algorithm>
#include <atomic>
#include <thread>

#include "base/session/CommandRunner.h"
#include "support/DeviceTest.h"
#include "support/posix/ProcessState.h"

namespace quorvex::test {
namespace {

constexpr DeviceCommand kLargeReplyCommand{0x20A00, {.replies = ReplySize::Large}};
constexpr size_t kCalls = 10;
constexpr size_t kAllowedGrowth = 16 << 20;
constexpr uint32_t kLongReceiveTimeoutMs = 600000;

using ReplyMemoryTest = DeviceTest;

// Each reply announces the longest body and sends one byte of it, which is read only once the library has
// made room for what follows.
TEST_F(ReplyMemoryTest, RepliesThatOnlyAnnounceLongBodiesHoldLittleMemory) {
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(kLongReceiveTimeoutMs));
    // A connection still in the device's backlog looks like one that waits, but a reset would miss it.
    std::atomic<size_t> answered = 0;
    device.On(kLargeReplyCommand.code,
              [&answered, reply = sim::SendRaw(Words({(30 << 20) + 16, 0, 1, 0}) + Wire(1))](
                  const sim::Request& request, sim::Connection& link) {
                  reply(request, link);
                  ++answered;
              });
    const Device found = UserDevice();
    const uint16_t port = device.Port();
    const auto waiting = [port] {
        const std::vector<TcpConnection> connections = TcpConnections();
        return std::count_if(connections.begin(), connections.end(), [port](const TcpConnection& connection) {
            return connection.remotePort == port && connection.established && connection.unread == 0;
        });
    };

    const size_t before = ResidentBytes();
    std::vector<std::thread> calls;
    std::atomic<size_t> failed = 0;
    for (size_t i = 0; i < kCalls; ++i) {
        calls.emplace_back([&found, &failed] { failed += !QueryDvr(found, kLargeReplyCommand); });
    }
    EXPECT_TRUE(Eventually([&] { return answered == kCalls && static_cast<size_t>(waiting()) == kCalls; }));
    if (!kSanitizedMemory) {
        EXPECT_LT(ResidentBytes(), before + kAllowedGrowth);
    }
    device.ResetConnections();
    for (std::thread& call : calls)
        call.join();
    EXPECT_EQ(failed, kCalls);
}

}  // namespace
}  // namespace quorvex::test
