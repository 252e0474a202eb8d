#include "jorm/posix/CompletionQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <new>
#include <thread>
#include <utility>

#include "jorm/posix/IoChannel.h"
#include "jorm/posix/PlainCalls.h"

namespace quorvex::os {
namespace {

using Kind = IoOperation::Kind;

// Longer than a completion that does not block takes, short enough that one that does costs others little.
constexpr auto kTakeOverAfter = std::chrono::milliseconds(3);
// Twice within a bound, so that every one of the standby's looks sees it.
constexpr auto kLookInEpollAfter = kTakeOverAfter / 2;
constexpr int kWaitForever = -1;
constexpr int kNoWait = 0;
// The queue that this thread works for: what it completes, it runs next itself.
thread_local const CompletionQueue* t_workerOf = nullptr;

// Nothing cancels the queue's workers, so the wait needs no switching of cancellation around it.
int WaitForEvents(int epoll, std::span<epoll_event> into, int waitMs) {
    return PlainEpollWait(epoll, into.data(), static_cast<int>(into.size()), waitMs);
}

}  // namespace

CompletionQueue::CompletionQueue(std::shared_ptr<QueueClock> clock)
    : m_clock(std::move(clock)),
      m_onSteadyClock(m_clock == SteadyQueueClock()),
      m_epoll(epoll_create1(EPOLL_CLOEXEC)),
      m_waker(eventfd(0, EFD_CLOEXEC)),
      m_standbyCall(m_onSteadyClock ? nullptr : m_clock.get()) {
    // Edge-triggered, so each write wakes the waiter and nobody has to read it.
    epoll_event event{.events = EPOLLIN | EPOLLET, .data = {.u64 = WakerSource()}};
    m_usable = epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_waker, &event) == 0;
}

