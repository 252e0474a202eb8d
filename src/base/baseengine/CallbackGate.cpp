#include "base/baseengine/CallbackGate.h"

#include <condition_variable>

#include "jorm/Thread.h"
#include "jorm/WaitChain.h"

namespace quorvex {

struct CallbackGate::Pass::ThreadState {
    Pass* innermost = nullptr;  // of a callback gate
    int independent = 0;        // passes of independent gates
    WaitNode& node = WaitChain::ThisThread();
    ThreadState* nextWaiter = nullptr;  // for the same pass, guarded by the chain's lock
};

CallbackGate::Pass::ThreadState& CallbackGate::Pass::ThisThread() {
    thread_local ThreadState state;
    return state;
}

CallbackGate::Pass::Pass(CallbackGate& gate, const void* tag, void (*onEntry)(const void* context),
                         const void* context)
    : m_gate(gate), m_tag(tag), m_thread(ThisThread()), m_outer(m_thread.innermost) {
    const std::lock_guard lock(gate.m_mutex);
    if (gate.m_closed) return;
    m_serial = ++gate.m_lastSerial;
    m_older = gate.m_newest;
    gate.m_newest = this;
    if (gate.m_kind == Kind::Callback) {
        m_thread.innermost = this;
    } else {
        ++m_thread.independent;
    }
    if (onEntry) onEntry(context);
}

CallbackGate::Pass::~Pass() {
    if (!*this) return;
    if (m_gate.m_kind == Kind::Callback) {
        m_thread.innermost = m_outer;
    } else {
        --m_thread.independent;
    }

    const std::lock_guard gateLock(m_gate.m_mutex);
    Pass** link = &m_gate.m_newest;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
    if (!m_waiters) return;

    const std::lock_guard waitsLock(WaitChain::Lock());
    for (ThreadState* waiter = m_waiters; waiter; waiter = waiter->nextWaiter)
        waiter->node.waitsFor = nullptr;
    WaitChain::Released().notify_all();
}

void CallbackGate::Close() {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
}

bool CallbackGate::Drain(const void* tag) {
    bool complete = true;
    std::unique_lock lock(m_mutex);
    uint64_t serial = m_lastSerial + 1;
    while (Pass* pass = NewestBefore(serial, tag)) {
        serial = pass->m_serial;
        if (!Await(*pass, lock)) complete = false;
    }
    return complete;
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
    if (WaitChain::ReachesFrom(pass.m_thread.node, self.node)) return false;
    self.node.waitsFor = &pass.m_thread.node;
    self.nextWaiter = pass.m_waiters;
    pass.m_waiters = &self;

    gateLock.unlock();
    WaitChain::Released().wait(waitsLock, [&] { return !self.node.waitsFor; });
    waitsLock.unlock();
    gateLock.lock();
    return true;
}

bool CallbackGate::WasEverEntered() const {
    const std::lock_guard lock(m_mutex);
    return m_lastSerial != 0;
}

bool CallbackGate::HoldsThisThread() const {
    const Pass* pass = Pass::ThisThread().innermost;
    while (pass && &pass->m_gate != this)
        pass = pass->m_outer;
    return pass != nullptr;
}

bool IsInCallback() {
    return CallbackGate::Pass::ThisThread().innermost != nullptr;
}

bool CanJoinThreads() {
    if (IsInCallback()) return false;
    return !IsLibraryThread() || CallbackGate::Pass::ThisThread().independent > 0;
}

}  // namespace quorvex
