#include "base/protocol/SocketIo.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Event.h"

namespace quorvex {
namespace {

bool AwaitData(JORM_SOCKET socket, const Deadline& deadline, const Event* stop) {
    switch (WaitForSocket(socket, SocketReady::Readable, deadline, stop)) {
    case WaitResult::Ready: return true;
    case WaitResult::TimedOut:
        LogError("[DoRealRecvEx] select time out, timeout=%u, socket=%d", deadline.TimeoutMs(),
                 LogId(socket));
        return Fail(ZAFO_ERR_RECEIVE_TIMEOUT);
    case WaitResult::Failed:
        LogError("[DoRealRecvEx] select return -1, socket=%d, sys_err=%d", LogId(socket),
                 JORM_GetLastError());
        break;
    case WaitResult::Stopped: break;
    }
    return Fail(ZAFO_ERR_RECEIVE);
}

bool WouldWait(int count) {
    return count < 0 && SocketWouldBlock();
}

std::optional<size_t> Received(JORM_SOCKET socket, MutableBytes buffer, int count) {
    if (count > 0) return static_cast<size_t>(count);
    if (count == 0) return Fail(ZAFO_ERR_SOCKET_CLOSED);
    LogDebug("[DoRealRecvEx] recv return %d, Socket=%d,  sys_err=%d, nBytesWanted=%zu", count, LogId(socket),
             JORM_GetLastError(), buffer.size());
    return Fail(ZAFO_ERR_RECEIVE);
}

}  // namespace

std::optional<size_t> ReceiveSome(JORM_SOCKET socket, MutableBytes buffer, const Deadline& deadline,
                                  const Event* stop) {
    // A receive that filled its buffer may have left more behind, as a reply's body after its header, so the
    // next one on that socket is tried before the wait; after a short one the queue was empty.
    const auto note = [&](std::optional<size_t> count) {
        if (count == buffer.size()) NoteFullReceive(socket);
        return count;
    };
    if (TakeFullReceive(socket) && !(stop && stop->IsSet())) {
        const int count = ReceiveIfReady(socket, buffer);
        if (!WouldWait(count)) return note(Received(socket, buffer, count));
    }
    while (AwaitData(socket, deadline, stop)) {
        const int count = JORM_Recv(socket, buffer);
        if (!WouldWait(count)) return note(Received(socket, buffer, count));
    }
    return Failure();
}

bool DoRealRecvEx(JORM_SOCKET socket, MutableBytes buffer, const Deadline& deadline, const Event* stop,
                  size_t* received) {
    size_t total = 0;
    while (total < buffer.size()) {
        const std::optional<size_t> count = ReceiveSome(socket, buffer.subspan(total), deadline, stop);
        if (!count) break;
        total += *count;
    }
    if (received) *received = total;
    return total == buffer.size();
}

bool ReceiveHeld(JORM_SOCKET socket, ReceiveBuffer& buffer, size_t total, const Deadline& deadline,
                 const Event* stop) {
    while (buffer.Held().size() < total) {
        if (!buffer.GrowToward(total)) return Failure();
        const size_t missing = total - buffer.Held().size();
        const MutableBytes room = buffer.Room(total);
        size_t received = 0;
        const bool filled =
            DoRealRecvEx(socket, room.first(std::min(room.size(), missing)), deadline, stop, &received);
        buffer.Commit(received);
        if (!filled) return false;
    }
    return true;
}

}  // namespace quorvex
