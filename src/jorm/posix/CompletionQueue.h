// The completed operations of one port, and its epoll instance.
//
// One worker at a time waits in epoll. It takes a batch of readiness, and the completions that the batch
// produces are its own to run, so that a stream stays on one thread and no other is woken for it. An idle
// worker stands by: it takes over the waiting when a completion has run longer than a short bound, and
// helps when completions wait longer than that, so that a callback that blocks holds up nobody else.
#pragma once

#include <sys/epoll.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "jorm/CompletionPort.h"

namespace quorvex::os {

class IoChannel;

class CompletionQueue {
public:
    struct Entry {
        IoOperation operation;
        // Files have no readiness, so their operations are queued undone and the worker carries them out.
        std::weak_ptr<IoChannel> file;
    };
    using ReadyHandler = void (*)(int descriptor, uint32_t events);

    CompletionQueue();
    ~CompletionQueue();

    bool IsUsable() const { return m_usable; }
    int Epoll() const { return m_epoll; }
    // Leaves the entry as it was when it throws for lack of memory.
    void Push(Entry&& entry);
    // A worker's next entry; calling it again ends the one before. Meanwhile the worker may wait in epoll
    // and hand each descriptor that becomes ready to `onReady`, with its events.
    Entry Pop(ReadyHandler onReady);

private:
    // What the standby compares after its bound: whether anything moved meanwhile.
    struct Progress {
        uint64_t steps;
        uint64_t pushed;
    };

    Entry Take();
    void WaitInEpoll(std::unique_lock<std::mutex>& lock, ReadyHandler onReady);
    void StandBy(std::unique_lock<std::mutex>& lock);
    void Idle(std::unique_lock<std::mutex>& lock);
    bool IsQuiet() const;
    void WakeIdle();
    void WakeStandby();
    void WakeWaiter() const;

    const int m_epoll;
    const int m_waker;
    bool m_usable = false;

    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    uint64_t m_pushed = 0;
    uint64_t m_taken = 0;
    // Entries taken and waits in epoll ended.
    uint64_t m_steps = 0;
    // Workers between taking an entry and asking for the next.
    size_t m_running = 0;
    // A worker has chosen to wait in epoll and has not yet come back.
    bool m_waiting = false;

    // Idle workers wait for a wake-up of their own, so that each one wakes exactly one.
    std::condition_variable m_idleChanged;
    size_t m_idle = 0;
    size_t m_wakeUps = 0;

    // The standby times the others while anything runs, and sleeps while all is quiet.
    std::condition_variable m_standbyChanged;
    bool m_hasStandby = false;
    bool m_standbyCalled = false;
    bool m_standbyDozing = false;
};

}  // namespace quorvex::os
