#include "jorm/posix/IoChannel.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <new>
#include <unordered_map>
#include <utility>

#include "jorm/Platform.h"
#include "jorm/posix/ChannelTable.h"
#include "jorm/posix/Posix.h"

namespace quorvex::os {
namespace {

using Kind = IoOperation::Kind;

// The open sockets that were offered to an accept. A ticket tells one from a later socket with its number.
struct PreparedSockets {
    std::mutex mutex;
    std::unordered_map<int, uint64_t> tickets;
    uint64_t lastTicket = 0;
    // The tickets' count, written under the lock: every close asks, and nearly always none is out.
    std::atomic<size_t> held = 0;
};

PreparedSockets& Prepared() {
    static auto* const prepared = new PreparedSockets;
    return *prepared;
}

// 0 when the socket is not open.
uint64_t IssueTicket(JORM_SOCKET socket) {
    if (!LocalAddress(socket)) return 0;
    PreparedSockets& prepared = Prepared();
    const std::lock_guard lock(prepared.mutex);
    const uint64_t ticket = prepared.tickets[Descriptor(socket)] = ++prepared.lastTicket;
    prepared.held.store(prepared.tickets.size(), std::memory_order_release);
    return ticket;
}

bool IsStream(int descriptor) {
    int type = 0;
    socklen_t length = sizeof type;
    return getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
}

}  // namespace

void WithdrawPreparedSocket(int descriptor) {
    PreparedSockets& prepared = Prepared();
    // A ticket for this socket was issued before the close, by whoever passed the socket on to be closed.
    if (prepared.held.load(std::memory_order_acquire) == 0) return;
    const std::lock_guard lock(prepared.mutex);
    prepared.tickets.erase(descriptor);
    prepared.held.store(prepared.tickets.size(), std::memory_order_release);
}

IoChannel::IoChannel(int descriptor, bool isSocket, std::shared_ptr<CompletionQueue> queue, LightMutex& lock)
    : m_descriptor(descriptor),
      m_isSocket(isSocket),
      m_isStream(isSocket && IsStream(descriptor)),
      m_queue(std::move(queue)),
      m_mutex(lock) {}

bool IoChannel::Start(IoOperation& operation) {
    const Kind kind = operation.kind;
    const bool onFile = kind == Kind::ReadFile || kind == Kind::WriteFile;
    const uint64_t prepared = kind == Kind::Accept ? IssueTicket(operation.prepared) : 0;
    const std::lock_guard lock(m_mutex);
    if (m_closed || onFile == m_isSocket || (kind == Kind::Accept && prepared == 0)) {
        errno = EBADF;
        return false;
    }
    if (onFile) {
        m_queue->Push(operation, weak_from_this());
        return true;
    }
    PendingQueue& queue = kind == Kind::Send || kind == Kind::SendTo ? m_writes : m_reads;
    if (&queue == &m_reads && m_receiver) {
        errno = EBUSY;
        return false;
    }
    Queue(queue, operation, prepared);
    // Readiness is edge-triggered, so an edge that came while nothing was pending will not come again.
    if (queue.size() == 1 && (kind != Kind::Receive || m_mayHaveInput)) AdvanceOrWatchAgain(queue);
    return true;
}

bool IoChannel::StartContinual(IoOperation& operation, std::shared_ptr<JORM_AsyncIOReceiver>& receiver) {
    const std::lock_guard lock(m_mutex);
    if (m_closed || !m_isSocket || !m_reads.empty()) {
        errno = m_reads.empty() ? EBADF : EBUSY;
        return false;
    }
    Queue(m_reads, operation, 0);
    m_receiver = std::move(receiver);
    if (m_mayHaveInput) AdvanceContinual();
    return true;
}

// Without the lock while the receiver runs: the operation stays in its place, and only this worker
// touches it until it starts the next receive or ends.
void IoChannel::RunContinual() {
    const IoOperation& done = m_reads.front().operation;
    uint32_t error = done.error;
    uint32_t bytes = done.bytes;
    for (;;) {
        JORM_AsyncIONextRoom room = JORM_AsyncIONextRoom::End();
        try {
            room = m_receiver->OnReceived(error, bytes);
        } catch (...) {
            EndContinual();
            throw;
        }
        if (error != 0 || room.IsEnd()) return EndContinual();
        {
            const std::lock_guard lock(m_mutex);
            if (!m_closed) {
                Pending& next = m_reads.front();
                next.operation.input = room.Room();
                next.operation.bytes = 0;
                next.done = false;
                m_handedOn = false;
                if (m_mayHaveInput) AdvanceContinual();
                return;
            }
        }
        // The receive that the room would start is pending at the close, which completes it.
        error = ECANCELED;
        bytes = 0;
    }
}

void IoChannel::TransferFile(IoOperation& operation) {
    const bool reading = operation.kind == Kind::ReadFile;
    const size_t size = reading ? operation.input.size() : operation.output.size();
    const std::lock_guard lock(m_mutex);
    operation.error = m_closed ? ECANCELED : 0;
    while (operation.error == 0 && operation.bytes < size) {
        const size_t done = operation.bytes;
        const ssize_t count = Uninterrupted([&] {
            return reading ? pread(m_descriptor, operation.input.data() + done, size - done, done)
                           : pwrite(m_descriptor, operation.output.data() + done, size - done, done);
        });
        if (count < 0) operation.error = errno;
        if (count <= 0) return;
        operation.bytes += static_cast<uint32_t>(count);
    }
}

void IoChannel::Close() {
    // Let go after the lock: a callback may close this very socket, whose close takes the same lock.
    std::shared_ptr<JORM_AsyncIOReceiver> dropped;
    std::list<Pending> lost;
    const std::lock_guard lock(m_mutex);
    // A second close finds nothing to cancel, and by then the descriptor may be another socket's.
    if (std::exchange(m_closed, true)) return;
    // Closing would not do it while a forked child still has the descriptor.
    if (m_isSocket) epoll_ctl(m_queue->Epoll(), EPOLL_CTL_DEL, m_descriptor, nullptr);
    // Called while sockets are destroyed, so a lack of memory drops the cancellations instead of throwing.
    for (PendingQueue* queue : {&m_reads, &m_writes}) {
        while (!queue->empty()) {
            Pending& first = queue->front();
            if (!first.done) first.operation.error = ECANCELED;
            first.done = true;
            if (queue == &m_reads && m_receiver) {
                // Its runner ends it, where it is handed on already, after the table has let the channel go.
                m_keptByClose = shared_from_this();
                try {
                    HandOnContinual();
                } catch (const std::bad_alloc&) {
                    dropped = std::move(m_receiver);
                    m_keptByClose = nullptr;
                    queue->DropFront(lost);
                }
                break;
            }
            try {
                CompleteFirst(*queue);
            } catch (const std::bad_alloc&) {
                queue->DropFront(lost);
            }
        }
    }
}

// An operation that is done stays at the head of its queue until its completion is queued. Where the queue
// finds no memory for it, watching the descriptor anew brings its readiness back, which is there for any
// socket that can be written to, and with it another try.
void IoChannel::AdvanceOrWatchAgain(PendingQueue& queue) {
    try {
        Advance(queue);
    } catch (const std::bad_alloc&) {
        WatchAgain();
    }
}

void IoChannel::WatchAgain() {
    epoll_event event{.events = kWatchedEvents,
                      .data = {.u64 = ChannelTable::Instance().SourceOf(m_descriptor)}};
    epoll_ctl(m_queue->Epoll(), EPOLL_CTL_MOD, m_descriptor, &event);
}

// A continual receive advances by its own step, AdvanceContinual.
void IoChannel::Advance(PendingQueue& queue) {
    assert(&queue != &m_reads || !m_receiver);
    while (!queue.empty()) {
        Pending& first = queue.front();
        if (!first.done) {
            const int error = Attempt(first);
            if (error == EAGAIN) return;
            first.operation.error = error;
            first.done = true;
        }
        CompleteFirst(queue);
    }
}

// Handed on already, its operation is the worker's until the next room or its end.
void IoChannel::AdvanceContinual() {
    AdvanceContinualInPlace();
}

int IoChannel::Attempt(Pending& pending) {
    IoOperation& operation = pending.operation;
    if (operation.kind == Kind::Accept) return AttemptAccept(pending);
    if (operation.kind == Kind::Send || operation.kind == Kind::SendTo) return AttemptSend(operation);
    return AttemptReceive(operation);
}

int IoChannel::AttemptSend(IoOperation& operation) {
    const JORM_ADDR_T* const destination = operation.kind == Kind::SendTo ? &operation.destination : nullptr;
    do {
        const int count =
            Send(m_descriptor, operation.output.subspan(operation.bytes), destination, Mode::NoWait);
        if (count < 0) return errno;
        operation.bytes += count;
    } while (operation.bytes < operation.output.size());
    return 0;
}

int IoChannel::AttemptAccept(Pending& pending) {
    const JORM_SOCKET prepared = pending.operation.prepared;
    // Had the prepared socket been closed, its number could by now be anybody's.
    const std::lock_guard lock(Prepared().mutex);
    const auto ticket = Prepared().tickets.find(Descriptor(prepared));
    if (ticket == Prepared().tickets.end() || ticket->second != pending.preparedTicket) return ECANCELED;
    const int accepted = Descriptor(Accept(m_descriptor, pending.operation.source));
    if (accepted < 0) return errno;
    const int error =
        Uninterrupted([&] { return dup3(accepted, Descriptor(prepared), O_CLOEXEC); }) < 0 ? errno : 0;
    close(accepted);
    return error;
}

// The operation moves straight to its place, once.
void IoChannel::Queue(PendingQueue& queue, IoOperation& operation, uint64_t preparedTicket) {
    Pending& place = queue.Append();
    place.operation = std::move(operation);
    place.preparedTicket = preparedTicket;
    place.done = false;
}

// Leaves the queue only once its completion is queued: the queue leaves the operation in its place when it
// throws.
void IoChannel::CompleteFirst(PendingQueue& queue) {
    m_queue->Complete(queue.front().operation);
    queue.PopFront();
}

// A receive-from, which wants its sender, out of line: a stream's receives want none.
int IoChannel::ReceiveWithSender(int descriptor, IoOperation& operation) {
    return Receive(descriptor, operation.input, operation.source, Mode::NoWait);
}

int IoChannel::ReceiveAgain(int descriptor, IoOperation& operation) {
    return ReceiveWithoutSender(descriptor, operation.input, MSG_DONTWAIT);
}

void IoChannel::TakeBackContinual() {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_closed) {
            m_handedOn = false;
            WatchAgain();
            return;
        }
    }
    EndContinual();
}

