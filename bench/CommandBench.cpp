#include <quorvex/config.h>
#include <quorvex/config/network.h>

#include <quorvex/tools.h>

#include <optional>
#include <thread>

#include "jorm/bytes/Bytes.h"
#include "sim/device/Device.h"
#include "support/BareExchange.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr double kMicroseconds = 1e6;
constexpr size_t kCommandBytes = 12;  // of a request header

// Answers a login with the login's reply and any other request with `reply`, from one thread; a login passes
// on any reply that is long enough. The simulated device spends a thread on each connection, which would
// add to both sides and flatter the ratio. Both the library and the bare exchanges talk to this server.
class BareServer {
public:
    explicit BareServer(const sim::Wire& body)
        : m_login(sim::ReplyFrame(sim::kStatusOk, sim::LoginReplyBody({}, 1), sim::Identity().version)),
          m_reply(sim::ReplyFrame(sim::kStatusOk, body)) {
        m_listener.Listen();
        m_thread = std::thread([this] {
            while (auto socket = m_listener.Accept(sim::kForever)) {
                const std::optional<sim::Wire> request = socket->Receive();
                socket->Send(IsLogin(request) ? m_login : m_reply);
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
    static bool IsLogin(const std::optional<sim::Wire>& request) {
        if (!request || request->size() < kCommandBytes + sizeof(uint32_t)) return false;
        const uint32_t command = request->U32At(kCommandBytes);
        return command == sim::kLogin || command == sim::kEncipheredLogin;
    }

    const sim::Wire m_login;
    const sim::Wire m_reply;
    sim::Socket m_listener = sim::Socket::Tcp();
    std::thread m_thread;
};

// What a command's exchange and the get's are made of: the body that the server answers with, and the
// export that the library runs for it.
struct Exchange {
    sim::Wire replyBody;
    bool (*call)(int32_t user);
};

// Called through pointers that the optimiser can't see through, so that each export stays a function of its
// own, as it is in the shared library, and its instructions can be counted inside it.
ZAFO_BOOL(ZAFO_CALL* volatile g_testAlive)(int32_t) = ZAFO_DVR_TestDVRAlive;
ZAFO_BOOL(ZAFO_CALL* volatile g_getConfig)
(int32_t, uint32_t, int32_t, void*, uint32_t, uint32_t*) = ZAFO_DVR_GetDVRConfig;

bool TestAlive(int32_t user) {
    return g_testAlive(user) != ZAFO_FALSE;
}

bool GetNetwork(int32_t user) {
    ZAFO_DVR_NET_CFG cfg;
    uint32_t returned = 0;
    return g_getConfig(user, ZAFO_CFG_GET_NETWORK, 0, &cfg, sizeof cfg, &returned) != ZAFO_FALSE;
}

Exchange Alive() {
    return {{}, TestAlive};
}

// Every one of the record's twelve address slots is in use, with both families.
Exchange Network() {
    return {sim::Pattern(492).U32(0, 492), GetNetwork};
}

// One server, the library's user and the bare sides' buffers, for timing and for counting alike.
class Exchanges {
public:
    explicit Exchanges(const Exchange& exchange)
        : m_call(exchange.call),
          m_server(exchange.replyBody),
          m_port(m_server.Port()),
          m_user(Login(m_port)),
          m_reply(m_server.ReplySize()) {}

    void Library(const char* what) const { Require(m_call(m_user), what); }
    void SameCalls() {
        Require(BareExchangeWithLibraryCalls(m_port, m_request, m_reply), "the bare exchange");
    }
    void SixCalls() { Require(BareExchange(m_port, m_request, m_reply), "the bare exchange"); }

private:
    bool (*m_call)(int32_t);
    const BareServer m_server;
    // Asked once: each ask is a system call, which would weigh on the bare sides alone.
    const uint16_t m_port;
    const int32_t m_user;
    const Buffer m_request = Buffer(32);
    Buffer m_reply;
};

void CompareWithBareSockets(const char* what, const Exchange& exchange, double atMost) {
    constexpr size_t kRounds = 5000;
    Exchanges sides(exchange);
    const Measure measures[] = {[&] { return SecondsOf([&] { sides.Library(what); }); },
                                [&] { return SecondsOf([&] { sides.SameCalls(); }); },
                                [&] { return SecondsOf([&] { sides.SixCalls(); }); }};
    const std::vector<double> seconds = CompareAll(measures, kRounds);
    Report({.what = std::string(what) + ", against the same calls bare",
            .unit = "us",
            .figure = seconds[0] * kMicroseconds,
            .baseline = seconds[1] * kMicroseconds,
            .atMost = atMost});
    Report({.what = "  the same against the fewest calls bare",
            .unit = "us",
            .figure = seconds[0] * kMicroseconds,
            .baseline = seconds[2] * kMicroseconds});
    // What the calls themselves cost beyond the fewest that do the exchange.
    Report({.what = "  the same calls bare, against the fewest",
            .unit = "us",
            .figure = seconds[1] * kMicroseconds,
            .baseline = seconds[2] * kMicroseconds});
}

// The first calls bind symbols and fill caches, which later calls don't pay.
constexpr size_t kWarmUpCalls = 20;

void CountLibrary(const Exchange& exchange, size_t calls) {
    Exchanges sides(exchange);
    for (size_t i = 0; i < kWarmUpCalls; ++i) {
        sides.Library("warming up");
    }
    StartCounting();
    for (size_t i = 0; i < calls; ++i) {
        sides.Library("a counted call");
    }
    StopCounting();
}

// Both bare sides in turn, so that either may be counted.
void CountBare(const Exchange& exchange, size_t calls) {
    Exchanges sides(exchange);
    for (size_t i = 0; i < kWarmUpCalls; ++i) {
        sides.SameCalls();
        sides.SixCalls();
    }
    StartCounting();
    for (size_t i = 0; i < calls; ++i) {
        sides.SameCalls();
        sides.SixCalls();
    }
    StopCounting();
}

const Benchmark kCommand("command", [] { CompareWithBareSockets("one command", Alive(), 1.03); });

const Benchmark kConfig("config", [] { CompareWithBareSockets("get of record 1000", Network(), 1.06); });

const CountedWork kCountCommand("command", [](size_t calls) { CountLibrary(Alive(), calls); });
const CountedWork kCountBareCommand("bare command", [](size_t calls) { CountBare(Alive(), calls); });
const CountedWork kCountGet("get", [](size_t calls) { CountLibrary(Network(), calls); });
const CountedWork kCountBareGet("bare get", [](size_t calls) { CountBare(Network(), calls); });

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
