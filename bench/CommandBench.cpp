#include <quorvex/config.h>
#include <quorvex/config/network.h>

#include "base/session/CommandRunner.h"
#include "base/usercontrol/Device.h"
#include "sim/device/Device.h"
#include "support/BareExchange.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kAnyCommand = 0x20100;
constexpr double kMicroseconds = 1e6;

// Gives every request the same reply, from one thread; a login passes on any reply that is long enough. The
// simulated device spends a thread on each connection, which would add to both sides and flatter the ratio.
class BareServer {
public:
    explicit BareServer(const sim::Wire& body)
        : m_reply(sim::ReplyFrame(sim::kStatusOk, body, sim::Identity().version)) {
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
    const sim::Wire m_reply;
    sim::Socket m_listener = sim::Socket::Tcp();
    std::thread m_thread;
};

void CompareWithBareSockets(const char* what, const sim::Wire& replyBody,
                            const std::function<bool(int32_t)>& call) {
    constexpr size_t kRounds = 5000;
    const BareServer server(replyBody);
    // Asked once: each ask is a system call, which would weigh on the bare sides alone.
    const uint16_t port = server.Port();
    const int32_t user = Login(port);
    const Buffer request(32);
    Buffer reply(server.ReplySize());
    const auto bare = [&](auto exchange) {
        return [&, exchange] {
            return SecondsOf([&] { Require(exchange(port, request, reply), "the bare exchange"); });
        };
    };
    const Measure measures[] = {[&] { return SecondsOf([&] { Require(call(user), what); }); },
                                bare(BareExchange), bare(BareExchangeWithLibraryCalls)};
    const std::vector<double> seconds = CompareAll(measures, kRounds);
    Report({.what = std::string(what) + ", against bare sockets",
            .unit = "us",
            .figure = seconds[0] * kMicroseconds,
            .baseline = seconds[1] * kMicroseconds,
            .atMost = 1.15});
    // The least that the library's calls cost, which bounds what it can reach.
    Report({.what = "the bare exchange with the library's calls",
            .unit = "us",
            .figure = seconds[2] * kMicroseconds,
            .baseline = seconds[1] * kMicroseconds});
}

const Benchmark kCommand("command", [] {
    const sim::Wire body = sim::LoginReplyBody({}, 1);
    Buffer reply(body.size());
    CompareWithBareSockets("one command", body, [&](int32_t user) {
        return SimpleCommandToDvr(*Device::Find(user), kAnyCommand, {}, reply).has_value();
    });
});

const Benchmark kConfig("config", [] {
    // Every one of the record's twelve address slots is in use, with both families.
    CompareWithBareSockets("get of the network record", sim::Pattern(492).U32(0, 492), [](int32_t user) {
        ZAFO_DVR_NET_CFG cfg;
        uint32_t returned = 0;
        return ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &cfg, sizeof cfg, &returned) !=
               ZAFO_FALSE;
    });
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
