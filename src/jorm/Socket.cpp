#include "jorm/Socket.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "jorm/Debug.h"
#include "jorm/Event.h"
#include "jorm/Platform.h"
#include "jorm/Wait.h"

namespace quorvex {
namespace {

// How often a stop event is looked at when the system had no handle left for it.
constexpr uint32_t kStopCheckMs = 50;

thread_local JORM_SOCKET t_lastFullReceive = kInvalidSocket;

bool Await(JORM_SOCKET socket, SocketReady what, const Deadline& deadline, const Event* stop) {
    return WaitForSocket(socket, what, deadline, stop) == WaitResult::Ready;
}

// A wait that nothing but the time ends, as a command's on its own connection: one entry, no looks at a stop,
// and the poll in place.
[[gnu::noinline, gnu::flatten]] WaitResult WaitAlone(JORM_SOCKET socket, bool reading,
                                                     const Deadline& deadline, os::PollEntry& seen) {
    uint32_t leftMs = deadline.NextWaitMs();
    do {
        seen = {.socket = socket, .wantRead = reading, .wantWrite = !reading};
        if (!os::PollOnce({&seen, 1}, leftMs)) return WaitResult::Failed;
        if (seen.readable || seen.writable || seen.failed) return WaitResult::Ready;
        leftMs = deadline.NextWaitMs();
    } while (leftMs > 0);
    return WaitResult::TimedOut;
}

// As WaitForSocket with a stop, also giving what the last poll saw of the socket. The clock is read only for
// a poll after one that saw nothing. Not inlined: the waits of a command have no stop.
[[gnu::noinline]] WaitResult WaitAndSee(JORM_SOCKET socket, SocketReady what, const Deadline& deadline,
                                        const Event* stop, os::PollEntry& seen) {
    const JORM_SOCKET waker = stop ? stop->PollHandle() : kInvalidSocket;
    const size_t count = waker == kInvalidSocket ? 1 : 2;
    const uint32_t longestPoll = stop && waker == kInvalidSocket ? kStopCheckMs : kWaitForever;
    const bool reading = what == SocketReady::Readable;
    uint32_t leftMs = deadline.NextWaitMs();
    do {
        if (stop && stop->IsSet()) return WaitResult::Stopped;
        os::PollEntry entries[] = {{.socket = socket, .wantRead = reading, .wantWrite = !reading},
                                   {.socket = waker, .wantRead = true}};
        if (!os::PollOnce({entries, count}, std::min(leftMs, longestPoll))) return WaitResult::Failed;
        seen = entries[0];
        if (stop && stop->IsSet()) return WaitResult::Stopped;
        if (seen.readable || seen.writable || seen.failed) return WaitResult::Ready;
        leftMs = deadline.NextWaitMs();
    } while (leftMs > 0);
    return WaitResult::TimedOut;
}

// Nothing when connected, else the system error to leave behind.
std::optional<int> ConnectError(JORM_SOCKET socket, const JORM_ADDR_T& address, uint32_t timeoutMs,
                                const Event* stop) {
    if (stop && stop->IsSet()) return 0;
    const os::ConnectResult started = os::StartConnect(socket, address);
    if (started == os::ConnectResult::Connected) return std::nullopt;
    if (started == os::ConnectResult::Failed) {
        JORM_DebugPrint("JORM_ConnectWithTimeOut: connect failed, error %d", JORM_GetLastError());
        return JORM_GetLastError();
    }
    os::PollEntry seen;
    const Deadline deadline(timeoutMs);
    const WaitResult waited = stop ? WaitAndSee(socket, SocketReady::Writable, deadline, stop, seen)
                                   : WaitAlone(socket, false, deadline, seen);
    if (waited == WaitResult::Failed) {
        JORM_DebugPrint("JORM_ConnectWithTimeOut: wait failed, error %d", JORM_GetLastError());
        return JORM_GetLastError();
    }
    if (waited != WaitResult::Ready) return 0;
    // A connect that failed is reported as an error by the poll; writable alone means connected.
    if (seen.writable && !seen.failed) return std::nullopt;
    const std::optional<int> pending = os::GetOption(socket, os::SocketOption::PendingError);
    if (pending == 0) return std::nullopt;
    const int error = pending.value_or(JORM_GetLastError());
    JORM_DebugPrint("JORM_ConnectWithTimeOut: pending error %d", error);
    return error;
}

}  // namespace

// Not inlined: nearly every send finds room for all of it.
[[gnu::noinline]] size_t SendTheRest(JORM_SOCKET socket, std::span<const uint8_t> data, int count,
                                     uint32_t timeoutMs, const Event* stop) {
    std::optional<Deadline> deadline;
    size_t sent = 0;
    for (;;) {
        if (count > 0) {
            sent += count;
        } else if (count == 0 || !SocketWouldBlock()) {
            break;
        } else {
            if (!deadline) deadline.emplace(timeoutMs);
            if (!Await(socket, SocketReady::Writable, *deadline, stop) || deadline->Expired()) break;
        }
        if (sent == data.size() || (stop && stop->IsSet())) break;
        count = os::Send(socket, data.subspan(sent), nullptr, os::Mode::NoWait);
    }
    return sent;
}

namespace {

bool Store(const std::optional<JORM_ADDR_T>& address, JORM_ADDR_T& target) {
    if (address) target = *address;
    return address.has_value();
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        Close();
        m_handle = other.Release();
    }
    return *this;
}

Socket Socket::Tcp(int family, SocketMode mode) {
    return Socket(JORM_CreateSocket(family, SocketType::Stream, mode));
}

Socket Socket::Udp(int family, SocketMode mode) {
    return Socket(JORM_CreateSocket(family, SocketType::Datagram, mode));
}

void Socket::Close() {
    if (!IsOpen()) return;
    // A socket is often dropped between a failure and the line that logs it.
    const int error = JORM_GetLastError();
    JORM_CloseSocket(Release());
    JORM_SetLastError(error);
}

WaitResult WaitForSocket(JORM_SOCKET socket, SocketReady what, uint32_t timeoutMs, const Event* stop) {
    const Deadline deadline(timeoutMs);
    return WaitForSocket(socket, what, deadline, stop);
}

WaitResult WaitForSocket(JORM_SOCKET socket, SocketReady what, const Deadline& deadline, const Event* stop) {
    os::PollEntry seen;
    if (!stop) return WaitAlone(socket, what == SocketReady::Readable, deadline, seen);
    return WaitAndSee(socket, what, deadline, stop, seen);
}

int SendIfRoom(JORM_SOCKET socket, std::span<const uint8_t> data) {
    return os::Send(socket, data, nullptr, os::Mode::NoWait);
}

int ReceiveIfReady(JORM_SOCKET socket, std::span<uint8_t> buffer) {
    return os::Receive(socket, buffer, nullptr, os::Mode::NoWait);
}

void NoteFullReceive(JORM_SOCKET socket) {
    t_lastFullReceive = socket;
}

bool TakeFullReceive(JORM_SOCKET socket) {
    return std::exchange(t_lastFullReceive, kInvalidSocket) == socket;
}

bool JORM_ConnectWithTimeOut(JORM_SOCKET socket, const JORM_ADDR_T& address, uint32_t timeoutMs,
                             const Event* stop) {
    if (!JORM_SetNonBlock(socket, true)) return false;
    const bool connected = JORM_ConnectNonBlocking(socket, address, timeoutMs, stop);
    const int error = JORM_GetLastError();
    JORM_SetNonBlock(socket, false);
    if (!connected) JORM_SetLastError(error);
    return connected;
}

bool JORM_ConnectNonBlocking(JORM_SOCKET socket, const JORM_ADDR_T& address, uint32_t timeoutMs,
                             const Event* stop) {
    const std::optional<int> error = ConnectError(socket, address, timeoutMs, stop);
    if (error) JORM_SetLastError(*error);
    return !error;
}

Socket JORM_Accept(JORM_SOCKET listener, JORM_ADDR_T* peer, uint32_t timeoutMs, const Event* stop) {
    const Deadline deadline(timeoutMs);
    while (Await(listener, SocketReady::Readable, deadline, stop)) {
        Socket accepted(os::Accept(listener, peer));
        // Some systems pass the listener's mode on.
        if (accepted && JORM_SetNonBlock(accepted, false)) return accepted;
        if (!SocketWouldBlock() || deadline.Expired()) break;
    }
    return {};
}

size_t JORM_SendWithTimeOut(JORM_SOCKET socket, std::span<const uint8_t> data, uint32_t timeoutMs,
                            const Event* stop) {
    if (data.empty() || (stop && stop->IsSet())) return 0;
    // There nearly always is room, so the wait, and with it the clock, comes only after a send that found
    // none. Sends that find room take no time worth counting.
    const int first = SendIfRoom(socket, data);
    if (first > 0 && static_cast<size_t>(first) == data.size()) return data.size();
    return SendTheRest(socket, data, first, timeoutMs, stop);
}

int JORM_RecvWithTimeOut(JORM_SOCKET socket, std::span<uint8_t> buffer, uint32_t timeoutMs,
                         const Event* stop) {
    const Deadline deadline(timeoutMs);
    while (Await(socket, SocketReady::Readable, deadline, stop)) {
        const int count = os::Receive(socket, buffer, nullptr, os::Mode::NoWait);
        if (count > 0) return count;
        if (count == 0 || !SocketWouldBlock() || deadline.Expired()) break;
    }
    return -1;
}

int JORM_Send(JORM_SOCKET socket, std::span<const uint8_t> data) {
    return os::Send(socket, data, nullptr, os::Mode::AsSocket);
}

int JORM_SendTo(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T& destination) {
    return os::Send(socket, data, &destination, os::Mode::AsSocket);
}

int JORM_Recv(JORM_SOCKET socket, std::span<uint8_t> buffer) {
    return JORM_RecvFrom(socket, buffer, nullptr);
}

int JORM_RecvFrom(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender) {
    return os::Receive(socket, buffer, sender, os::Mode::AsSocket);
}

bool JORM_CloseSocket(JORM_SOCKET socket, bool shutDownFirst) {
    if (t_lastFullReceive == socket) t_lastFullReceive = kInvalidSocket;
    if (shutDownFirst) JORM_ShutDown(socket);
    return os::CloseSocket(socket);
}

bool JORM_SetNonBlock(JORM_SOCKET socket, bool nonBlocking) {
    uint32_t argument = nonBlocking;
    return JORM_IoCtl(socket, SocketControl::SetNonBlocking, argument);
}

// Flattened: every connection asks for its local address.
[[gnu::flatten]] bool JORM_GetSocketAddr(JORM_SOCKET socket, JORM_ADDR_T* local, JORM_ADDR_T* peer) {
    if (!local && !peer) return false;
    return (!peer || Store(os::PeerAddress(socket), *peer)) &&
           (!local || Store(os::LocalAddress(socket), *local));
}

}  // namespace quorvex
