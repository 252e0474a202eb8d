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
// - A Guard marks the place too, held or empty, before it changes anything, and lets an empty one go when
//   done. So a pass that took the place reads what Guard changes without the lock (a LockFreeRead): where it
//   saw any of a change it finds its place marked, and reads again under the lock. Every other pass finds the
//   place taken and reads under the lock, after the Guard or before it, where the Drain after it finds it.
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

    // Asks a pass to read what Guard changes without the gate's lock where it can.
    struct LockFreeRead {};
    // Asks for a pass only where the lone place is free.
    struct AloneOnly {};

    // One thread's time inside the gate. False when the gate was closed: then don't call.
    class Pass {
    public:
        // The tag lets Drain wait for some of the passes only.
        explicit Pass(CallbackGate& gate, const void* tag = nullptr)
            : m_gate(gate), m_thread(ThisThread()), m_tag(tag) {
            Begin(gate, m_thread);
        }
        // `onEntry` runs under the gate's lock once the pass is granted, so that it reads what `Guard`
        // changes without a lock of its own.
        template <typename OnEntry>
        Pass(CallbackGate& gate, const void* tag, const OnEntry& onEntry)
            : m_gate(gate), m_thread(ThisThread()), m_tag(tag) {
            const std::lock_guard lock(gate.m_mutex);
            if (gate.IsClosed()) return;
            // Taken under the lock too, so that such a pass may leave without it.
            uintptr_t free = 0;
            if (gate.m_alone.compare_exchange_strong(free, Address())) {
                gate.NoteEntered();
                Grant(m_thread, kAlone);
            } else {
                Enter(gate, m_thread);
            }
            onEntry();
        }
        // As the one before, except that `read` runs without the lock in the lone place: it must read atomics
        // alone, with acquire loads of what Guard changes with release stores, and it runs again under the
        // lock where a Guard began meanwhile, so that what it read last is what a Guard left whole.
        template <typename Read>
        Pass(CallbackGate& gate, const void* tag, const Read& read, LockFreeRead)
            : m_gate(gate), m_thread(ThisThread()), m_tag(tag) {
            ThreadState& thread = m_thread;
            uintptr_t free = 0;
            if (!gate.m_alone.compare_exchange_strong(free, Address())) {
                const std::lock_guard lock(gate.m_mutex);
                if (gate.IsClosed()) return;
                Enter(gate, thread);
                read();
                return;
            }
            if (!EnterAlone(gate, thread)) return;
            read();
            // What a Guard changes follows its mark, so a read that saw any of a change sees the mark here.
            if (gate.m_alone.load(std::memory_order_relaxed) != Address()) ReadAgain(read);
        }
        // Granted only in the lone place, so that it runs beside no other pass that holds it; refused, as in
        // a closed gate, where another pass holds it.
        Pass(CallbackGate& gate, const void* tag, AloneOnly)
            : m_gate(gate), m_thread(ThisThread()), m_tag(tag) {
            ThreadState& thread = m_thread;
            uintptr_t free = 0;
            if (gate.m_alone.compare_exchange_strong(free, Address())) EnterAlone(gate, thread);
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        // Inline, since every received block passes a few gates. The lone place is let go first: its
        // compare-and-swap answers whether this pass held it, where the serial, which the application's call
        // may have changed for all the compiler knows, would be loaded and tested again first.
        ~Pass() {
            uintptr_t seen = Address();
            if (m_gate.m_alone.compare_exchange_strong(seen, 0)) [[likely]] {
                m_thread.innermost = m_outer;
            } else if (seen == (Address() | kMarked)) {
                m_thread.innermost = m_outer;
                LeaveMarked();
            } else if (m_serial != 0) {
                Quit();
            }
        }

        explicit operator bool() const { return m_serial != 0; }

        // Ends the pass while `away` runs, and begins it again afterwards as a pass that begins then, unless
        // the gate has been closed meanwhile: for a wait that a Drain must not wait for. Not for a pass with
        // an `onEntry`.
        template <typename Away>
        void Interrupt(Away&& away) {
            End();
            away();
            Begin(m_gate, m_thread);
        }

    private:
        friend class CallbackGate;
        friend bool IsInCallback();
        friend bool CanJoinThreads();

        struct ThreadState {
            Pass* innermost = nullptr;          // of any gate; the passes of a thread link outward from it
            WaitNode* node = nullptr;           // taken at the first pass, for the drains that wait for it
            ThreadState* nextWaiter = nullptr;  // for the same pass, guarded by the chain's lock
        };
        static ThreadState& ThisThread() {
#ifdef __clang_analyzer__
            // The analyzer doesn't follow a pass out of the thread's chain at its end, and would take the
            // chain for a reference to the ended pass; out of line, the record is opaque to it.
            return RecordOutOfLine();
#else
            return Record();
#endif
        }
        // Inline, with the node taken out of line, so that a pass reaches the thread's record once.
        static ThreadState& Record() {
            constinit thread_local ThreadState state;
            ThreadState& record = Opaque(state);
            if (record.node) [[likely]]
                return record;
            return TakeNode(record);
        }
        // The same record, at an address that the compiler can't compute again and so keeps: in the shared
        // library each computation of a thread_local's address is a call of the C library's __tls_get_addr,
        // which it would otherwise repeat at each use of the record in a pass.
        static ThreadState& Opaque(ThreadState& record) {
            ThreadState* address = &record;
#if defined(__GNUC__)
            asm("" : "+r"(address));
#endif
            return *address;
        }
        static ThreadState& RecordOutOfLine();
        static ThreadState& TakeNode(ThreadState& state);
        // Whether a pass of a gate of that kind holds the calling thread.
        static bool ThisThreadHolds(Kind kind);

        // The serial of the pass in the lone place, which a Drain finds by the place rather than by the list.
        static constexpr uint64_t kAlone = UINT64_MAX;

        uintptr_t Address() const {
            return reinterpret_cast<uintptr_t>(this);
        }

        // The gate and the thread's record are handed down, where reading them back from the pass, whose
        // address other threads may hold, would load them again after each atomic step.
        void Begin(CallbackGate& gate, ThreadState& thread) {
            uintptr_t free = 0;
            if (gate.m_alone.compare_exchange_strong(free, Address())) {
                EnterAlone(gate, thread);
                return;
            }
            const std::lock_guard lock(gate.m_mutex);
            if (!gate.IsClosed()) Enter(gate, thread);
        }
        void End() {
            if (m_serial == 0) return;
            Quit();
            m_serial = 0;
            m_waiters = nullptr;
        }
        void Quit() {
            m_thread.innermost = m_outer;
            if (m_serial == kAlone) {
                LeaveAlone();
            } else {
                Leave();
            }
        }

        // Read once the place is taken, so that a Close and the Drain after it can't both miss this pass. One
        // look serves both flags, since nearly every pass finds the gate open and entered before.
        bool EnterAlone(CallbackGate& gate, ThreadState& thread) {
            if (const uint8_t state = gate.m_state.load(); state != kEntered) [[unlikely]] {
                if (state & kClosed) {
                    LeaveAlone();
                    return false;
                }
                gate.NoteEntered();
            }
            Grant(thread, kAlone);
            return true;
        }
        // Under the gate's lock.
        void Enter(CallbackGate& gate, ThreadState& thread) {
            m_older = gate.m_newest;
            gate.m_newest = this;
            gate.NoteEntered();
            Grant(thread, ++gate.m_lastSerial);
        }
        void Grant(ThreadState& thread, uint64_t serial) {
            m_serial = serial;
            m_outer = thread.innermost;
            thread.innermost = this;
        }
        // A place that a Drain has marked is let go under the lock, where the Drain may wait for this pass.
        void LeaveAlone() {
            uintptr_t self = Address();
            if (!m_gate.m_alone.compare_exchange_strong(self, 0)) LeaveMarked();
        }
        void LeaveMarked();
        template <typename Read>
        void ReadAgain(const Read& read) {
            const std::lock_guard lock(m_gate.m_mutex);
            read();
        }
        // Takes the gate's lock; only a pass that others wait for calls on to wake them.
        void Leave();
        void Unlink();
        void ReleaseWaiters();

        CallbackGate& m_gate;
        // Not beside the gate, whose word the compiler would then store with the tag's by way of a vector
        // register: two more steps.
        ThreadState& m_thread;
        const void* const m_tag;
        // Set as the pass is granted, and read only after: a pass that was refused leaves them as they are.
        Pass* m_outer;  // on the same thread
        uint64_t m_serial = 0;
        Pass* m_older;  // in the same gate, for a pass that took the lock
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

    // Changes what a pass's `onEntry` or LockFreeRead reads: for the latter, atomics stored with release.
    template <typename Change>
    void Guard(Change&& change) {
        const std::lock_guard lock(m_mutex);
        // Before the change, so that a pass that reads any of it sees the mark after it.
        const bool heldEmpty = MarkPlace();
        change();
        if (heldEmpty) m_alone = 0;
    }

    // Waits for the callbacks that are running now; with a tag, for those that carry it. It leaves out one
    // that runs on this thread or waits for it in another Drain, and then returns false.
    bool Drain(const void* tag = nullptr);

    bool WasEverEntered() const;
    bool HoldsThisThread() const;

private:
    // Set on the lone place's pass by a Drain, which it then waits for or passes over.
    static constexpr uintptr_t kMarked = 1;
    // The flags of m_state: some pass was granted; Close has been called.
    static constexpr uint8_t kEntered = 1;
    static constexpr uint8_t kClosed = 2;

    bool IsClosed() const {
        return (m_state.load() & kClosed) != 0;
    }
    void NoteEntered() {
        if ((m_state.load(std::memory_order_relaxed) & kEntered) == 0) m_state.fetch_or(kEntered);
    }
    Pass* MarkAlone();
    // Under the lock. Marks the place, also an empty one, which the mark then holds; true in that case.
    bool MarkPlace();
    Pass* NewestBefore(uint64_t serial, const void* tag) const;
    static bool Await(Pass& pass, std::unique_lock<LightMutex>& gateLock);

    // All that a pass touches, in 64 bytes.
    const Kind m_kind = Kind::Callback;
    // kEntered and kClosed, in one word, so that a pass in the lone place looks at both at once.
    std::atomic<uint8_t> m_state = 0;
    mutable LightMutex m_mutex;
    // A pass that took it without the lock, and kMarked once a Drain or a Guard has; kMarked alone while a
    // Guard holds it empty; else 0.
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
