/*
 * Wraps the system's socket calls for the portable interface, from creation to transfers and
 * address queries. Portable addresses are converted to the system's form before a call, and back
 * after one that succeeded. Transfers and accepts are repeated when a signal interrupts them, but
 * a connect is not. SocketWouldBlock reads the errno that a failed call left, so it has to be
 * asked before another call changes it.
 */
#include <sys/ioctl.h>

#include "jorm/Platform.h"
#include "jorm/Socket.h"
#include "jorm/posix/PlainCalls.h"
#include "jorm/posix/Posix.h"

namespace quorvex {

using os::Descriptor;

JORM_SOCKET JORM_CreateSocket(int family, SocketType type, SocketMode mode) {
    // The flags are set as the socket is created, so that a program started meanwhile by another
    // thread can't inherit it.
    const int nonBlocking = mode == SocketMode::NonBlocking ? SOCK_NONBLOCK : 0;
    return socket(os::SystemFamily(family), os::SystemSocketType(type) | SOCK_CLOEXEC | nonBlocking, 0);
}

bool JORM_Bind(JORM_SOCKET socket, const JORM_ADDR_T& address) {
    os::SystemAddress system(address);
    return bind(Descriptor(socket), system.Get(), system.Length()) == 0;
}

bool JORM_Listen(JORM_SOCKET socket, int backlog) {
    return listen(Descriptor(socket), backlog) == 0;
}

bool JORM_ShutDown(JORM_SOCKET socket, ShutDownSide side) {
    static_assert(SHUT_RD == 0 && SHUT_WR == 1 && SHUT_RDWR == 2);
    // The value is passed as it is, so ShutDownSide must number its sides as the system does.
    return shutdown(Descriptor(socket), static_cast<int>(side)) == 0;
}

// For FIONBIO the argument is read, and nonzero turns blocking off; for FIONREAD it is overwritten
// with the number of bytes waiting.
bool JORM_IoCtl(JORM_SOCKET socket, SocketControl command, uint32_t& argument) {
    return ioctl(Descriptor(socket), command == SocketControl::SetNonBlocking ? FIONBIO : FIONREAD,
                 &argument) == 0;
}

bool SocketWouldBlock() {
    return errno == EAGAIN;
}

namespace os {
namespace {

int FlagsOf(Mode mode) {
    return mode == Mode::NoWait ? MSG_DONTWAIT : 0;
}

void StoreIfWanted(const SystemAddress& address, JORM_ADDR_T* target) {
    // An address with no portable form is stored as a default one, so the target doesn't keep an
    // old value.
    if (target) *target = address.Portable().value_or(JORM_ADDR_T{});
}

// Apart from the transfers without an address, which a stream makes, so that those need no room for one.
[[gnu::noinline]] int SendTo(int descriptor, std::span<const uint8_t> data, const JORM_ADDR_T& destination,
                             int flags) {
    SystemAddress system(destination);
    return static_cast<int>(Uninterrupted([&] {
        return PlainSendTo(descriptor, data.data(), Countable(data.size()), flags, system.Get(),
                           system.Length());
    }));
}

[[gnu::noinline]] int ReceiveFrom(int descriptor, std::span<uint8_t> buffer, JORM_ADDR_T& sender, int flags) {
    SystemAddress system;
    const ssize_t count = Uninterrupted([&] {
        return PlainReceiveFrom(descriptor, buffer.data(), Countable(buffer.size()), flags, system.Get(),
                                &system.Length());
    });
    if (count >= 0) StoreIfWanted(system, &sender);
    return static_cast<int>(count);
}

}  // namespace

bool CloseSocket(JORM_SOCKET socket) {
    return CloseDescriptor(socket);
}

ConnectResult StartConnect(JORM_SOCKET socket, const JORM_ADDR_T& address) {
    SystemAddress system(address);
    // Not repeated after a signal: a second connect would fail with EALREADY while the first goes
    // on.
    if (PlainConnect(Descriptor(socket), system.Get(), system.Length()) == 0) return ConnectResult::Connected;
    // An interrupted connect goes on in the background too.
    return errno == EINPROGRESS || errno == EINTR ? ConnectResult::InProgress : ConnectResult::Failed;
}

JORM_SOCKET Accept(JORM_SOCKET listener, JORM_ADDR_T* peer) {
    SystemAddress system;
    // The new socket blocks whatever the listener's mode, as SOCK_NONBLOCK is not passed.
    const int accepted = Uninterrupted(
        [&] { return accept4(Descriptor(listener), system.Get(), &system.Length(), SOCK_CLOEXEC); });
    if (accepted >= 0) StoreIfWanted(system, peer);
    return accepted;
}

int Send(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T* destination, Mode mode) {
    const int descriptor = Descriptor(socket);
    // Without MSG_NOSIGNAL, sending on a stream whose connection is broken would raise SIGPIPE,
    // which by default ends the process.
    const int flags = MSG_NOSIGNAL | FlagsOf(mode);
    if (destination) return SendTo(descriptor, data, *destination, flags);
    // At most INT_MAX bytes go at once, so the count fits the result; a caller with more has to
    // send the rest itself.
    const size_t size = Countable(data.size());
    return static_cast<int>(
        Uninterrupted([=] { return PlainSendTo(descriptor, data.data(), size, flags, nullptr, 0); }));
}

int Receive(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender, Mode mode) {
    const int descriptor = Descriptor(socket);
    const int flags = FlagsOf(mode);
    if (sender) return ReceiveFrom(descriptor, buffer, *sender, flags);
    return ReceiveWithoutSender(descriptor, buffer, flags);
}

std::optional<JORM_ADDR_T> LocalAddress(JORM_SOCKET socket) {
    SystemAddress system;
    if (getsockname(Descriptor(socket), system.Get(), &system.Length()) != 0) return std::nullopt;
    return system.Portable();
}

std::optional<JORM_ADDR_T> PeerAddress(JORM_SOCKET socket) {
    SystemAddress system;
    if (getpeername(Descriptor(socket), system.Get(), &system.Length()) != 0) return std::nullopt;
    return system.Portable();
}

}  // namespace os
}  // namespace quorvex
