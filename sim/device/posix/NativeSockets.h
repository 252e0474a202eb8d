// What Socket.cpp needs beyond the calls that every system spells alike.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace quorvex::sim::native {

using Handle = int;
using Length = size_t;

constexpr Handle kInvalid = -1;
constexpr int kSendFlags = MSG_NOSIGNAL;
constexpr int kShutSend = SHUT_WR;
// Readers are woken by WakeReaders, so they seldom need to look up.
constexpr int kReadSliceMs = 500;

inline void Start() {}

inline unsigned ProcessId() {
    return static_cast<unsigned>(getpid());
}

inline void Close(Handle handle) {
    close(handle);
}

inline void WakeReaders(Handle handle) {
    shutdown(handle, SHUT_RD);
}

inline void SetNonBlocking(Handle handle) {
    fcntl(handle, F_SETFL, O_NONBLOCK);
}

inline void AllowRebind(Handle handle) {
    const int on = 1;
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

inline bool WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

inline void Poll(Handle handle, bool writing, int timeoutMs) {
    pollfd entry{.fd = handle, .events = static_cast<short>(writing ? POLLOUT : POLLIN)};
    poll(&entry, 1, timeoutMs);
}

}  // namespace quorvex::sim::native
