// Completion-style IO on top of readiness: what one bound descriptor has pending, and where results go.
#pragma once

#include <sys/epoll.h>

#include <cassert>
#include <cerrno>
#include <list>
#include <memory>
#include <mutex>
#include <new>

#include "jorm/LightMutex.h"
#include "jorm/posix/CompletionQueue.h"
#include "jorm/posix/Posix.h"

namespace quorvex::os {

// Edge-triggered: a channel asks the system again only where an attempt found nothing.
constexpr uint32_t kWatchedEvents = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;

// A descriptor is only ever used under its channel's lock and before Close, so its number can be reused as
// soon as Close returns. The lock is its number's slot's in the channel table, which readiness holds as it
// hands on, so that it takes no second one; a channel that has been closed still takes it. Operations leave
// by being moved, never destroyed under the lock: a callback may own the very socket. A continual receive
// stays in place from one completion to the next; while one is handed on, a close leaves it to the worker
// that runs it, which ends it with an error. Its completion holds no count of the channel: the table keeps it
// until the close, which then holds it until the receive ends.
class IoChannel : public std::enable_shared_from_this<IoChannel> {
public:
    // `lock` stays as long as the channel: the table gives it the slot's.
    IoChannel(int descriptor, bool isSocket, std::shared_ptr<CompletionQueue> queue, LightMutex& lock);

    LightMutex& Lock() const { return m_mutex; }

    bool BelongsTo(const CompletionQueue& queue) const { return m_queue.get() == &queue; }

    // Takes the operation only when it returns true.
    bool Start(IoOperation& operation);
    // Takes both only when it returns true: where no other receive is pending.
    bool StartContinual(IoOperation& operation, std::shared_ptr<JORM_AsyncIOReceiver>& receiver);
    // A continual receive's completion, on a worker; then its next receive, or its end. The channel may be
    // gone once it returns.
    void RunContinual();
    // Ends a continual receive whose completion is handed on, without calling back. The channel may be gone
    // once it returns.
    void EndContinual();
    // A continual receive's completion that the queue had no memory for, after it was handed on: the receive
    // waits for its next readiness, or ends where a close has left it to its completion.
    void TakeBackContinual();
    // Advances the pending operations as far as they go without blocking. Called under the channel's lock,
    // while the channel table keeps the channel. Inline, below, where the workers' loop hands on readiness:
    // a stream's every block takes it, and a call of its own saved and restored five registers.
    [[gnu::always_inline]] void OnReady(uint32_t events);
    void TransferFile(IoOperation& operation);
    // Completes the pending operations with ECANCELED and refuses new ones.
    void Close();

private:
    struct Pending {
        IoOperation operation;
        uint64_t preparedTicket = 0;
        // Done, but the queue had no memory for its completion yet.
        bool done = false;
    };

    // The operations of one direction, first in, first out. A stream has one receive pending at a time,
    // each started by the completion of the one before, so the first stands in a place of its own, which
    // each next one takes again; only those behind it take a node.
    class PendingQueue {
    public:
        bool empty() const { return m_count == 0; }
        size_t size() const { return m_count; }
        // Must not be empty.
        Pending& front() { return m_first; }
        // The place for one more, as it was left. Leaves the queue as it was when it throws for lack of
        // memory.
        Pending& Append();
        // The first, once its operation has been moved from.
        void PopFront();
        // The first, whose operation could not be handed on, to `lost` or left where it is, so that its
        // callback is not destroyed under the channel's lock.
        void DropFront(std::list<Pending>& lost);

    private:
        Pending m_first;
        std::list<Pending> m_behind;
        size_t m_count = 0;
    };

