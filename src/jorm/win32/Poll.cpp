// Waits are built on select, because WSAPoll of most Windows versions never reports a refused connect.
#include "jorm/Socket.h"
#include "jorm/Time.h"
#include "jorm/Wait.h"
#include "jorm/win32/Handles.h"

namespace quorvex::os {
namespace {

// A local shut-down does not end a select, so a long wait looks for one this often.
constexpr uint32_t kShutDownCheckMs = 250;

// An fd_set of any capacity: to Winsock it is a count, then that many sockets.
class SelectSet {
public:
    void Add(JORM_SOCKET socket) {
        if (Holds(socket)) return;
        m_words.push_back(AsSocket(socket));
        ++m_words.front();
    }

    bool Holds(JORM_SOCKET socket) const {
        const auto sockets = std::span(m_words).subspan(1, m_words.front());
        return std::find(sockets.begin(), sockets.end(), AsSocket(socket)) != sockets.end();
    }

    fd_set* Get() { return m_words.front() == 0 ? nullptr : reinterpret_cast<fd_set*>(m_words.data()); }

private:
    static_assert(offsetof(fd_set, fd_array) == sizeof(SOCKET));
    std::vector<SOCKET> m_words{0};
};

// select reports urgent data as it does a failure, and would go on doing so until it is read.
bool DiscardUrgentByte(JORM_SOCKET socket) {
    char urgent = 0;
    return recv(AsSocket(socket), &urgent, 1, MSG_OOB) > 0;
}

bool Select(std::span<PollEntry> entries, uint32_t timeoutMs) {
    SelectSet read, write, error;
    for (const PollEntry& entry : entries) {
        if (entry.wantRead) read.Add(entry.socket);
        if (entry.wantWrite) write.Add(entry.socket);
        error.Add(entry.socket);
    }
    const JORM_TIMEVAL_T time = JORM_MsToTimeval(timeoutMs);
    timeval limit{time.seconds, time.microseconds};
    if (select(0, read.Get(), write.Get(), error.Get(), &limit) < 0) return false;
    for (PollEntry& entry : entries) {
        entry.readable = entry.wantRead && read.Holds(entry.socket);
        entry.writable = entry.wantWrite && write.Holds(entry.socket);
        entry.failed = error.Holds(entry.socket) && !DiscardUrgentByte(entry.socket);
    }
    return true;
}

// Marks the sockets that were shut down on this side; true when there is one.
bool MarkShutDown(std::span<PollEntry> entries) {
    bool found = false;
    for (PollEntry& entry : entries) {
        const HandleState state = StateOf(entry.socket);
        if (entry.wantRead && state.receiveShutDown) found = entry.readable = true;
        if (entry.wantWrite && state.sendShutDown) found = entry.writable = true;
    }
    return found;
}

bool HasResult(const PollEntry& entry) {
    return entry.readable || entry.writable || entry.failed;
}

}  // namespace

bool Poll(std::span<PollEntry> entries, uint32_t timeoutMs) {
    if (entries.empty()) {
        Sleep(timeoutMs);
        return true;
    }
    const Deadline deadline(timeoutMs);
    do {
        const uint32_t waitMs =
            MarkShutDown(entries) ? 0 : std::min(deadline.RemainingMs(), kShutDownCheckMs);
        const bool selected = Select(entries, waitMs);
        if (MarkShutDown(entries)) return true;
        if (!selected) return false;
    } while (std::none_of(entries.begin(), entries.end(), HasResult) && !deadline.Expired());
    return true;
}

// Its waits already look again for shut-downs, and so keep a deadline of their own.
bool PollOnce(std::span<PollEntry> entries, uint32_t timeoutMs) {
    return Poll(entries, timeoutMs);
}

// Only sockets can be selected, so a waker is one that sends datagrams to itself.
JORM_SOCKET OpenWaker() {
    Socket waker = Socket::Udp(kFamilyIPv4);
    if (!waker || !JORM_Bind(waker, JORM_MakeAddrByInt(htonl(INADDR_LOOPBACK), 0))) return kInvalidSocket;
    const auto self = LocalAddress(waker);
    return self && StartConnect(waker, *self) == ConnectResult::Connected ? waker.Release() : kInvalidSocket;
}

void SignalWaker(JORM_SOCKET waker) {
    const uint8_t signal[1] = {};
    Send(waker, signal, nullptr, Mode::NoWait);
}

void ClearWaker(JORM_SOCKET waker) {
    uint8_t signal[1];
    while (Receive(waker, signal, nullptr, Mode::NoWait) > 0) {
    }
}

}  // namespace quorvex::os
