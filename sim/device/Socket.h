#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "sim/device/Wire.h"

namespace quorvex::sim {

using Duration = std::chrono::milliseconds;
using Deadline = std::chrono::steady_clock::time_point;

// How long to wait for something that should happen: generous, since only a failing test waits it out.
constexpr Duration kPatience = std::chrono::seconds(20);
constexpr Duration kForever = std::chrono::hours(24 * 365);

inline Deadline After(Duration duration) {
    return std::chrono::steady_clock::now() + duration;
}

// Thrown by each WaitFor... whose event never came, which fails the test at that line.
struct NeverHappened : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kLoopback6 = "::1";

struct Endpoint {
    std::string address = kLoopback;
    uint16_t port = 0;  // To bind to: 0 picks a free one.
};

struct Datagram {
    Wire bytes;
    Endpoint sender;
};

// A socket that any thread may use, and close while others wait on it. Failing to open one throws.
class Socket {
public:
    // Bound, but refusing connections until Listen.
    static Socket Tcp(const Endpoint& local = {});
    // What it sends to a multicast group stays on this machine.
    static Socket Udp(const Endpoint& local = {});
    static Socket Connect(const Endpoint& peer);

    Socket(Socket&& other) noexcept : m_descriptor(std::move(other.m_descriptor)) {}

    uint16_t Port() const;
    // Where a connection comes from.
    Endpoint Peer() const;
    void Listen();
    std::optional<Socket> Accept(Duration timeout = kPatience);

    // False when the connection ended, or the peer took nothing for the whole time-out.
    bool Send(std::span<const uint8_t> bytes, Duration timeout = kPatience);
    // What has arrived: nothing after the time-out, and no bytes once the connection has ended.
    std::optional<Wire> Receive(Duration timeout = kPatience);
    // The same into the caller's buffer: the count, 0 once the connection has ended.
    std::optional<size_t> ReceiveInto(std::span<uint8_t> buffer, Duration timeout = kPatience);

    bool SendTo(const Endpoint& peer, std::span<const uint8_t> bytes);
    std::optional<Datagram> ReceiveFrom(Duration timeout = kPatience);

    // The peer reads to the end of the stream, but may go on sending.
    void FinishSending();
    // An orderly end, after all that was sent.
    void Close();
    // An abrupt end, which the peer sees as an error.
    void Reset();

private:
    struct Descriptor;

    explicit Socket(std::shared_ptr<Descriptor> descriptor) : m_descriptor(std::move(descriptor)) {}
    static Socket Bound(const Endpoint& local, int type);
    std::shared_ptr<Descriptor> Borrow() const;
    std::shared_ptr<Descriptor> Release();
    template <typename Attempt>
    std::optional<int64_t> Retry(bool writing, Duration timeout, Attempt attempt);

    mutable std::mutex m_mutex;
    // Shared with the calls in progress, so that its number is never reused under them.
    std::shared_ptr<Descriptor> m_descriptor;
};

// A port that nothing held a moment ago, for a server that the library is to start. It is never one that
// the system gives out by itself, so another process's connection can't take it meanwhile.
uint16_t FreePort(const std::string& address = kLoopback);
// The same for datagrams, whose ports are not those of streams: a port free for one may be taken for the
// other.
uint16_t FreeUdpPort(const std::string& address = kLoopback);

}  // namespace quorvex::sim
