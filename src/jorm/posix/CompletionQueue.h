// The completed operations of one port, and its epoll instance.
//
// One worker at a time waits in epoll. It takes a batch of readiness, and the completions that the batch
// produces are its own to run, as are those that its callbacks produce, so that a stream stays on one
// thread and no other is woken for it. Of the other free workers one stands by and the rest sleep.
//
// The guarantee: while a worker is free (not inside a callback), every readiness and every queued entry is
// taken within two take-over bounds (of 3 ms each), also when the waiter is the one that blocks, and
// whatever order blocked callbacks return in. Only when every worker is inside a callback does delivery wait.
// Each worker inside Pop has one role: waiting in epoll, standing by, or idle; outside it, it runs. The lock
// keeps the guarantee by these rules, each true whenever the lock is free, which debug builds assert:
// - A worker sleeps idle only while another stands by, or has been woken and has yet to choose its part.
//   A worker that takes an entry or the waiting, and so leaves no standby, wakes an idle one to stand by.
// - The standby looks once a bound unless someone waits in epoll, has neither left it nor gone out for a
//   whole bound, and nothing is queued; whatever could change that (the waiter's return, its going out, an
//   entry that wakes no idle worker) wakes it.
// - At a look it takes an entry that has waited a whole bound, or the waiting when nobody has been in epoll
//   for as long; a standby that follows it takes at once what had waited that long.
// - An entry that no standby will see wakes an idle worker, else the waiter.
// - A worker that keeps running completions without coming back to epoll looks there, without waiting,
//   once half a bound, so that it takes readiness itself rather than hand the waiting over.
//
// The bounds follow the queue's clock, which a test may replace with its own.
//
// A completion that the waiter's own readiness brings, while nothing older is queued, is the waiter's to run
// as soon as it is back: it never enters the queue, which it would only leave again at once for the same
// worker. The rest of the batch is queued as every other entry, the continual receives' completions together,
// in one turn of the lock once the batch has been handed on (or the one its return takes), and before any
// other completion that the same handing on queues. A continual receive's completion is only its
// channel, where its operation stays, and passes these rules as any other completion does. It holds nothing:
// the channel table keeps the channel until its close, which then holds it until the completion has run.
//
// The waiter that keeps a continual receive's completion runs it with the waiting still its own, without the
// lock, and waits again as it comes back where nothing has been queued meanwhile: a stream's blocks then pass
// no role and no turn of the lock. It is out of epoll meanwhile, as a worker that runs is, so the standby
// treats it as one: where it has not come back for a whole bound, the standby takes the waiting from it, and
// it learns so as it comes back. An entry queued meanwhile wakes no waiter that is out, which looks at the
// queue as it comes back; a dozing standby it wakes under the lock.
//
// A wait that blocked and brought only a few events may wait once more for what comes within the batch
// wait, and take it with it (BatchWait.h). It delays readiness by at most the batch wait, and is the
// waiter's part, so no bound above changes.
#pragma once

#include <sys/epoll.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

#include "jorm/CompletionPort.h"
#include "jorm/LightMutex.h"
#include "jorm/RingQueue.h"
#include "jorm/posix/BatchWait.h"
#include "jorm/posix/QueueClock.h"
#include "jorm/posix/QueueLock.h"
#include "jorm/posix/StandbyCall.h"

namespace quorvex::os {

class IoChannel;

class CompletionQueue {
public:
    struct Entry {
        IoOperation operation;
        // Files have no readiness, so their operations are queued undone and the worker carries them out.
        std::weak_ptr<IoChannel> file;
        // A continual receive's completion, in place of the operation, which stays in its channel.
        IoChannel* continual = nullptr;
    };
    // Where a worker takes its next entry, each part moved there once.
    struct Places {
        IoOperation& operation;
        std::weak_ptr<IoChannel>& file;
        IoChannel*& continual;
    };
    // Readiness taken at one wait, which brings at most one continual receive's completion for each.
    static constexpr int kReadyBatch = 64;
    // Given what the descriptor was watched with: its epoll event's data.
    using ReadyHandler = void (*)(uint64_t source, uint32_t events);
    enum class Role { Running, Waiting, StandingBy, Idle, Count };

