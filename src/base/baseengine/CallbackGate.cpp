#include "base/baseengine/CallbackGate.h"

#include <condition_variable>

#include "jorm/Thread.h"
#include "jorm/WaitChain.h"

namespace quorvex {

CallbackGate::Pass::ThreadState& CallbackGate::Pass::RecordOutOfLine() {
    return Record();
}

CallbackGate::Pass::ThreadState& CallbackGate::Pass::TakeNode(ThreadState& state) {
    state.node = &WaitChain::ThisThread();
    return state;
}

bool CallbackGate::Pass::ThisThreadHolds(Kind kind) {
    for (const Pass* pass = ThisThread().innermost; pass; pass = pass->m_outer) {
        if (pass->m_gate.m_kind == kind) return true;
    }
    return false;
}

void CallbackGate::Pass::Leave() {
    const std::lock_guard lock(m_gate.m_mutex);
    // The newest pass is nearly always the one that ends.
    if (m_gate.m_newest == this) {
        m_gate.m_newest = m_older;
    } else {
        Unlink();
    }
    if (m_waiters) ReleaseWaiters();
}

void CallbackGate::Pass::Unlink() {
    Pass** link = &m_gate.m_newest;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
}

void CallbackGate::Pass::LeaveMarked() {
    const std::lock_guard lock(m_gate.m_mutex);
    m_gate.m_alone = 0;
    if (m_waiters) ReleaseWaiters();
}

void CallbackGate::Pass::ReleaseWaiters() {
    const std::lock_guard waitsLock(WaitChain::Lock());
    for (ThreadState* waiter = m_waiters; waiter; waiter = waiter->nextWaiter)
        waiter->node->waitsFor = nullptr;
    WaitChain::Released().notify_all();
}

void CallbackGate::Close() {
    const std::lock_guard lock(m_mutex);
    m_state.fetch_or(kClosed);
}

bool CallbackGate::Drain(const void* tag) {
    bool complete = true;
    std::unique_lock lock(m_mutex);
    uint64_t serial = m_lastSerial + 1;
    // Only the pass that holds the lone place now: one that takes it later began after this Drain.
    if (Pass* alone = MarkAlone(); alone && (!tag || alone->m_tag == tag)) complete = Await(*alone, lock);
    while (Pass* pass = NewestBefore(serial, tag)) {
        serial = pass->m_serial;
        if (!Await(*pass, lock)) complete = false;
    }
    return complete;
}

// Under the lock. Once marked, the pass takes the lock to leave, so it stays while the lock is held.
CallbackGate::Pass* CallbackGate::MarkAlone() {
    uintptr_t alone = m_alone.load();
    while (alone != 0 && (alone & kMarked) == 0 && !m_alone.compare_exchange_weak(alone, alone | kMarked)) {
    }
    return reinterpret_cast<Pass*>(alone & ~kMarked);
}

bool CallbackGate::MarkPlace() {
    uintptr_t alone = m_alone.load();
    while ((alone & kMarked) == 0 && !m_alone.compare_exchange_weak(alone, alone | kMarked)) {
    }
    return alone == 0;
}

CallbackGate::Pass* CallbackGate::NewestBefore(uint64_t serial, const void* tag) const {
    Pass* pass = m_newest;
    while (pass && (pass->m_serial >= serial || (tag && pass->m_tag != tag)))
        pass = pass->m_older;
    return pass;
}

bool CallbackGate::Await(Pass& pass, std::unique_lock<LightMutex>& gateLock) {
    Pass::ThreadState& self = Pass::ThisThread();
    std::unique_lock waitsLock(WaitChain::Lock());
    if (WaitChain::ReachesFrom(*pass.m_thread.node, *self.node)) return false;
    self.node->waitsFor = pass.m_thread.node;
    self.nextWaiter = pass.m_waiters;
    pass.m_waiters = &self;

    gateLock.unlock();
    WaitChain::Released().wait(waitsLock, [&] { return !self.node->waitsFor; });
    waitsLock.unlock();
    gateLock.lock();
    return true;
}

bool CallbackGate::WasEverEntered() const {
    return (m_state.load() & kEntered) != 0;
}

bool CallbackGate::HoldsThisThread() const {
    const Pass* pass = Pass::ThisThread().innermost;
    while (pass && &pass->m_gate != this)
        pass = pass->m_outer;
    return pass != nullptr;
}

bool IsInCallback() {
    return CallbackGate::Pass::ThisThreadHolds(CallbackGate::Kind::Callback);
}

bool CanJoinThreads() {
    if (IsInCallback()) return false;
    return !IsLibraryThread() || CallbackGate::Pass::ThisThreadHolds(CallbackGate::Kind::Independent);
}

}  // namespace quorvex
