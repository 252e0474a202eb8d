// What Socket.cpp needs beyond the calls that every system spells alike.
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

namespace quorvex::sim::native {

using Handle = SOCKET;
using Length = int;

constexpr Handle kInvalid = INVALID_SOCKET;
constexpr int kSendFlags = 0;
constexpr int kShutSend = SD_SEND;
// Nothing wakes a reader without also telling the peer, so readers look up often.
constexpr int kReadSliceMs = 10;

inline void Start() {
    static WSADATA data;
    [[maybe_unused]] static const int result = WSAStartup(MAKEWORD(2, 2), &data);
}

inline unsigned ProcessId() {
    return static_cast<unsigned>(GetCurrentProcessId());
}

inline void Close(Handle handle) {
    closesocket(handle);
}

inline void WakeReaders(Handle) {}

inline void SetNonBlocking(Handle handle) {
    u_long on = 1;
    ioctlsocket(handle, static_cast<int>(FIONBIO), &on);
}

// Windows lets a closed connection's port be bound again at once, but Wine keeps the host's rule, where a
// connection that the device ended holds the port until its wait is over.
inline void AllowRebind(Handle handle) {
    const BOOL on = TRUE;
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on);
}

inline bool WouldBlock() {
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

inline void Poll(Handle handle, bool writing, int timeoutMs) {
    WSAPOLLFD entry{.fd = handle, .events = static_cast<short>(writing ? POLLWRNORM : POLLRDNORM)};
    WSAPoll(&entry, 1, timeoutMs);
}

}  // namespace quorvex::sim::native