// The receiver goes after the lock, and the close's hold on the channel last.
void IoChannel::EndContinual() {
    std::shared_ptr<IoChannel> kept;
    std::shared_ptr<JORM_AsyncIOReceiver> receiver;
    const std::lock_guard lock(m_mutex);
    kept = std::move(m_keptByClose);
    receiver = std::move(m_receiver);
    m_handedOn = false;
    m_reads.PopFront();
}

IoChannel::Pending& IoChannel::PendingQueue::Append() {
    if (m_count == 0) {
        m_count = 1;
        return m_first;
    }
    Pending& place = m_behind.emplace_back();
    ++m_count;
    return place;
}

// The first's operation has been moved from, so nothing with a callback is destroyed here.
void IoChannel::PendingQueue::PopFront() {
    --m_count;
    if (m_behind.empty()) return;
    m_first = std::move(m_behind.front());
    m_behind.pop_front();
}

// Moves no node to a new one: where none is behind, the first stays in its place until the channel goes,
// since a closed channel takes no other operation.
void IoChannel::PendingQueue::DropFront(std::list<Pending>& lost) {
    --m_count;
    if (m_behind.empty()) return;
    std::swap(m_first, m_behind.front());
    lost.splice(lost.end(), m_behind, m_behind.begin());
}

}  // namespace quorvex::os
