#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "jorm/posix/PlainCalls.h"
#include "support/BareExchange.h"

namespace quorvex::bench {
namespace {

// The library's default waits for a connect and for a reply.
constexpr int kConnectWaitMs = 3000;
constexpr int kReplyWaitMs = 5000;

// Both exchanges make their transfers and waits as the library does, as the system's own calls, without the
// C library's switching of cancellation around each.
using os::PlainConnect;
using os::PlainPoll;
using os::PlainReceiveFrom;
using os::PlainSendTo;

bool WaitFor(int handle, short events, int waitMs) {
    pollfd entry{.fd = handle, .events = events, .revents = 0};
    return PlainPoll(&entry, 1, waitMs) == 1;
}

void SetOptions(int handle) {
    const int on = 1;
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

bool BareExchange(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply) {
    const sockaddr_in address = Loopback(port);
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    // Closing by reset, as the library does, leaves no connections waiting to expire.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    const bool done =
        PlainConnect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        PlainSendTo(handle, request.data(), request.size(), 0, nullptr, 0) > 0 &&
        PlainReceiveFrom(handle, reply.data(), reply.size(), 0, nullptr, nullptr) == std::ssize(reply);
    close(handle);
    return done;
}

bool BareExchangeWithLibraryCalls(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply) {
    const sockaddr_in address = Loopback(port);
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    SetOptions(handle);
    // The library's room for a local address of either family.
    sockaddr_in6 local{};
    socklen_t localLength = sizeof local;
    const bool done =
        (PlainConnect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
         (errno == EINPROGRESS && WaitFor(handle, POLLOUT, kConnectWaitMs))) &&
        getsockname(handle, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 &&
        PlainSendTo(handle, request.data(), request.size(), MSG_DONTWAIT | MSG_NOSIGNAL, nullptr, 0) ==
            std::ssize(request) &&
        WaitFor(handle, POLLIN, kReplyWaitMs) &&
        PlainReceiveFrom(handle, reply.data(), reply.size(), 0, nullptr, nullptr) == std::ssize(reply);
    shutdown(handle, SHUT_RDWR);
    close(handle);
    return done;
}

}  // namespace quorvex::bench