    void Queue(PendingQueue& queue, IoOperation& operation, uint64_t preparedTicket);
    void AdvanceOrWatchAgain(PendingQueue& queue);
    void Advance(PendingQueue& queue);
    // The same for a continual receive, the only operation of m_reads, without the steps of other kinds.
    void AdvanceContinual();
    // Its steps, inline at each readiness, which takes them for every block of a stream.
    [[gnu::always_inline]] void AdvanceContinualInPlace();
    void WatchAgain();
    // Each returns 0 when the operation is complete, else the error; EAGAIN leaves it pending.
    int Attempt(Pending& pending);
    // Inline in the continual receive's step, which each block of a stream takes.
    [[gnu::always_inline]] int AttemptReceive(IoOperation& operation);
    [[gnu::always_inline]] int ReceiveNow(IoOperation& operation);
    // A receive-from, which wants its sender, out of line: a stream's receives want none.
    [[gnu::noinline]] static int ReceiveWithSender(int descriptor, IoOperation& operation);
    // The receive that a signal interrupted, out of line, so that nothing but the channel and its slot has
    // to outlast the first call in a register that readiness saves and restores.
    [[gnu::noinline]] static int ReceiveAgain(int descriptor, IoOperation& operation);
    int AttemptSend(IoOperation& operation);
    int AttemptAccept(Pending& pending);
    void CompleteFirst(PendingQueue& queue);
    void HandOnContinual();

    const int m_descriptor;
    const bool m_isSocket;
    const bool m_isStream;
    const std::shared_ptr<CompletionQueue> m_queue;
    LightMutex& m_mutex;
    PendingQueue m_reads;
    PendingQueue m_writes;
    bool m_closed = false;
    // A continual receive's, which is then the only operation of m_reads. While its completion is handed
    // on, to the queue and then to the worker that runs it, that worker alone changes the two.
    std::shared_ptr<JORM_AsyncIOReceiver> m_receiver;
    bool m_handedOn = false;
    // Set by a close while a continual receive is in place, whose end lets it go.
    std::shared_ptr<IoChannel> m_keptByClose;
    // False once a stream's receive has found nothing more, until the next readiness: a receive started
    // meanwhile waits for it rather than ask the system in vain. Once the peer has ended the stream, that
    // end is always there to be read.
    bool m_mayHaveInput = true;
    bool m_inputEnded = false;
};

inline void IoChannel::OnReady(uint32_t events) {
    m_mayHaveInput = true;
    if ((events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0) m_inputEnded = true;
    if (m_receiver) {
        AdvanceContinualInPlace();
    } else {
        AdvanceOrWatchAgain(m_reads);
    }
    // A stream's readiness seldom finds a send waiting: most are done by the thread that starts them.
    if (!m_writes.empty()) AdvanceOrWatchAgain(m_writes);
}

inline void IoChannel::AdvanceContinualInPlace() {
    assert(m_reads.size() == 1);
    if (m_handedOn) return;
    Pending& first = m_reads.front();
    if (!first.done) {
        const int error = AttemptReceive(first.operation);
        if (error == EAGAIN) return;
        first.operation.error = error;
        first.done = true;
    }
    try {
        HandOnContinual();
    } catch (const std::bad_alloc&) {
        WatchAgain();
    }
}

// A stream's receive wants no sender, so it needs none of the general receive's steps around the call.
inline int IoChannel::ReceiveNow(IoOperation& operation) {
    if (operation.source) [[unlikely]]
        return ReceiveWithSender(m_descriptor, operation);
    const std::span<uint8_t> room = operation.input;
    const auto count = static_cast<int>(
        PlainReceiveFrom(m_descriptor, room.data(), Countable(room.size()), MSG_DONTWAIT, nullptr, nullptr));
    if (count < 0 && errno == EINTR) [[unlikely]]
        return ReceiveAgain(m_descriptor, operation);
    return count;
}

inline int IoChannel::AttemptReceive(IoOperation& operation) {
    const int count = ReceiveNow(operation);
    if (count < 0) {
        if (errno == EAGAIN && !m_inputEnded) m_mayHaveInput = false;
        return errno;
    }
    // A stream's receive stops short only where its queue ends.
    if (m_isStream && count == 0 && !operation.input.empty()) m_inputEnded = true;
    if (m_isStream && !m_inputEnded && static_cast<size_t>(count) < operation.input.size()) {
        m_mayHaveInput = false;
    }
    operation.bytes = count;
    return 0;
}

// Only the channel goes to the queue, once for each completion; the operation stays in its place.
inline void IoChannel::HandOnContinual() {
    if (m_handedOn) return;
    m_queue->CompleteContinual(*this);
    m_handedOn = true;
}

// Called before any descriptor is closed, so that no pending accept puts its connection there any more.
void WithdrawPreparedSocket(int descriptor);

}  // namespace quorvex::os
