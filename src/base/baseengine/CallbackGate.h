// Keeps track of the application's callbacks that are running, so that a stop can refuse new ones and
// wait for the others, even when callbacks stop themselves or each other.
//
// What holds, for whoever changes it:
// - A pass can start while the gate is open, and none starts once Close has returned. Close does not wait.
// - Drain waits for the passes that had started when it began (with a tag, those that carry it), not for
//   those that start later. It leaves out a pass that runs on the calling thread, or on a thread that waits,
//   directly or through other Drains, for the calling thread: that wait would never end. Then it returns
//   false, and the caller must not free what that pass uses; it leaves the rest to a thread that can wait
//   (a closer), and the pass goes on running after Drain returns.
// - Every wait of the library for one of its own threads is a link of the wait-for chain (jorm/WaitChain.h):
//   a Drain's, a join's, a pool stop's, and a wait for a session's start or finish. So a ring of them is
//   found by whichever wait would close it, which then does not wait, and its caller leaves the rest to a
//   closer. A wait the chain can't see (a lock of the application) stays a deadlock if a callback blocks on
//   it while a Drain waits for that callback. A callback, or a library thread outside an independent gate,
//   never joins a session's or a listening server's workers: a stop there retires and drains, and leaves
//   the joins to a closer (CanJoinThreads). Any other join that the chain refuses goes to a closer too
//   (JoinOrCloseLater, Closers.h), which frees what the thread uses only once it has ended.
// - A pass's onEntry runs under the gate's lock, and what Guard changes is seen whole by every pass that
//   starts after Guard has returned: that is how a CallbackSlot's setter knows which calls to wait for.
// - A pass that finds no other under way holds the gate's lone place instead of a serial and a place in the
//   list: one without onEntry takes it without the lock, and any such pass leaves without it. A Drain marks
//   the place before it reads the pass there, and a marked pass takes the lock to leave.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "jorm/LightMutex.h"

namespace quorvex {

struct WaitNode;

class CallbackGate {
public:
    // A thread inside an independent gate does not count as being in a callback (IsInCallback), so that it
    // may still join the library's threads. Such a gate's passes run on threads that nothing waits for but
    // through the chain: its own Drain and its pool's stop.
    enum class Kind { Callback, Independent };

    CallbackGate() = default;
    explicit CallbackGate(Kind kind) : m_kind(kind) {}

