// The primitives that posix/ and win32/ supply for the runtime's own portable code. Besides these, each
// supplies CompletionPort.h and what the public headers mark as "supplied by each platform".
#pragma once

#include <ctime>

#include "jorm/Address.h"

namespace quorvex::os {

// Called by the first JORM_Init and the last JORM_Fini.
bool StartUp();
void ShutDown();

void WriteToDebugger(const char* text);
// The full path of the binary that holds this code; empty when unknown.
std::string ModulePath();
bool IsPathSeparator(char character);

struct TimeZone {
    int32_t utcOffset;  // seconds east, daylight saving included
    bool isDst;
};
// The local zone at a time in seconds since 1970; UTC when it can't be read.
TimeZone LocalZoneAt(int64_t seconds);
// mktime with a 64-bit result, also where time_t has 32 bits.
int64_t MakeLocalSeconds(std::tm& fields);

// Threads. A handle is freed by a successful join or by a detach.

JORM_HANDLE StartThread(void (*entry)(void* argument), void* argument, size_t stackSize);
bool JoinThread(JORM_HANDLE thread);
void DetachThread(JORM_HANDLE thread);
bool SuspendThread(JORM_HANDLE thread);
bool ResumeThread(JORM_HANDLE thread);
bool SetThreadPriority(JORM_HANDLE thread, int priority);
bool SetProcessPriorityClass(int priorityClass);

// Sockets.

bool CloseSocket(JORM_SOCKET socket);

enum class ConnectResult { Connected, InProgress, Failed };
// On a non-blocking socket. When it is in progress, Poll reports the end as writable or failed.
ConnectResult StartConnect(JORM_SOCKET socket, const JORM_ADDR_T& address);
JORM_SOCKET Accept(JORM_SOCKET listener, JORM_ADDR_T* peer);

// Mode::NoWait follows a successful Poll, and asks not to block even though the socket is blocking.
enum class Mode { AsSocket, NoWait };
// The byte count or -1. The address may be null.
int Send(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T* destination, Mode mode);
int Receive(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender, Mode mode);

std::optional<JORM_ADDR_T> LocalAddress(JORM_SOCKET socket);
std::optional<JORM_ADDR_T> PeerAddress(JORM_SOCKET socket);

enum class SocketOption {
    ReuseAddress,
    NoDelay,
    Broadcast,
    SendBuffer,
    ReceiveBuffer,
    Ttl,
    HopLimit,
    MulticastTtl,
    MulticastHops,
    TypeOfService,
    PendingError,      // read only
    SendTimeoutMs,     // written only
    ReceiveTimeoutMs,  // written only
    LingerSeconds,     // written only; negative switches it off
};
bool SetOption(JORM_SOCKET socket, SocketOption option, int value);
std::optional<int> GetOption(JORM_SOCKET socket, SocketOption option);
// The group's family is IPv4 or IPv6.
bool SetMembership(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group, bool member);

struct PollEntry {
    JORM_SOCKET socket = kInvalidSocket;
    bool wantRead = false;
    bool wantWrite = false;
    // Results. A closed peer counts as readable; failed is reported whatever was wanted.
    bool readable = false;
    bool writable = false;
    bool failed = false;
};
// False on failure, which includes an entry that is no open socket. A time-out is true with no result set.
bool Poll(std::span<PollEntry> entries, uint32_t timeoutMs);
// The same, but it may also end early with no result set (on a signal): for callers that keep a deadline of
// their own, so that the clock is read only when the wait must go on.
bool PollOnce(std::span<PollEntry> entries, uint32_t timeoutMs);

// A handle that Poll finds readable from SignalWaker until ClearWaker. CloseSocket closes it.
JORM_SOCKET OpenWaker();
void SignalWaker(JORM_SOCKET waker);
void ClearWaker(JORM_SOCKET waker);

}  // namespace quorvex::os
