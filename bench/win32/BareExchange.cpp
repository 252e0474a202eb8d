#include <winsock2.h>
#include <ws2tcpip.h>

#include "support/BareExchange.h"

namespace quorvex::bench {
namespace {

constexpr int kWaitMs = 5000;

bool WaitFor(SOCKET handle, short events) {
    WSAPOLLFD entry{.fd = handle, .events = events, .revents = 0};
    return WSAPoll(&entry, 1, kWaitMs) == 1;
}

void SetOptions(SOCKET handle) {
    const BOOL on = TRUE;
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on);
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
    u_long nonBlocking = 1;
    ioctlsocket(handle, FIONBIO, &nonBlocking);
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

bool BareExchange(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply) {
    const sockaddr_in address = Loopback(port);
    const SOCKET handle = socket(AF_INET, SOCK_STREAM, 0);
    // Closing by reset, as the library does, leaves no connections waiting to expire.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
    const int requestSize = static_cast<int>(request.size());
    const int replySize = static_cast<int>(reply.size());
    const bool done = connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      send(handle, reinterpret_cast<const char*>(request.data()), requestSize, 0) > 0 &&
                      recv(handle, reinterpret_cast<char*>(reply.data()), replySize, 0) == replySize;
    closesocket(handle);
    return done;
}

bool BareExchangeWithLibraryCalls(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply) {
    const sockaddr_in address = Loopback(port);
    const SOCKET handle = socket(AF_INET, SOCK_STREAM, 0);
    SetOptions(handle);
    sockaddr_in local{};
    int localLength = sizeof local;
    const int requestSize = static_cast<int>(request.size());
    const int replySize = static_cast<int>(reply.size());
    const bool done =
        (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
         (WSAGetLastError() == WSAEWOULDBLOCK && WaitFor(handle, POLLWRNORM))) &&
        getsockname(handle, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 &&
        send(handle, reinterpret_cast<const char*>(request.data()), requestSize, 0) == requestSize &&
        WaitFor(handle, POLLRDNORM) &&
        recv(handle, reinterpret_cast<char*>(reply.data()), replySize, 0) == replySize;
    shutdown(handle, SD_BOTH);
    closesocket(handle);
    return done;
}

}  // namespace quorvex::bench
