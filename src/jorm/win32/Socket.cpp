#include "jorm/Socket.h"

#include "jorm/win32/Handles.h"

// Needs the types of Winsock.
#include <mswsock.h>

namespace quorvex {
namespace os {
namespace {

bool SetSystemNonBlocking(SOCKET socket, bool nonBlocking) {
    u_long flag = nonBlocking;
    return ioctlsocket(socket, FIONBIO, &flag) == 0;
}

// Takes a new socket into the runtime's care.
JORM_SOCKET Adopt(SOCKET socket, std::shared_ptr<WinsockUse> winsock) {
    if (socket == INVALID_SOCKET) return kInvalidSocket;
    const auto handle = static_cast<JORM_SOCKET>(socket);
    SetHandleInformation(AsHandle(handle), HANDLE_FLAG_INHERIT, 0);
    if (!SetSystemNonBlocking(socket, true)) {
        closesocket(socket);
        return kInvalidSocket;
    }
    RememberSocket(handle, std::move(winsock));
    return handle;
}

// Otherwise one "port unreachable" from any peer fails the next receive.
void IgnoreUnreachablePeers(JORM_SOCKET socket) {
    BOOL report = FALSE;
    DWORD unused = 0;
    WSAIoctl(AsSocket(socket), SIO_UDP_CONNRESET, &report, sizeof report, nullptr, 0, &unused, nullptr,
             nullptr);
}

// Whether to repeat a call that has just failed: if it only had to wait and the socket counts as blocking,
// this waits in its place, for as long as the socket's time-out allows.
bool WaitedToRepeat(JORM_SOCKET socket, SocketReady what, Mode mode) {
    if (mode == Mode::NoWait || !SocketWouldBlock()) return false;
    if (StateOf(socket).nonBlocking) {
        WSASetLastError(WSAEWOULDBLOCK);
        return false;
    }
    const bool reading = what == SocketReady::Readable;
    const auto limitMs = static_cast<uint32_t>(
        GetOption(socket, reading ? SocketOption::ReceiveTimeoutMs : SocketOption::SendTimeoutMs)
            .value_or(0));
    const WaitResult result = WaitForSocket(socket, what, limitMs == 0 ? kWaitForever : limitMs);
    if (result == WaitResult::TimedOut) WSASetLastError(WSAEWOULDBLOCK);
    return result == WaitResult::Ready;
}

int SendOnce(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T* destination) {
    const auto* bytes = reinterpret_cast<const char*>(data.data());
    const int size = TransferSize(data.size());
    if (!destination) return send(AsSocket(socket), bytes, size, 0);
    return sendto(AsSocket(socket), bytes, size, 0, AsSockAddr(destination), SockAddrSize(*destination));
}

int ReceiveOnce(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender) {
    const int size = TransferSize(buffer.size());
    JORM_ADDR_T source{};
    int sourceSize = sizeof source;
    int count = recvfrom(AsSocket(socket), reinterpret_cast<char*>(buffer.data()), size, 0,
                         sender ? AsSockAddr(&source) : nullptr, sender ? &sourceSize : nullptr);
    // As on other systems, a long datagram is cut and a socket that was shut down is at its end.
    if (count < 0 && WSAGetLastError() == WSAEMSGSIZE) count = size;
    if (count < 0 && WSAGetLastError() == WSAESHUTDOWN) count = 0;
    if (count >= 0 && sender) *sender = source;
    return count;
}

std::optional<JORM_ADDR_T> QueryAddress(JORM_SOCKET socket, decltype(&getsockname) query) {
    JORM_ADDR_T address{};
    int size = sizeof address;
    if (query(AsSocket(socket), AsSockAddr(&address), &size) != 0) return std::nullopt;
    return address;
}

}  // namespace

bool StartUp() {
    WSADATA details;
    return WSAStartup(MAKEWORD(2, 2), &details) == 0;
}

void ShutDown() {
    WSACleanup();
}

bool CloseSocket(JORM_SOCKET socket) {
    // Held to the end, since it keeps Winsock started.
    const HandleState state = Forget(socket);
    // Closing alone leaves operations pending for as long as anything else refers to the socket.
    if (!state.port.expired()) CancelIoEx(AsHandle(socket), nullptr);
    if (closesocket(AsSocket(socket)) == 0) return true;
    // Only a blocking socket can linger.
    return SocketWouldBlock() && SetSystemNonBlocking(AsSocket(socket), false) &&
           closesocket(AsSocket(socket)) == 0;
}

ConnectResult StartConnect(JORM_SOCKET socket, const JORM_ADDR_T& address) {
    if (address.family != kFamilyIPv4 && address.family != kFamilyIPv6) {
        WSASetLastError(WSAEAFNOSUPPORT);
        return ConnectResult::Failed;
    }
    if (connect(AsSocket(socket), AsSockAddr(&address), SockAddrSize(address)) == 0) {
        return ConnectResult::Connected;
    }
    return SocketWouldBlock() ? ConnectResult::InProgress : ConnectResult::Failed;
}

JORM_SOCKET Accept(JORM_SOCKET listener, JORM_ADDR_T* peer) {
    JORM_ADDR_T source{};
    int size = sizeof source;
    const SOCKET accepted = accept(AsSocket(listener), AsSockAddr(&source), &size);
    if (accepted == INVALID_SOCKET) return kInvalidSocket;
    if (peer) *peer = source;
    return Adopt(accepted, std::make_shared<WinsockUse>());
}

int Send(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T* destination, Mode mode) {
    const int size = TransferSize(data.size());
    int sent = 0;
    while (true) {
        const int count = SendOnce(socket, data.first(size).subspan(sent), destination);
        if (count >= 0) {
            sent += count;
            if (sent == size || count == 0) return sent;
        } else if (!WaitedToRepeat(socket, SocketReady::Writable, mode)) {
            return sent > 0 ? sent : -1;
        }
    }
}

int Receive(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender, Mode mode) {
    int count = 0;
    do {
        count = ReceiveOnce(socket, buffer, sender);
    } while (count < 0 && WaitedToRepeat(socket, SocketReady::Readable, mode));
    return count;
}

std::optional<JORM_ADDR_T> LocalAddress(JORM_SOCKET socket) {
    return QueryAddress(socket, getsockname);
}

std::optional<JORM_ADDR_T> PeerAddress(JORM_SOCKET socket) {
    return QueryAddress(socket, getpeername);
}

}  // namespace os

JORM_SOCKET JORM_CreateSocket(int family, SocketType type, SocketMode mode) {
    const auto winsock = std::make_shared<os::WinsockUse>();
    Socket created(os::Adopt(socket(family, static_cast<int>(type), 0), winsock));
    if (!created) return kInvalidSocket;
    if (type == SocketType::Datagram) os::IgnoreUnreachablePeers(created);
    if (mode == SocketMode::NonBlocking && !JORM_SetNonBlock(created, true)) return kInvalidSocket;
    return created.Release();
}

bool JORM_Bind(JORM_SOCKET socket, const JORM_ADDR_T& address) {
    return bind(os::AsSocket(socket), os::AsSockAddr(&address), os::SockAddrSize(address)) == 0;
}

bool JORM_Listen(JORM_SOCKET socket, int backlog) {
    return listen(os::AsSocket(socket), backlog) == 0;
}

bool JORM_ShutDown(JORM_SOCKET socket, ShutDownSide side) {
    if (shutdown(os::AsSocket(socket), static_cast<int>(side)) != 0) return false;
    // Windows lets waits and overlapped operations run on until the peer answers.
    os::RememberShutDown(socket, side);
    if (side == ShutDownSide::Both) CancelIoEx(os::AsHandle(socket), nullptr);
    return true;
}

bool JORM_IoCtl(JORM_SOCKET socket, SocketControl command, uint32_t& argument) {
    if (command == SocketControl::SetNonBlocking) {
        // The system call changes nothing, but refuses what is no socket.
        if (!os::SetSystemNonBlocking(os::AsSocket(socket), true)) return false;
        os::RememberNonBlocking(socket, argument != 0);
        return true;
    }
    u_long readable = 0;
    if (ioctlsocket(os::AsSocket(socket), FIONREAD, &readable) != 0) return false;
    argument = readable;
    return true;
}

bool SocketWouldBlock() {
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

}  // namespace quorvex
