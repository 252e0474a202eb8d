#include "base/protocol/CommandRunner.h"
#include "sim/device/Device.h"
#include "support/BareExchange.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kAnyCommand = 0x20100;
constexpr double kMicroseconds = 1e6;

// Gives every request the reply to a login, from one thread. The simulated device spends a thread on each
// connection, which would add to both sides and flatter the ratio.
class BareServer {
public:
    BareServer() {
        m_listener.Listen();
        m_thread = std::thread([this] {
            while (auto socket = m_listener.Accept(sim::kForever)) {
                socket->Receive();
                socket->Send(m_reply);
                socket->Receive();  // The client closes first.
            }
        });
    }

    ~BareServer() {
        m_listener.Close();
        m_thread.join();
    }

    uint16_t Port() const { return m_listener.Port(); }
    size_t ReplySize() const { return m_reply.size(); }

private:
    const sim::Wire m_reply =
        sim::ReplyFrame(sim::kStatusOk, sim::LoginReplyBody({}, 1), sim::Identity().version);
    sim::Socket m_listener = sim::Socket::Tcp();
    std::thread m_thread;
};

const Benchmark kCommand("command", [] {
    constexpr size_t kRounds = 5000;
    const BareServer server;
    const int32_t user = Login(server.Port());
    const Buffer request(32);
    Buffer reply(server.ReplySize());
    const Timings timings = Compare(
        [&] { Require(SimpleCommandToDvr(user, kAnyCommand, {}, reply).has_value(), "the command"); },
        [&, port = server.Port()] { Require(BareExchange(port, request, reply), "the bare exchange"); },
        kRounds);
    Report({.what = "one command, against bare sockets",
            .unit = "us",
            .figure = timings.subject * kMicroseconds,
            .baseline = timings.baseline * kMicroseconds,
            .atMost = 1.5});
});

const Benchmark kUsers("users", [] {
    constexpr int kMostUsers = 2048;
    sim::Device device;
    device.StopLogging();
    const double seconds = SecondsOf([&] {
        for (int i = 0; i < kMostUsers; ++i) {
            Login(device.Port());
        }
    });
    Report({.what = "users logged in at once",
            .figure = static_cast<double>(device.LoginCount()),
            .atLeast = kMostUsers});
    Report({.what = "one login, with its challenge",
            .unit = "us",
            .figure = seconds / kMostUsers * kMicroseconds});
});

}  // namespace
}  // namespace quorvex::bench
