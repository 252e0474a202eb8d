// The system calls of a socket's transfers and waits, and a file's gathered write, made without the C
// library's switching of asynchronous cancellation around each, which costs more than the wrapper's own work.
// No thread is meant to be cancelled inside the library: every export catches all exceptions, so the
// unwinding of a cancellation there would end the process.
#pragma once

#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace quorvex::os {

inline ssize_t PlainSendTo(int descriptor, const void* data, size_t size, int flags, const sockaddr* to,
                           socklen_t toLength) {
#ifdef SYS_sendto
    return static_cast<ssize_t>(syscall(SYS_sendto, descriptor, data, size, flags, to, toLength));
#else
    return sendto(descriptor, data, size, flags, to, toLength);
#endif
}

inline ssize_t PlainReceiveFrom(int descriptor, void* buffer, size_t size, int flags, sockaddr* from,
                                socklen_t* fromLength) {
#ifdef SYS_recvfrom
    return static_cast<ssize_t>(syscall(SYS_recvfrom, descriptor, buffer, size, flags, from, fromLength));
#else
    return recvfrom(descriptor, buffer, size, flags, from, fromLength);
#endif
}

inline int PlainConnect(int descriptor, const sockaddr* address, socklen_t length) {
#ifdef SYS_connect
    return static_cast<int>(syscall(SYS_connect, descriptor, address, length));
#else
    return connect(descriptor, address, length);
#endif
}

inline int PlainPoll(pollfd* descriptors, nfds_t count, int timeoutMs) {
#ifdef SYS_poll
    return static_cast<int>(syscall(SYS_poll, descriptors, count, timeoutMs));
#else
    return poll(descriptors, count, timeoutMs);
#endif
}

inline ssize_t PlainWriteGathered(int descriptor, const iovec* pieces, int count) {
#ifdef SYS_writev
    return static_cast<ssize_t>(syscall(SYS_writev, descriptor, pieces, count));
#else
    return writev(descriptor, pieces, count);
#endif
}

inline int PlainEpollWait(int epoll, epoll_event* events, int count, int timeoutMs) {
#ifdef SYS_epoll_wait
    return static_cast<int>(syscall(SYS_epoll_wait, epoll, events, count, timeoutMs));
#else
    return epoll_wait(epoll, events, count, timeoutMs);
#endif
}

}  // namespace quorvex::os
