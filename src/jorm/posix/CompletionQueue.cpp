#include "jorm/posix/CompletionQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace quorvex::os {
namespace {

using Kind = IoOperation::Kind;

// Longer than a completion that does not block takes, short enough that one that does costs others little.
constexpr auto kTakeOverAfter = std::chrono::milliseconds(3);
// Readiness taken at one wait.
constexpr int kReadyBatch = 64;

// The queue that this thread works for: what it completes, it runs next itself.
thread_local const CompletionQueue* t_workerOf = nullptr;

}  // namespace

CompletionQueue::CompletionQueue() : m_epoll(epoll_create1(EPOLL_CLOEXEC)), m_waker(eventfd(0, EFD_CLOEXEC)) {
    // Edge-triggered, so each write wakes the waiter and nobody has to read it.
    epoll_event event{.events = EPOLLIN | EPOLLET, .data = {}};
    event.data.fd = m_waker;
    m_usable = epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_waker, &event) == 0;
}

CompletionQueue::~CompletionQueue() {
    for (const int descriptor : {m_epoll, m_waker}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void CompletionQueue::Push(Entry&& entry) {
    const std::lock_guard lock(m_mutex);
    // Every worker has to see a quit, even one that sends them all from its own callback.
    const bool own = t_workerOf == this && entry.operation.kind != Kind::Quit;
    m_entries.push_back(std::move(entry));
    ++m_pushed;
    if (own) {
        // Should the worker stay away, the standby sees its entry wait.
        if (m_standbyDozing) WakeStandby();
        return;
    }
    if (m_idle > 0) return WakeIdle();
    if (m_hasStandby && !m_standbyCalled) {
        m_standbyCalled = true;
        return WakeStandby();
    }
    if (m_waiting) WakeWaiter();
}

CompletionQueue::Entry CompletionQueue::Pop(ReadyHandler onReady) {
    t_workerOf = this;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_entries.empty()) return Take();
        if (!m_waiting) {
            WaitInEpoll(lock, onReady);
        } else if (!m_hasStandby) {
            StandBy(lock);
        } else {
            Idle(lock);
        }
    }
}

CompletionQueue::Entry CompletionQueue::Take() {
    Entry entry = std::move(m_entries.front());
    m_entries.pop_front();
    ++m_taken;
    ++m_steps;
    return entry;
}

// The batch's completions are queued without waking anyone, and the caller takes them next.
void CompletionQueue::WaitInEpoll(std::unique_lock<std::mutex>& lock, ReadyHandler onReady) {
    m_waiting = true;
    lock.unlock();
    epoll_event events[kReadyBatch];
    const int count = epoll_wait(m_epoll, events, kReadyBatch, -1);
    lock.lock();
    m_waiting = false;
    ++m_steps;
    // Nobody waits in epoll now, which the standby has to watch.
    if (m_standbyDozing) WakeStandby();
    lock.unlock();
    for (int i = 0; i < count; ++i) {
        if (events[i].data.fd != m_waker) onReady(events[i].data.fd, events[i].events);
    }
    lock.lock();
}

// Returns when the caller should take an entry or the waiting: when it was called for an entry, when an
// entry has waited a whole bound, or when nobody has waited in epoll and nothing has moved for as long.
// It dozes only after a whole bound in which the waiter stayed in epoll: while a stream keeps the waiter
// coming and going, being woken at each return would cost more than looking once a bound.
void CompletionQueue::StandBy(std::unique_lock<std::mutex>& lock) {
    m_hasStandby = true;
    bool quiet = IsQuiet();
    for (;;) {
        if (quiet) {
            m_standbyDozing = true;
            m_standbyChanged.wait(lock, [this] { return m_standbyCalled || !m_standbyDozing; });
            m_standbyDozing = false;
        }
        const Progress before{m_steps, m_pushed};
        m_standbyChanged.wait_for(lock, kTakeOverAfter, [this] { return m_standbyCalled; });
        if (std::exchange(m_standbyCalled, false) && !m_entries.empty()) break;
        const bool entryWaited = m_taken < before.pushed;
        const bool stalled = !m_waiting && m_steps == before.steps;
        if (entryWaited || stalled) break;
        quiet = IsQuiet() && m_steps == before.steps;
    }
    m_hasStandby = false;
    // Another worker stands by from now on.
    if (m_idle > 0) WakeIdle();
}

void CompletionQueue::Idle(std::unique_lock<std::mutex>& lock) {
    ++m_idle;
    m_idleChanged.wait(lock, [this] { return m_wakeUps > 0; });
    --m_wakeUps;
}

// Someone waits in epoll, and nothing else is to be done.
bool CompletionQueue::IsQuiet() const {
    return m_waiting && m_entries.empty();
}

// The waker counts the worker as no longer idle, so that two wake-ups never go to one worker.
void CompletionQueue::WakeIdle() {
    --m_idle;
    ++m_wakeUps;
    m_idleChanged.notify_one();
}

void CompletionQueue::WakeStandby() {
    m_standbyDozing = false;
    m_standbyChanged.notify_one();
}

void CompletionQueue::WakeWaiter() const {
    eventfd_write(m_waker, 1);
}

}  // namespace quorvex::os