    // The bounds follow `clock`.
    explicit CompletionQueue(std::shared_ptr<QueueClock> clock = SteadyQueueClock());
    ~CompletionQueue();

    bool IsUsable() const { return m_usable; }
    int Epoll() const { return m_epoll; }
    // Leaves the entry as it was when it throws for lack of memory.
    void Push(Entry&& entry) {
        if (entry.continual) {
            CompleteContinual(*entry.continual);
            entry.continual = nullptr;
            return;
        }
        Push(entry.operation, std::move(entry.file));
    }
    // Takes the operation, unless it throws for lack of memory: then it leaves both as they were.
    void Push(IoOperation& operation, std::weak_ptr<IoChannel>&& file = {});
    // A socket's completed operation, taken as Push takes it; the waiter that hands on the readiness that
    // completed it may keep it for itself.
    void Complete(IoOperation& operation);
    // The same for a continual receive: only its channel is queued. Inline, below, where a stream's readiness
    // completes.
    void CompleteContinual(IoChannel& channel);
    // A worker's next entry; calling it again ends the one before. Meanwhile the worker may wait in epoll
    // and hand each descriptor that becomes ready to `onReady`, with its events. The waker is watched with
    // its descriptor's number.
    Entry Pop(ReadyHandler onReady) {
        Entry entry;
        Pop(onReady, {entry.operation, entry.file, entry.continual});
        return entry;
    }
    // The same in the caller's places, which must be empty.
    void Pop(ReadyHandler onReady, const Places& places);
    // Called inside the handler of what a continual receiver threw.
    using FailureReporter = void (*)();
    // As Pop, but a continual receive's completion it runs itself, and goes on until an operation is in the
    // places: the loop of a port's workers, with Pop and the completion's run inline in it.
    void PopOperation(ReadyHandler onReady, const Places& places, FailureReporter report);

    // Lets go of what is queued without calling back, once no worker is left to take it; a continual
    // receive's completion ends that receive.
    void DropAll();

    // How many workers have the role, Running aside. For tests.
    size_t WorkersIn(Role role) const;

private:
    // What the standby compares after a bound.
    struct Look {
        uint64_t pushed;
        uint64_t epollSteps;
    };

