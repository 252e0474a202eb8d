#include "sim/device/Socket.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "NativeSockets.h"

namespace quorvex::sim {
namespace {

constexpr int kWriteSliceMs = 10;
constexpr size_t kChunkSize = 65536;

struct Address {
    Address() = default;

    explicit Address(const Endpoint& endpoint) {
        native::Start();
        if (inet_pton(AF_INET, endpoint.address.c_str(), &v4.sin_addr) == 1) {
            v4.sin_family = AF_INET;
            v4.sin_port = htons(endpoint.port);
            size = sizeof v4;
        } else if (inet_pton(AF_INET6, endpoint.address.c_str(), &v6.sin6_addr) == 1) {
            v6.sin6_family = AF_INET6;
            v6.sin6_port = htons(endpoint.port);
        } else {
            throw std::invalid_argument("not an address: " + endpoint.address);
        }
    }

    Endpoint ToEndpoint() {
        const bool isV4 = any.sa_family == AF_INET;
        char text[INET6_ADDRSTRLEN] = "";
        inet_ntop(any.sa_family, isV4 ? static_cast<void*>(&v4.sin_addr) : &v6.sin6_addr, text, sizeof text);
        return {text, ntohs(isV4 ? v4.sin_port : v6.sin6_port)};
    }

    union {
        sockaddr any;
        sockaddr_in v4;
        sockaddr_in6 v6{};
    };
    socklen_t size = sizeof v6;
};

template <typename T>
void SetOption(native::Handle handle, int level, int name, const T& value) {
    setsockopt(handle, level, name, reinterpret_cast<const char*>(&value), sizeof value);
}

// Without delay, so that bytes sent in pieces also arrive in pieces.
void PrepareStream(native::Handle handle) {
    SetOption(handle, IPPROTO_TCP, TCP_NODELAY, 1);
    native::SetNonBlocking(handle);
}

std::runtime_error CannotOpen(const std::string& action, const Endpoint& endpoint) {
    return std::runtime_error("cannot " + action + " " + endpoint.address + " port " +
                              std::to_string(endpoint.port));
}

}  // namespace

struct Socket::Descriptor {
    explicit Descriptor(native::Handle opened) : handle(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (handle != native::kInvalid) native::Close(handle);
    }

    const native::Handle handle;
};

Socket Socket::Bound(const Endpoint& local, int type) {
    const Address address(local);
    auto descriptor = std::make_shared<Descriptor>(socket(address.any.sa_family, type, 0));
    if (type == SOCK_STREAM) native::AllowRebind(descriptor->handle);
    if (bind(descriptor->handle, &address.any, address.size) != 0) throw CannotOpen("bind", local);
    native::SetNonBlocking(descriptor->handle);
    return Socket(std::move(descriptor));
}

Socket Socket::Tcp(const Endpoint& local) {
    return Bound(local, SOCK_STREAM);
}

Socket Socket::Udp(const Endpoint& local) {
    Socket result = Bound(local, SOCK_DGRAM);
    SetOption(result.m_descriptor->handle, IPPROTO_IP, IP_MULTICAST_TTL, 0);
    SetOption(result.m_descriptor->handle, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, 0);
    return result;
}

Socket Socket::Connect(const Endpoint& peer) {
    const Address address(peer);
    auto descriptor = std::make_shared<Descriptor>(socket(address.any.sa_family, SOCK_STREAM, 0));
    if (connect(descriptor->handle, &address.any, address.size) != 0) throw CannotOpen("connect to", peer);
    PrepareStream(descriptor->handle);
    return Socket(std::move(descriptor));
}

std::shared_ptr<Socket::Descriptor> Socket::Borrow() const {
    const std::lock_guard lock(m_mutex);
    return m_descriptor;
}

std::shared_ptr<Socket::Descriptor> Socket::Release() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_descriptor, nullptr);
}

// Repeats a non-blocking call until it gets an answer: negative for an error or a closed socket, and
// nothing after the time-out.
template <typename Attempt>
std::optional<int64_t> Socket::Retry(bool writing, Duration timeout, Attempt attempt) {
    const Deadline deadline = After(timeout);
    while (const auto descriptor = Borrow()) {
        const int64_t result = attempt(descriptor->handle);
        if (result >= 0 || !native::WouldBlock()) return result;
        const int64_t left = std::chrono::ceil<Duration>(deadline - After({})).count();
        if (left <= 0) return std::nullopt;
        const int64_t slice = writing ? kWriteSliceMs : native::kReadSliceMs;
        native::Poll(descriptor->handle, writing, static_cast<int>(std::min(left, slice)));
    }
    return -1;
}

uint16_t Socket::Port() const {
    Address address;
    if (const auto descriptor = Borrow()) getsockname(descriptor->handle, &address.any, &address.size);
    return address.ToEndpoint().port;
}

Endpoint Socket::Peer() const {
    Address address;
    if (const auto descriptor = Borrow()) getpeername(descriptor->handle, &address.any, &address.size);
    return address.ToEndpoint();
}

