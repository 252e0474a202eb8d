// Sockets. No operation raises SIGPIPE, fails on a signal or minds how large a descriptor is.
//
// Closing a socket wakes nobody, and its number is reused at once. So stop the threads that use it first:
// set the Event that their waits were given, or shut a connected socket down; join them; then close.
#pragma once

#include <utility>

#include "jorm/Address.h"

namespace quorvex {

class Deadline;
class Event;

// A non-blocking socket needs no switch around a connect with a time-out, and its transfers here wait
// for readiness anyway.
enum class SocketMode { Blocking, NonBlocking };

// Owns a socket, and converts to its handle for the operations below.
class Socket {
public:
    Socket() = default;
    explicit Socket(JORM_SOCKET handle) : m_handle(handle) {}
    Socket(Socket&& other) noexcept : m_handle(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() { Close(); }

    static Socket Tcp(int family, SocketMode mode = SocketMode::Blocking);
    static Socket Udp(int family, SocketMode mode = SocketMode::Blocking);

    bool IsOpen() const { return m_handle != kInvalidSocket; }
    explicit operator bool() const { return IsOpen(); }
    operator JORM_SOCKET() const { return m_handle; }
    JORM_SOCKET Get() const { return m_handle; }

    JORM_SOCKET Release() { return std::exchange(m_handle, kInvalidSocket); }
    void Close();

private:
    JORM_SOCKET m_handle = kInvalidSocket;
};

enum class SocketReady { Readable, Writable };
enum class WaitResult { Ready, TimedOut, Stopped, Failed };

// A socket with an error or a closed peer is ready: the next transfer reports it. A set stop event wins.
WaitResult WaitForSocket(JORM_SOCKET socket, SocketReady what, uint32_t timeoutMs,
                         const Event* stop = nullptr);
// The same for one of the waits that share a deadline (see Deadline::NextWaitMs).
WaitResult WaitForSocket(JORM_SOCKET socket, SocketReady what, const Deadline& deadline,
                         const Event* stop = nullptr);
// One send that does not wait: below 0 with the would-block error when there is no room.
int SendIfRoom(JORM_SOCKET socket, std::span<const uint8_t> data);
// What JORM_SendWithTimeOut does after its first send, which gave `count` (see SendIfRoom): the count of
// all bytes sent.
size_t SendTheRest(JORM_SOCKET socket, std::span<const uint8_t> data, int count, uint32_t timeoutMs,
                   const Event* stop = nullptr);
// One receive that does not wait: below 0 with the would-block error when nothing has arrived.
int ReceiveIfReady(JORM_SOCKET socket, std::span<uint8_t> buffer);
// Notes, for this thread, that a receive from the socket filled its buffer, so that more may be waiting.
// Closing the socket forgets it, since its number may come back with another connection.
void NoteFullReceive(JORM_SOCKET socket);
// Whether the last receive noted on this thread came from the socket; forgets it either way.
bool TakeFullReceive(JORM_SOCKET socket);

// Leaves the socket blocking. The system error is 0 after a time-out or a stop.
bool JORM_ConnectWithTimeOut(JORM_SOCKET socket, const JORM_ADDR_T& address, uint32_t timeoutMs,
                             const Event* stop = nullptr);
// The same for a socket that is non-blocking and stays so.
bool JORM_ConnectNonBlocking(JORM_SOCKET socket, const JORM_ADDR_T& address, uint32_t timeoutMs,
                             const Event* stop = nullptr);
// The new socket is blocking; it is not open after a time-out, a stop or a failure.
Socket JORM_Accept(JORM_SOCKET listener, JORM_ADDR_T* peer, uint32_t timeoutMs, const Event* stop = nullptr);

// Sends until all is sent, the time is up or the link fails, and returns how much was sent. The socket
// may be blocking or not.
size_t JORM_SendWithTimeOut(JORM_SOCKET socket, std::span<const uint8_t> data, uint32_t timeoutMs,
                            const Event* stop = nullptr);
// One receive of at least a byte; -1 for a time-out, a stop, an error or a closed peer.
int JORM_RecvWithTimeOut(JORM_SOCKET socket, std::span<uint8_t> buffer, uint32_t timeoutMs,
                         const Event* stop = nullptr);

// One system call each: the byte count or -1. A receive of 0 on a stream means that the peer has closed.
int JORM_Send(JORM_SOCKET socket, std::span<const uint8_t> data);
int JORM_SendTo(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T& destination);
int JORM_Recv(JORM_SOCKET socket, std::span<uint8_t> buffer);
int JORM_RecvFrom(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender);

bool JORM_CloseSocket(JORM_SOCKET socket, bool shutDownFirst = false);
bool JORM_SetNonBlock(JORM_SOCKET socket, bool nonBlocking);
// Either may be null, but not both.
bool JORM_GetSocketAddr(JORM_SOCKET socket, JORM_ADDR_T* local, JORM_ADDR_T* peer);

enum class ShutDownSide { Receive = 0, Send = 1, Both = 2 };
enum class SocketControl { SetNonBlocking, GetBytesReadable };

// Supplied by each platform.
JORM_SOCKET JORM_CreateSocket(int family, SocketType type, SocketMode mode = SocketMode::Blocking);
bool JORM_Bind(JORM_SOCKET socket, const JORM_ADDR_T& address);
bool JORM_Listen(JORM_SOCKET socket, int backlog);
bool JORM_ShutDown(JORM_SOCKET socket, ShutDownSide side = ShutDownSide::Both);
bool JORM_IoCtl(JORM_SOCKET socket, SocketControl command, uint32_t& argument);
// Whether the transfer that just failed on this thread only had to wait.
bool SocketWouldBlock();

}  // namespace quorvex
