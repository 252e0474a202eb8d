#include "base/baseengine/CallbackGate.h"

#include <condition_variable>

#include "jorm/Thread.h"

namespace quorvex {
namespace {

// Guards who waits for whom. Taken after a gate's lock, and only when somebody waits.
struct Waits {
    std::mutex mutex;
    std::condition_variable released;
};

Waits& TheWaits() {
    static auto& waits = *new Waits;
    return waits;
}

thread_local bool t_independent = false;

}  // namespace

struct CallbackGate::Pass::ThreadState {
    Pass* innermost = nullptr;
    // A thread waits for one pass at a time, so these links form chains, and a deadlock would be a ring.
    ThreadState* waitsFor = nullptr;
    ThreadState* nextWaiter = nullptr;  // for the same pass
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
    if (gate.m_kind == Kind::Callback) m_thread.innermost = this;
    if (onEntry) onEntry(context);
}

CallbackGate::Pass::~Pass() {
    if (!*this) return;
    if (m_gate.m_kind == Kind::Callback) m_thread.innermost = m_outer;

    const std::lock_guard gateLock(m_gate.m_mutex);
    Pass** link = &m_gate.m_newest;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
    if (!m_waiters) return;

    const std::lock_guard waitsLock(TheWaits().mutex);
    for (ThreadState* waiter = m_waiters; waiter; waiter = waiter->nextWaiter)
        waiter->waitsFor = nullptr;
    TheWaits().released.notify_all();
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

bool CallbackGate::Await(Pass& pass, std::unique_lock<std::mutex>& gateLock) {
    Pass::ThreadState& self = Pass::ThisThread();
    std::unique_lock waitsLock(TheWaits().mutex);
    for (const Pass::ThreadState* thread = &pass.m_thread; thread; thread = thread->waitsFor) {
        if (thread == &self) return false;
    }
    self.waitsFor = &pass.m_thread;
    self.nextWaiter = pass.m_waiters;
    pass.m_waiters = &self;

    gateLock.unlock();
    TheWaits().released.wait(waitsLock, [&] { return !self.waitsFor; });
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
    return !IsInCallback() && (t_independent || !IsLibraryThread());
}

void MarkThreadIndependent() {
    t_independent = true;
}

}  // namespace quorvex