    // One thread's time inside the gate. False when the gate was closed: then don't call.
    class Pass {
    public:
        // The tag lets Drain wait for some of the passes only.
        explicit Pass(CallbackGate& gate, const void* tag = nullptr)
            : m_gate(gate), m_tag(tag), m_thread(ThisThread()) {
            Begin();
        }
        // `onEntry` runs under the gate's lock once the pass is granted, so that it reads what `Guard`
        // changes without a lock of its own.
        template <typename OnEntry>
        Pass(CallbackGate& gate, const void* tag, const OnEntry& onEntry)
            : m_gate(gate), m_tag(tag), m_thread(ThisThread()) {
            const std::lock_guard lock(gate.m_mutex);
            if (gate.m_closed) return;
            // Taken under the lock too, so that such a pass may leave without it.
            uintptr_t free = 0;
            if (gate.m_alone.compare_exchange_strong(free, Address())) {
                Grant(kAlone);
            } else {
                Enter();
            }
            onEntry();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        // Inline, since every received block passes a few gates.
        ~Pass() { End(); }

        explicit operator bool() const { return m_serial != 0; }

        // Ends the pass while `away` runs, and begins it again afterwards as a pass that begins then, unless
        // the gate has been closed meanwhile: for a wait that a Drain must not wait for. Not for a pass with
        // an `onEntry`.
        template <typename Away>
        void Interrupt(Away&& away) {
            End();
            away();
            Begin();
        }

    private:
        friend class CallbackGate;
        friend bool IsInCallback();
        friend bool CanJoinThreads();

        struct ThreadState {
            Pass* innermost = nullptr;          // of a callback gate
            int independent = 0;                // passes of independent gates
            WaitNode* node = nullptr;           // taken at the first pass, for the drains that wait for it
            ThreadState* nextWaiter = nullptr;  // for the same pass, guarded by the chain's lock
        };
        static ThreadState& ThisThread();

        // The serial of the pass in the lone place, which a Drain finds by the place rather than by the list.
        static constexpr uint64_t kAlone = UINT64_MAX;

        uintptr_t Address() const { return reinterpret_cast<uintptr_t>(this); }

        void Begin() {
            uintptr_t free = 0;
            if (m_gate.m_alone.compare_exchange_strong(free, Address())) {
                EnterAlone();
                return;
            }
            const std::lock_guard lock(m_gate.m_mutex);
            if (!m_gate.m_closed) Enter();
        }
        void End() {
            if (m_serial == 0) return;
            LeaveThread();
            if (m_serial == kAlone) {
                LeaveAlone();
            } else {
                Leave();
            }
            m_serial = 0;
            m_waiters = nullptr;
        }

        // Read once the place is taken, so that a Close and the Drain after it can't both miss this pass.
        void EnterAlone() {
            if (m_gate.m_closed) {
                LeaveAlone();
                return;
            }
            Grant(kAlone);
        }
        // Under the gate's lock.
        void Enter() {
            m_older = m_gate.m_newest;
            m_gate.m_newest = this;
            Grant(++m_gate.m_lastSerial);
        }
        void Grant(uint64_t serial) {
            m_serial = serial;
            m_gate.NoteEntered();
            if (m_gate.m_kind == Kind::Callback) {
                m_outer = m_thread.innermost;
                m_thread.innermost = this;
            } else {
                ++m_thread.independent;
            }
        }
        void LeaveThread() {
            if (m_gate.m_kind == Kind::Callback) {
                m_thread.innermost = m_outer;
            } else {
                --m_thread.independent;
            }
        }
        // A place that a Drain has marked is let go under the lock, where the Drain may wait for this pass.
        void LeaveAlone() {
            uintptr_t self = Address();
            if (!m_gate.m_alone.compare_exchange_strong(self, 0)) LeaveMarked();
        }
        void LeaveMarked();
        // Takes the gate's lock; only a pass that others wait for calls on to wake them.
        void Leave();
        void Unlink();
        void ReleaseWaiters();

        CallbackGate& m_gate;
        const void* const m_tag;
        ThreadState& m_thread;
        Pass* m_outer = nullptr;  // on the same thread
        uint64_t m_serial = 0;
        Pass* m_older = nullptr;  // in the same gate
        ThreadState* m_waiters = nullptr;
    };

    // Calls the application, unless the gate is closed. Hold no lock that an export takes.
    template <typename Call>
    bool Run(Call&& call) {
        const Pass pass(*this);
        if (pass) call();
        return static_cast<bool>(pass);
    }

    // For good. Does not wait.
    void Close();

    // Changes what a pass's `onEntry` reads.
    template <typename Change>
    void Guard(Change&& change) {
        const std::lock_guard lock(m_mutex);
        change();
    }

    // Waits for the callbacks that are running now; with a tag, for those that carry it. It leaves out one
    // that runs on this thread or waits for it in another Drain, and then returns false.
    bool Drain(const void* tag = nullptr);

    bool WasEverEntered() const;
    bool HoldsThisThread() const;

private:
    // Set on the lone place's pass by a Drain, which it then waits for or passes over.
    static constexpr uintptr_t kMarked = 1;

    void NoteEntered() {
        if (!m_entered.load(std::memory_order_relaxed)) m_entered = true;
    }
    Pass* MarkAlone();
    Pass* NewestBefore(uint64_t serial, const void* tag) const;
    static bool Await(Pass& pass, std::unique_lock<LightMutex>& gateLock);

    // All that a pass touches, in 64 bytes.
    const Kind m_kind = Kind::Callback;
    std::atomic<bool> m_closed = false;
    std::atomic<bool> m_entered = false;
    mutable LightMutex m_mutex;
    // A pass that took it without the lock, and kMarked once a Drain has; else 0.
    std::atomic<uintptr_t> m_alone = 0;
    // The passes that took the lock, newest first.
    Pass* m_newest = nullptr;
    uint64_t m_lastSerial = 0;
};

// Whether the calling thread is inside any gate.
bool IsInCallback();

// Whether the calling thread may try to join the library's threads: the application's own threads, and those
// inside an independent gate. Every wait for such a thread is one the chain sees, so a join that would close
// a ring is refused (Thread::Join returns false) rather than hung in.
bool CanJoinThreads();

}  // namespace quorvex