    // Under the lock, as every change of the state below. Each part of Pop begins and ends running and keeps
    // its own role, so that the compiler knows where it comes from.
    void Become(Role& role, Role next);
    size_t CountOf(Role role) const { return m_roles[static_cast<size_t>(role)]; }
    bool IsWaiting() const { return CountOf(Role::Waiting) > 0; }
    bool HasStandby() const { return CountOf(Role::StandingBy) > 0; }
    // Only the waiter counts, so a load and a store serve.
    void CountEpollStep() {
        m_epollSteps.store(m_epollSteps.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    // Where the lock is let go. Does nothing without assertions.
    void CheckRules() const;

    // The place at the back, counted, for an entry to be moved into.
    Entry& Enqueue();
    // Under the lock: what the handing on held, in its order. Throws for lack of memory, with what it could
    // not queue still held.
    void EnqueueHeld();
    // The same where the lock is held for the return: what finds no memory goes back to its channel
    // without the lock.
    void QueueHeld(QueueLock& lock);
    void HandBackHeld();
    // Its own turn of the lock, for a waiter that goes out.
    void QueueHeldGoingOut();
    // Each out of line, so that keeping stays inline where a stream's readiness completes, and holding
    // saves none of the registers that queueing needs.
    [[gnu::noinline]] void HoldOrQueue(IoChannel& channel);
    [[gnu::noinline]] void QueueContinual(IoChannel& channel);
    // Queues what `place` puts into the entry, and wakes whom it must.
    template <typename Place>
    void Queue(bool isQuit, Place place);
    void Take(const Places& places);
    // Out of line, so that a continual receive's, which most entries of a burst are, saves no registers.
    [[gnu::noinline]] static void TakeOperation(Entry& front, const Places& places);
    // Pop's steps, inline in Pop and in PopOperation. Where `mayGoOut`, a waiter that kept a continual
    // receive's completion returns true with the waiting still its own, and is called again with `out` true
    // once it has run it.
    template <bool mayGoOut>
    [[gnu::always_inline]] bool PopInPlace(ReadyHandler onReady, const Places& places, bool out);
    // What the waiter knows of the time it left epoll, each the clock's epoch where it was not read: the
    // wake, read only where a batch wait could follow, and the start of a wait that blocked.
    struct WakeTime {
        QueueClock::TimePoint at;
        QueueClock::TimePoint blockedFrom;
    };

    // Under the lock: the waiting begun, and the lock let go for the wait.
    void EnterEpoll(QueueLock& lock, Role& role, const Places& kept);
    // The wait and the readiness handed on, without the lock. Inline in its one caller.
    [[gnu::always_inline]] WakeTime WaitInEpoll(QueueLock& lock, ReadyHandler onReady, int timeoutMs,
                                                const Places& kept);
    // True where the waiter keeps the waiting while it runs the continual receive's completion it kept.
    bool GoOut(const Places& kept, Role& role, const WakeTime& wake);
    // True where the waiter that went out holds the waiting still; else the standby has counted it out.
    bool TakeBackWaiting(const Places& kept, Role& role);
    // The waiting given up by a waiter that went out, where the standby has not taken it.
    void GiveUpWaiting(const Places& kept);
    // Under the lock, by a waiter that went out and holds the waiting still.
    void LeaveWaiting(Role& role);
    // Under the lock: the standby's, from a waiter out for a whole bound.
    bool TakeWaitingFromOut();
    bool ComeBack(QueueLock& lock, Role& role, const WakeTime& wake);
    // The return where handing on threw, out of line, so that the return at each wait is inlined.
    [[gnu::noinline]] void ComeBackRequeueing(QueueLock& lock, const WakeTime& wake, const Places& requeue);
    bool LeaveEpoll(QueueLock& lock, Role& role, const WakeTime& wake);
    // The waiter's place for what it keeps, once, and only where nothing older is queued.
    const Places* KeptPlace();
    int TakeReadiness(std::span<epoll_event> events, int timeoutMs, WakeTime& wake);
    // Whether the `count` events that a wait that blocked brought are worth a batch wait.
    bool MayWaitForMore(std::span<const epoll_event> events, int count, WakeTime& wake);
    int WaitForMore(std::span<epoll_event> events, int count, WakeTime& wake);
    void StandBy(QueueLock& lock);
    // Until the standby is called or the clock reaches `deadline`.
    void WaitForLook(QueueLock& lock, QueueClock::TimePoint deadline);
    void Idle(QueueLock& lock);
    bool IsQuiet() const;
    bool IsOverdue() const { return m_taken < m_overdue; }
    bool EpollLeftTooLong() const;
    // The system's clock without a virtual call, unless a test has given the queue its own.
    QueueClock::TimePoint Now() const { return m_onSteadyClock ? SteadyNow() : m_clock->Now(); }
    void KeepWatch();
    bool KeepWatchBesidesWaiter();
    void WakeIdle();
    void WakeStandby();
    void WakeWaiter() const;
    // The thread's own pointer, which takes no look-up of thread-local storage: in the shared library each
    // use of a thread_local called the C library's __tls_get_addr, three times a stream's block.
    static const void* ThisThread() { return __builtin_thread_pointer(); }
    // Whether this thread is the waiter that hands on what its wait brought.
    bool IsHandingOn() const { return m_handingOnBy.load(std::memory_order_relaxed) == ThisThread(); }
    // Its epoll events' data: no channel's source, and no other descriptor's number.
    uint64_t WakerSource() const { return static_cast<uint32_t>(m_waker); }

    const std::shared_ptr<QueueClock> m_clock;
    const bool m_onSteadyClock;
    const int m_epoll;
    const int m_waker;
    bool m_usable = false;

    mutable LightMutex m_mutex;
    // Every completion passes through it under the lock, which is no place to allocate.
    RingQueue<Entry> m_entries;
    // The entries' count, also for the waiter that hands on its readiness without the lock.
    std::atomic<size_t> m_queued = 0;
    uint64_t m_pushed = 0;
    uint64_t m_taken = 0;
    // Entries pushed before this count have waited a whole bound.
    uint64_t m_overdue = 0;
    // The continual receives' completions that the waiter's handing on brings after the one it keeps. Only
    // the waiter uses them, and empties them before it comes back or goes out.
    std::array<IoChannel*, kReadyBatch> m_held{};
    size_t m_heldCount = 0;

    // Workers in each role but Running. The waiter is in epoll, or about to be, or hands on what it brought,
    // and has not yet come back, or runs what it kept while it is out.
    std::array<size_t, static_cast<size_t>(Role::Count)> m_roles{};
    // Waits in epoll begun and ended, and each time the waiter goes out, which also stands for its return:
    // a standby that sees it unchanged for a whole bound knows that a waiter out now was out all along. Only
    // the waiter changes it, also while it is out without the lock.
    std::atomic<uint64_t> m_epollSteps = 0;
    // The waiter writes it as it goes out too, where nobody reads it until the waiting has passed on; then
    // it may be the time its wait began to block, which only brings a look in epoll sooner.
    QueueClock::TimePoint m_epollLeft;
    // Where the waiter keeps a completion of its readiness; null once it has one, or when it keeps none.
    // The waiter alone changes it, handing on without the lock, while others check the rules under it.
    std::atomic<const Places*> m_keptPlace = nullptr;
    // The thread of the waiter while it hands on what its wait brought, null otherwise. Only the waiter
    // writes it, and clears it before it goes out or comes back, so a thread finds its own pointer here only
    // while it hands on.
    std::atomic<const void*> m_handingOnBy = nullptr;
    // The places of the waiter that runs what it kept with the waiting its own; null while nobody does.
    // Whoever empties it holds the waiting: the waiter as it comes back, or the standby that takes it.
    std::atomic<const Places*> m_outWaiter = nullptr;
    // Only the waiter uses it, and the lock passes it from one waiter to the next.
    BatchWait m_batchWait;

    // Idle workers wait for a wake-up of their own, so that each one wakes exactly one. Those that are idle
    // are the ones not yet woken and the ones woken that have yet to choose their part.
    std::condition_variable_any m_idleChanged;
    size_t m_idle = 0;
    size_t m_wakeUps = 0;

    StandbyCall m_standbyCall;
    bool m_standbyCalled = false;
    // Read by a waiter that goes out without the lock, after it has marked itself out.
    std::atomic<bool> m_standbyDozing = false;
};

// The rest of the waiter's batch, behind the completion it keeps, waits until it has been handed on and then
// takes one turn of the lock; no later one is kept meanwhile, so what it keeps runs first.
inline void CompletionQueue::CompleteContinual(IoChannel& channel) {
    if (const Places* const place = KeptPlace()) {
        place->continual = &channel;
        return;
    }
    HoldOrQueue(channel);
}

inline const CompletionQueue::Places* CompletionQueue::KeptPlace() {
    if (!IsHandingOn() || m_queued.load(std::memory_order_acquire) != 0) return nullptr;
    const Places* const place = m_keptPlace.load(std::memory_order_relaxed);
    if (place) m_keptPlace.store(nullptr, std::memory_order_relaxed);
    return place;
}

}  // namespace quorvex::os
