/*
 * Makes one request and reply with a loopback server over a new non-blocking TCP socket, waiting
 * with poll for the connect and for the reply. The steps form one chain that stops at the first
 * failure, and the socket is shut down and closed either way.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "support/BareExchange.h"

namespace quorvex::bench {
namespace {

constexpr int kWaitMs = 5000;

bool WaitFor(int handle, short events) {
    pollfd entry{.fd = handle, .events = events, .revents = 0};
    // A timeout gives 0 and an error -1, so both count as not ready.
    return poll(&entry, 1, kWaitMs) == 1;
}

void SetOptions(int handle) {
    const int on = 1;
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Lingering for zero seconds makes close reset the connection, which leaves no port in
    // TIME_WAIT after each exchange.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

}  // namespace

bool BareExchangeWithLibraryCalls(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    SetOptions(handle);
    sockaddr_in local{};
    socklen_t localLength = sizeof local;
    // A non-blocking connect normally reports EINPROGRESS, and the socket turns writable once the
    // attempt ends. A refused one ends the wait too, and then the send fails.
    const bool done = (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       (errno == EINPROGRESS && WaitFor(handle, POLLOUT))) &&
                      getsockname(handle, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 &&
                      send(handle, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request) &&
                      WaitFor(handle, POLLIN) &&
                      recv(handle, reply.data(), reply.size(), 0) == std::ssize(reply);
    shutdown(handle, SHUT_RDWR);
    close(handle);
    return done;
}

}  // namespace quorvex::bench