CompletionQueue::~CompletionQueue() {
    for (const int descriptor : {m_epoll, m_waker}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void CompletionQueue::Push(IoOperation& operation, std::weak_ptr<IoChannel>&& file) {
    Queue(operation.kind == Kind::Quit, [&](Entry& place) {
        place.operation = std::move(operation);
        place.file = std::move(file);
    });
}

template <typename Place>
void CompletionQueue::Queue(bool isQuit, Place place) {
    const std::lock_guard lock(m_mutex);
    struct Checked {
        const CompletionQueue& queue;
        ~Checked() { queue.CheckRules(); }
    } const checked{*this};
    const bool handingOn = IsHandingOn();
    assert(!handingOn || t_workerOf == this);
    // Every worker has to see a quit, even one that sends them all from its own callback. The waiter that
    // hands on is this queue's worker, which spares it the thread-local look: in the shared library a call.
    const bool own = !isQuit && (handingOn || t_workerOf == this);
    // What the same handing on held came first.
    if (handingOn && m_heldCount > 0) EnqueueHeld();
    place(Enqueue());
    if (own) {
        // The pusher runs it next, unless its callback blocks: then the standby sees it wait.
        if (m_standbyDozing) return WakeStandby();
        // The waiter that hands on its readiness is about to take it: waking it would only bring it back.
        if (!handingOn) return KeepWatch();
        KeepWatchBesidesWaiter();
        return;
    }
    if (m_idle > 0) return WakeIdle();
    if (HasStandby() && !m_standbyCalled) {
        m_standbyCalled = true;
        return WakeStandby();
    }
    if (IsWaiting()) WakeWaiter();
}

// Only the waiter that hands on its readiness keeps, and only the first completion, where nothing older
// is queued: what it keeps it runs next, as it would have taken it from the front of the queue.
void CompletionQueue::Complete(IoOperation& operation) {
    if (const Places* const place = KeptPlace()) {
        place->operation = std::move(operation);
        return;
    }
    Push(operation);
}

void CompletionQueue::HoldOrQueue(IoChannel& channel) {
    const bool behindKept = IsHandingOn() && !m_keptPlace.load(std::memory_order_relaxed);
    if (behindKept && m_heldCount < m_held.size()) {
        m_held[m_heldCount++] = &channel;
        return;
    }
    QueueContinual(channel);
}

void CompletionQueue::QueueContinual(IoChannel& channel) {
    Queue(false, [&](Entry& place) { place.continual = &channel; });
}

void CompletionQueue::Pop(ReadyHandler onReady, const Places& places) {
    t_workerOf = this;
    PopInPlace<false>(onReady, places, false);
}

// A continual receive's completion leaves the places empty again, so they serve every turn.
void CompletionQueue::PopOperation(ReadyHandler onReady, const Places& places, FailureReporter report) {
    t_workerOf = this;
    for (bool out = false;;) {
        out = PopInPlace<true>(onReady, places, out);
        if (!places.continual) return;
        try {
            std::exchange(places.continual, nullptr)->RunContinual();
        } catch (...) {
            // What the receiver threw may end the thread, which must not take the waiting with it.
            if (std::exchange(out, false)) GiveUpWaiting(places);
            report();
        }
    }
}

// The caller has marked its thread as this queue's worker.
template <bool mayGoOut>
inline bool CompletionQueue::PopInPlace(ReadyHandler onReady, const Places& places, bool out) {
    assert(t_workerOf == this);
    Role role = out ? Role::Waiting : Role::Running;
    // A waiter back from what it kept waits again at once, where nothing came meanwhile: what is queued while
    // it is out wakes nobody for it (WakeWaiter), so it looks after it has taken the waiting back.
    const bool holds = out && TakeBackWaiting(places, role);
    bool waitAgain = holds && m_queued.load(std::memory_order_seq_cst) == 0;
    QueueLock lock(m_mutex, std::defer_lock);
    if (!waitAgain) {
        lock.lock();
        // It runs what came first, as a waiter back from epoll would.
        if (holds) LeaveWaiting(role);
    }
    // One just back from epoll, with the lock held since, knows without the clock that it was not away long.
    for (bool backFromEpoll = false;;) {
        int waitMs = kWaitForever;
        if (waitAgain) {
            waitAgain = false;
            // No step counted: its going out stands for this turn's.
            m_keptPlace.store(&places, std::memory_order_relaxed);
        } else {
            if (!m_entries.empty()) {
                if (backFromEpoll || IsWaiting() || !EpollLeftTooLong()) {
                    Take(places);
                    return false;
                }
                // What is ready meanwhile queues behind these entries, for this worker to run too.
                waitMs = kNoWait;
            } else if (IsWaiting()) {
                if (!HasStandby()) {
                    StandBy(lock);
                } else {
                    Idle(lock);
                }
                backFromEpoll = false;
                continue;
            }
            EnterEpoll(lock, role, places);
        }
        // One place that waits, so that the wait is inline here, without a frame of its own.
        const WakeTime wake = WaitInEpoll(lock, onReady, waitMs, places);
        if constexpr (mayGoOut) {
            if (GoOut(places, role, wake)) return true;
        }
        if (ComeBack(lock, role, wake)) return false;
        backFromEpoll = true;
    }
}

// Leaves the queue as it was when it throws for lack of memory.
CompletionQueue::Entry& CompletionQueue::Enqueue() {
    Entry& place = m_entries.Append();
    ++m_pushed;
    // Before the look at the waiter that is out, which looks at this after its own mark.
    m_queued.store(m_entries.size(), std::memory_order_seq_cst);
    return place;
}

void CompletionQueue::EnqueueHeld() {
    size_t queued = 0;
    try {
        for (; queued < m_heldCount; ++queued) {
            m_entries.Append().continual = m_held[queued];
        }
    } catch (const std::bad_alloc&) {
        std::copy(m_held.begin() + queued, m_held.begin() + m_heldCount, m_held.begin());
        m_heldCount -= queued;
        m_pushed += queued;
        m_queued.store(m_entries.size(), std::memory_order_seq_cst);
        throw;
    }
    m_heldCount = 0;
    m_pushed += queued;
    m_queued.store(m_entries.size(), std::memory_order_seq_cst);
}

void CompletionQueue::QueueHeld(QueueLock& lock) {
    try {
        EnqueueHeld();
    } catch (const std::bad_alloc&) {
        // The waiter still holds the waiting, as while it hands on without the lock.
        lock.unlock();
        HandBackHeld();
        lock.lock();
    }
}

// As where handing a completion on throws: the receive waits for its readiness again.
void CompletionQueue::HandBackHeld() {
    const size_t count = std::exchange(m_heldCount, 0);
    for (size_t i = 0; i < count; ++i) {
        m_held[i]->TakeBackContinual();
    }
}

// One at a time, since what an entry holds may close sockets, and their channels complete what they had.
void CompletionQueue::DropAll() {
    for (;;) {
        Entry dropped;
        {
            const std::lock_guard lock(m_mutex);
            if (m_entries.empty()) return;
            Take({dropped.operation, dropped.file, dropped.continual});
        }
        if (dropped.continual) dropped.continual->EndContinual();
    }
}

size_t CompletionQueue::WorkersIn(Role role) const {
    const std::lock_guard lock(m_mutex);
    return CountOf(role);
}

void CompletionQueue::Become(Role& role, Role next) {
    if (role != Role::Running) --m_roles[static_cast<size_t>(role)];
    role = next;
    if (role != Role::Running) ++m_roles[static_cast<size_t>(role)];
}

void CompletionQueue::CheckRules() const {
    assert(CountOf(Role::Waiting) <= 1 && CountOf(Role::StandingBy) <= 1);
    assert(CountOf(Role::Idle) == m_idle + m_wakeUps);
    // A worker sleeps idle only while another stands by, or one woken has yet to choose.
    assert(m_idle == 0 || HasStandby() || m_wakeUps > 0);
    assert(!m_standbyDozing || (HasStandby() && IsWaiting()));
    assert(!m_standbyCalled || HasStandby());
    assert(m_overdue <= m_pushed && m_taken <= m_pushed && m_entries.size() == m_pushed - m_taken);
    assert(m_queued.load(std::memory_order_relaxed) == m_entries.size());
    // Only a waiter keeps a completion, and it has come back with it by now.
    assert(IsWaiting() || !m_keptPlace.load(std::memory_order_relaxed));
    assert(IsWaiting() || !m_outWaiter.load(std::memory_order_relaxed));
}

void CompletionQueue::Take(const Places& places) {
    Entry& front = m_entries.front();
    if (front.continual) {
        places.continual = std::exchange(front.continual, nullptr);
    } else {
        TakeOperation(front, places);
    }
    m_entries.pop_front();
    ++m_taken;
    m_queued.store(m_entries.size(), std::memory_order_release);
    KeepWatch();
    CheckRules();
}

void CompletionQueue::TakeOperation(Entry& front, const Places& places) {
    places.operation = std::move(front.operation);
    places.file = std::move(front.file);
}

// The batch's completions are queued without waking anyone, and the caller takes them next; the first of
// them, where nothing older is queued, goes straight to the caller's place. The waiter hands each
// readiness on before it comes back, which takes no longer than receiving what is ready, so that its
// return and its next entry cost one turn of the lock.
void CompletionQueue::EnterEpoll(QueueLock& lock, Role& role, const Places& kept) {
    Become(role, Role::Waiting);
    CountEpollStep();
    m_keptPlace.store(&kept, std::memory_order_relaxed);
    KeepWatch();
    CheckRules();
    lock.unlock();
}

inline CompletionQueue::WakeTime CompletionQueue::WaitInEpoll(QueueLock& lock, ReadyHandler onReady,
                                                              int timeoutMs, const Places& kept) {
    // Handing on takes no longer than the receives that it makes, so the wake's time serves for the return.
    WakeTime wake;
    try {
        epoll_event events[kReadyBatch];
        const int count = TakeReadiness(events, timeoutMs, wake);
        m_handingOnBy.store(ThisThread(), std::memory_order_relaxed);
        for (int i = 0; i < count; ++i) {
            const uint64_t source = events[i].data.u64;
            if (source != WakerSource()) onReady(source, events[i].events);
        }
    } catch (...) {
        // The waiter comes back whatever happens; the caller's place goes with the exception.
        ComeBackRequeueing(lock, wake, kept);
        // A receive that the queue found no memory for ends, outside the lock, as a close would drop it.
        if (IoChannel* const unqueued = std::exchange(kept.continual, nullptr)) {
            lock.unlock();
            unqueued->EndContinual();
        }
        throw;
    }
    return wake;
}

// The mark comes before the look at the standby's, which marks itself dozing before it looks at this one's:
// one of the two sees the other.
bool CompletionQueue::GoOut(const Places& kept, Role& role, const WakeTime& wake) {
    if (!kept.continual) return false;
    m_handingOnBy.store(nullptr, std::memory_order_relaxed);
    // What the batch brought besides is queued before the standby may take the waiting and its places.
    if (m_heldCount > 0) QueueHeldGoingOut();
    // Where the wake's time was not read, the start of the blocked wait stands for it: only whoever takes the
    // waiting from this waiter reads it, and an earlier time only brings its look in epoll sooner.
    const QueueClock::TimePoint left = wake.at != QueueClock::TimePoint{} ? wake.at : wake.blockedFrom;
    m_epollLeft = left != QueueClock::TimePoint{} ? left : Now();
    CountEpollStep();
    m_outWaiter.store(&kept, std::memory_order_seq_cst);
    if (!m_standbyDozing.load(std::memory_order_seq_cst)) return true;
    // The standby has to watch a waiter that runs, and waking it takes the lock.
    TakeBackWaiting(kept, role);
    return false;
}

// The pusher runs them after what it kept, unless that blocks: then the standby sees them wait.
void CompletionQueue::QueueHeldGoingOut() {
    QueueLock lock(m_mutex);
    QueueHeld(lock);
    if (m_standbyDozing) {
        WakeStandby();
    } else {
        KeepWatchBesidesWaiter();
    }
    CheckRules();
}

void CompletionQueue::GiveUpWaiting(const Places& kept) {
    Role role = Role::Waiting;
    if (!TakeBackWaiting(kept, role)) return;
    const QueueLock lock(m_mutex);
    LeaveWaiting(role);
    CheckRules();
}

// Nobody waits in epoll now, which a dozing standby has to watch.
void CompletionQueue::LeaveWaiting(Role& role) {
    Become(role, Role::Running);
    CountEpollStep();
    if (m_standbyDozing.load(std::memory_order_relaxed)) WakeStandby();
}

bool CompletionQueue::TakeBackWaiting(const Places& kept, Role& role) {
    const Places* out = &kept;
    if (m_outWaiter.compare_exchange_strong(out, nullptr, std::memory_order_seq_cst)) return true;
    role = Role::Running;
    return false;
}

// What it runs has been running for a whole bound: the waiting is the standby's, as for any worker that runs.
bool CompletionQueue::TakeWaitingFromOut() {
    const Places* out = m_outWaiter.load(std::memory_order_seq_cst);
    if (!out || !m_outWaiter.compare_exchange_strong(out, nullptr, std::memory_order_seq_cst)) return false;
    --m_roles[static_cast<size_t>(Role::Waiting)];
    return true;
}

// True where the waiter kept a completion.
bool CompletionQueue::ComeBack(QueueLock& lock, Role& role, const WakeTime& wake) {
    const bool kept = LeaveEpoll(lock, role, wake);
    // This worker takes on what it kept, and a free one must still see what comes.
    if (kept) KeepWatch();
    // Nobody waits in epoll now, which the standby has to watch.
    if (m_standbyDozing) WakeStandby();
    CheckRules();
    return kept;
}

// The return of a waiter whose handing on threw: what it kept joins the queue.
void CompletionQueue::ComeBackRequeueing(QueueLock& lock, const WakeTime& wake, const Places& requeue) {
    // The waiter's own, which the common return keeps where the compiler sees it.
    Role role = Role::Waiting;
    if (LeaveEpoll(lock, role, wake)) {
        try {
            Entry& place = Enqueue();
            if (requeue.continual) {
                place.continual = std::exchange(requeue.continual, nullptr);
            } else {
                place.operation = std::move(requeue.operation);
            }
        } catch (const std::bad_alloc&) {
            // As a close drops its cancellations where memory has run out.
        }
    }
    KeepWatch();
    if (m_standbyDozing) WakeStandby();
    CheckRules();
}

// The lock taken again and the waiting given up, unless a standby took it from the waiter while it was out;
// true where the waiter kept a completion.
inline bool CompletionQueue::LeaveEpoll(QueueLock& lock, Role& role, const WakeTime& wake) {
    m_handingOnBy.store(nullptr, std::memory_order_relaxed);
    lock.lock();
    if (m_heldCount > 0) QueueHeld(lock);
    if (role != Role::Running) {
        Become(role, Role::Running);
        CountEpollStep();
        m_epollLeft = wake.at != QueueClock::TimePoint{} ? wake.at : Now();
    }
    return m_keptPlace.exchange(nullptr, std::memory_order_relaxed) == nullptr;
}

// A batch of readiness, without the lock, and what it read of the clock.
int CompletionQueue::TakeReadiness(std::span<epoll_event> events, int timeoutMs, WakeTime& wake) {
    const auto wait = [this](std::span<epoll_event> into, int waitMs) {
        return WaitForEvents(m_epoll, into, waitMs);
    };
    if (BatchWait::kTime.count() == 0 || timeoutMs == kNoWait) return wait(events, timeoutMs);
    // What came while this worker ran callbacks is a batch already.
    const int ready = wait(events, kNoWait);
    if (ready != 0) return ready;
    wake.blockedFrom = Now();
    const int count = wait(events, timeoutMs);
    if (!MayWaitForMore(events, count, wake)) return count;
    return WaitForMore(events, count, wake);
}

// The batch wait's rule, its looks that need no clock first: a stream's wake brings only a source that came
// before, and then the wake's time is not read.
bool CompletionQueue::MayWaitForMore(std::span<const epoll_event> events, int count, WakeTime& wake) {
    if (!BatchWait::FewEvents(count)) return false;
    const std::span<const epoll_event> first = events.first(static_cast<size_t>(count));
    const auto isWaker = [this](const epoll_event& event) { return event.data.u64 == WakerSource(); };
    // A queued entry waits for this worker. A stream's wake brings no new source, and its look for the waker
    // is then skipped.
    if (!m_batchWait.HasNewSource(first) || std::ranges::any_of(first, isWaker)) return false;
    wake.at = Now();
    return BatchWait::BlockedBriefly(wake.at - wake.blockedFrom) && m_batchWait.Worthwhile(first);
}

// Adds what comes within the batch wait to the `count` events taken.
int CompletionQueue::WaitForMore(std::span<epoll_event> events, int count, WakeTime& wake) {
    const std::span<const epoll_event> first = events.first(static_cast<size_t>(count));
    // It leaves epoll later than it woke.
    wake = {};
    std::this_thread::sleep_for(BatchWait::kTime);
    const std::span<epoll_event> rest = events.subspan(static_cast<size_t>(count));
    const int more = std::max(WaitForEvents(m_epoll, rest, kNoWait), 0);
    m_batchWait.Brought(first, rest.first(static_cast<size_t>(more)));
    return count + more;
}

// Returns when the caller should take an entry or the waiting. It dozes only after a whole bound in which
// the waiter neither left epoll nor went out: while a stream keeps the waiter coming and going, being woken
// at each return would cost more than looking once a bound.
void CompletionQueue::StandBy(QueueLock& lock) {
    Role role = Role::Running;
    Become(role, Role::StandingBy);
    bool quiet = false;
    while (!IsOverdue()) {
        if (quiet) {
            m_standbyDozing = true;
            // A waiter gone out before it could see the mark wakes nobody.
            if (!m_outWaiter.load(std::memory_order_seq_cst)) {
                CheckRules();
                m_standbyCall.Wait(lock, [this] { return m_standbyCalled || !m_standbyDozing; });
            }
            m_standbyDozing = false;
        }
        const Look before{m_pushed, m_epollSteps.load(std::memory_order_relaxed)};
        CheckRules();
        WaitForLook(lock, Now() + kTakeOverAfter);
        if (std::exchange(m_standbyCalled, false) && !m_entries.empty()) break;
        if (m_taken < before.pushed) {
            m_overdue = before.pushed;
            break;
        }
        const bool epollUnchanged = m_epollSteps.load(std::memory_order_relaxed) == before.epollSteps;
        if (!IsWaiting() && epollUnchanged) break;
        if (epollUnchanged && TakeWaitingFromOut()) break;
        quiet = IsQuiet() && epollUnchanged;
    }
    m_standbyCalled = false;
    Become(role, Role::Running);
}

void CompletionQueue::WaitForLook(QueueLock& lock, QueueClock::TimePoint deadline) {
    m_standbyCall.WaitUntil(lock, deadline, [this] { return m_standbyCalled; });
}

void CompletionQueue::Idle(QueueLock& lock) {
    Role role = Role::Running;
    Become(role, Role::Idle);
    ++m_idle;
    CheckRules();
    m_idleChanged.wait(lock, [this] { return m_wakeUps > 0; });
    --m_wakeUps;
    Become(role, Role::Running);
}

// Someone waits in epoll, and nothing else is to be done.
bool CompletionQueue::IsQuiet() const {
    return IsWaiting() && m_entries.empty();
}

bool CompletionQueue::EpollLeftTooLong() const {
    return Now() - m_epollLeft >= kLookInEpollAfter;
}

// Called where a worker takes on work or the waiting: a free worker must still see what comes.
inline void CompletionQueue::KeepWatch() {
    if (KeepWatchBesidesWaiter()) return;
    if (IsWaiting() && !m_entries.empty()) WakeWaiter();
}

// True where a standby sees what comes, or an idle worker has been woken to.
inline bool CompletionQueue::KeepWatchBesidesWaiter() {
    if (HasStandby() || m_wakeUps > 0) return true;
    if (m_idle == 0) return false;
    WakeIdle();
    return true;
}

// The waker counts the worker as no longer idle, so that two wake-ups never go to one worker.
void CompletionQueue::WakeIdle() {
    --m_idle;
    ++m_wakeUps;
    m_idleChanged.notify_one();
}

void CompletionQueue::WakeStandby() {
    m_standbyDozing = false;
    m_standbyCall.Call();
}

// A waiter that is out looks at the queue as it comes back.
void CompletionQueue::WakeWaiter() const {
    if (m_outWaiter.load(std::memory_order_seq_cst)) return;
    eventfd_write(m_waker, 1);
}

}  // namespace quorvex::os