void Socket::Listen() {
    const auto descriptor = Borrow();
    if (!descriptor || listen(descriptor->handle, SOMAXCONN) != 0) throw std::runtime_error("cannot listen");
}

std::optional<Socket> Socket::Accept(Duration timeout) {
    native::Handle accepted = native::kInvalid;
    Retry(false, timeout, [&](native::Handle handle) {
        accepted = accept(handle, nullptr, nullptr);
        return accepted == native::kInvalid ? -1 : 0;
    });
    if (accepted == native::kInvalid) return std::nullopt;
    PrepareStream(accepted);
    return Socket(std::make_shared<Descriptor>(accepted));
}

bool Socket::Send(std::span<const uint8_t> bytes, Duration timeout) {
    while (!bytes.empty()) {
        const auto sent = Retry(true, timeout, [&](native::Handle handle) {
            return send(handle, reinterpret_cast<const char*>(bytes.data()),
                        static_cast<native::Length>(bytes.size()), native::kSendFlags);
        });
        if (sent.value_or(-1) < 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(*sent));
    }
    return true;
}

std::optional<Wire> Socket::Receive(Duration timeout) {
    uint8_t chunk[kChunkSize];
    const std::optional<size_t> size = ReceiveInto(chunk, timeout);
    if (!size) return std::nullopt;
    return Wire(chunk, *size);
}

std::optional<size_t> Socket::ReceiveInto(std::span<uint8_t> buffer, Duration timeout) {
    const auto size = Retry(false, timeout, [&](native::Handle handle) {
        return recv(handle, reinterpret_cast<char*>(buffer.data()),
                    static_cast<native::Length>(buffer.size()), 0);
    });
    if (!size) return std::nullopt;
    return *size > 0 ? static_cast<size_t>(*size) : 0;
}

bool Socket::SendTo(const Endpoint& peer, std::span<const uint8_t> bytes) {
    const Address address(peer);
    const auto sent = Retry(true, kPatience, [&](native::Handle handle) {
        return sendto(handle, reinterpret_cast<const char*>(bytes.data()),
                      static_cast<native::Length>(bytes.size()), 0, &address.any, address.size);
    });
    return sent.value_or(-1) >= 0;
}

std::optional<Datagram> Socket::ReceiveFrom(Duration timeout) {
    char chunk[kChunkSize];
    Address sender;
    const auto size = Retry(false, timeout, [&](native::Handle handle) {
        return recvfrom(handle, chunk, sizeof chunk, 0, &sender.any, &sender.size);
    });
    if (size.value_or(-1) < 0) return std::nullopt;
    return Datagram{Wire(chunk, static_cast<size_t>(*size)), sender.ToEndpoint()};
}

void Socket::FinishSending() {
    if (const auto descriptor = Borrow()) shutdown(descriptor->handle, native::kShutSend);
}

void Socket::Close() {
    const auto descriptor = Release();
    if (!descriptor) return;
    shutdown(descriptor->handle, native::kShutSend);
    // Closing over unread bytes would reset the connection, and could cost the peer our last ones.
    constexpr int kMostChunks = 256;
    char chunk[kChunkSize];
    for (int i = 0; i < kMostChunks; ++i) {
        if (recv(descriptor->handle, chunk, sizeof chunk, 0) <= 0) break;
    }
    native::WakeReaders(descriptor->handle);
}

void Socket::Reset() {
    const auto descriptor = Release();
    if (!descriptor) return;
    SetOption(descriptor->handle, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    native::WakeReaders(descriptor->handle);
}

namespace {

// The system gives out ports of its own for a bind to port 0 and for every outgoing connection, so a port
// that it gave out free could be taken by another process before the library binds it. These come from
// below that range instead, each process starting at a place of its own and going on from there.
constexpr uint32_t kFirstChosenPort = 20000;
constexpr uint32_t kChosenPorts = 12000;
constexpr uint32_t kProcessStride = 7919;  // a prime, so that processes started one after another spread

// Without address reuse, which would let the bind succeed beside another process's socket.
bool NobodyHolds(const Endpoint& endpoint, int type) {
    const Address address(endpoint);
    const native::Handle handle = socket(address.any.sa_family, type, 0);
    if (handle == native::kInvalid) return false;
    const bool bound = bind(handle, &address.any, address.size) == 0;
    native::Close(handle);
    return bound;
}

uint16_t ChoosePort(const std::string& address, int type) {
    static std::atomic<uint32_t> next = native::ProcessId() * kProcessStride;
    for (uint32_t tried = 0; tried < kChosenPorts; ++tried) {
        const auto port = static_cast<uint16_t>(kFirstChosenPort + next++ % kChosenPorts);
        if (NobodyHolds({address, port}, type)) return port;
    }
    throw std::runtime_error("no free port on " + address);
}

}  // namespace

uint16_t FreePort(const std::string& address) {
    return ChoosePort(address, SOCK_STREAM);
}

uint16_t FreeUdpPort(const std::string& address) {
    return ChoosePort(address, SOCK_DGRAM);
}

}  // namespace quorvex::sim
