#include "base/baseengine/SessionTable.h"

#include <cassert>
#include <cinttypes>

#include "base/baseengine/Closers.h"
#include "base/baseengine/Exceptions.h"
#include "base/baseengine/ModuleRegistry.h"
#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

bool BelongsTo(const SessionTable::SessionPtr& session, int32_t userId) {
    return session && (userId == kAllUsers || session->GetUserID() == userId);
}

[[maybe_unused]] bool MayBecome(SessionState from, SessionState to) {
    using enum SessionState;
    switch (to) {
    case Withdrawn:
    case Cancelled:
    case Running: return from == Starting;
    case Retiring: return from == Starting || from == Withdrawn || from == Cancelled || from == Running;
    case Finishing: return from == Retiring || from == Lingering;
    case Lingering: return from == Finishing;
    case Starting: return false;
    }
    return false;
}

bool IsRetired(SessionState state) {
    return state != SessionState::Starting && state != SessionState::Running;
}

// Its Start is still running.
bool IsStarting(SessionState state) {
    return state == SessionState::Starting || state == SessionState::Withdrawn ||
           state == SessionState::Cancelled;
}

}  // namespace

SessionTable::SessionTable(ModuleId module, const char* sessionClassName)
    : m_module(module), m_name(sessionClassName), m_capacity(MaxSessionsOf(module)) {}

std::optional<int32_t> SessionTable::Start(const SessionPtr& session, int32_t userId,
                                           const std::function<bool()>& start) {
    if (!AllocSession(session, userId)) return Failure();
    bool started = false;
    try {
        // Asked with the slot taken: a logout that began before is seen here, one that begins later finds
        // the slot.
        started = session->LoginTakesSessions() ? start() : Fail(ZAFO_ERR_NOT_LOGGED_IN);
    } catch (...) {
        EndStart(session, false);
        throw;
    }
    if (!EndStart(session, started)) return Failure();
    KeepExceptionDelivery();
    return session->Handle();
}

bool SessionTable::AllocSession(const SessionPtr& session, int32_t userId) {
    const std::lock_guard lock(m_mutex);
    ++m_useCount;
    if (m_occupied == m_capacity) return Fail(ZAFO_ERR_TOO_MANY_SESSIONS);
    m_slots.resize(m_capacity);
    // Round robin, so that a stale handle is unlikely to name a new session.
    do {
        m_lastIndex = (m_lastIndex + 1) % m_capacity;
    } while (m_slots[m_lastIndex]);

    if (!session) {
        LogError("AllocSession alloc _M_KerSession_[%d] failed", m_lastIndex);
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
    session->m_table = this;
    session->m_handle = m_lastIndex;
    session->m_userId = userId;
    Drive(*session);
    assert(session->m_state == SessionState::Starting);
    m_slots[m_lastIndex] = session;
    ++m_occupied;
    LogDebug("BaseEngine[%s / %d / %" PRId64 "]::AllocSession[%d] get instance[%p]", m_name, m_occupied,
             m_useCount, m_lastIndex, static_cast<void*>(session.get()));
    return true;
}

// A session that was stopped by its own callback while it started has still started.
bool SessionTable::EndStart(const SessionPtr& session, bool started) {
    {
        const std::lock_guard lock(m_mutex);
        // A start that a stop of its handle cut short keeps its own result; one that a logout did fails.
        const bool cancelled = session->m_state == SessionState::Cancelled && session->LoginTakesSessions();
        if (session->IsStopping() && !cancelled) started = Fail(ZAFO_ERR_NOT_LOGGED_IN);
        if (!started && session->m_state == SessionState::Starting) {
            LogInfo("BaseEngine[%s / %d / %d / %" PRId64 "]::FreeSession[%d]", m_name, m_capacity, m_occupied,
                    m_useCount, session->m_handle);
            session->m_gate.Close();
        }
        const bool retired = !started || session->m_state != SessionState::Starting;
        Become(*session, retired ? SessionState::Retiring : SessionState::Running);
        Release(*session);
        if (!retired) return true;
        if (started) --m_useCount;
        session->m_stop.Set();
    }
    // This is none of the session's threads, so it may join them unless a callback is waiting for it.
    const LastErrorKeeper keeper;
    if (CanJoinThreads() || session->m_gate.Drain()) {
        FinishAndWait(*session);
    } else {
        FinishLater(session);
    }
    return started;
}

SessionTable::SessionPtr SessionTable::Find(int32_t handle, Caller caller) const {
    const std::lock_guard lock(m_mutex);
    return CheckSessionIndex(handle, caller);
}

SessionTable::SessionPtr SessionTable::CheckSessionIndex(int32_t handle, Caller caller) const {
    if (m_useCount == 0) return Fail(ZAFO_ERR_CALL_ORDER);
    if (handle < 0 || handle >= m_capacity) return Fail(ZAFO_ERR_PARAMETER);
    if (m_occupied == 0) return Fail(ZAFO_ERR_CALL_ORDER);
    const SessionPtr& session = m_slots[handle];
    if (!session || IsRetired(session->m_state)) return Fail(ZAFO_ERR_CALL_ORDER);
    if (IsStarting(session->m_state) && caller == Caller::Application && !session->m_gate.WasEverEntered())
        return Fail(ZAFO_ERR_CALL_ORDER);
    return session;
}

SessionTable::SessionPtr SessionTable::RetiredAt(int32_t handle) const {
    if (handle < 0 || static_cast<size_t>(handle) >= m_slots.size()) return nullptr;
    const SessionPtr& session = m_slots[handle];
    return session && IsRetired(session->m_state) ? session : nullptr;
}

std::vector<SessionTable::SessionPtr> SessionTable::Running(int32_t userId) const {
    std::vector<SessionPtr> sessions;
    const std::lock_guard lock(m_mutex);
    if (m_occupied == 0) return sessions;
    for (const SessionPtr& session : m_slots) {
        if (BelongsTo(session, userId) && session->m_state == SessionState::Running)
            sessions.push_back(session);
    }
    return sessions;
}

bool SessionTable::Stop(int32_t handle) {
    SessionPtr session;
    bool closedElsewhere = false;
    {
        const std::lock_guard lock(m_mutex);
        session = RetiredAt(handle);
        closedElsewhere = session != nullptr;
        if (!closedElsewhere) session = CheckSessionIndex(handle, Caller::Application);
        if (!session) return false;
        if (!closedElsewhere) Retire(*session);
    }
    if (closedElsewhere) {
        // The other closer sees to the end; this one only waits for the callbacks, and fails without an
        // error of its own.
        session->m_gate.Drain();
        return FailWithoutNewError(NoNewError::HandleBeingClosed);
    }
    Complete(session);
    return true;
}

void SessionTable::Close(const SessionPtr& session) {
    {
        const std::lock_guard lock(m_mutex);
        if (IsRetired(session->m_state)) return;
        Retire(*session);
    }
    const LastErrorKeeper keeper;
    Complete(session);
}

void SessionTable::ForceCloseUserSessions(int32_t userId) {
    std::vector<SessionPtr> sessions;
    {
        // All are told to stop before any is waited for.
        const std::lock_guard lock(m_mutex);
        if (m_occupied == 0) return;
        sessions.reserve(m_occupied);
        for (const SessionPtr& session : m_slots) {
            if (!BelongsTo(session, userId)) continue;
            sessions.push_back(session);
            if (!session->m_gate.HoldsThisThread()) session->m_stop.Set();
            if (IsRetired(session->m_state)) continue;
            Retire(*session, SessionState::Withdrawn);
            LogDebug("force close [%s][type:%u] link[%u] of user[%d]", m_name,
                     static_cast<unsigned>(m_module), static_cast<unsigned>(session->m_handle), userId);
        }
    }
    for (const SessionPtr& session : sessions)
        Complete(session);
}

void SessionTable::Retire(CBaseSession& session, SessionState ifStarting) {
    session.m_gate.Close();
    if (session.m_state == SessionState::Starting) {
        Become(session, ifStarting);
        // Interrupts the start, as a logout does, unless this is its own callback beneath it: such a start
        // has still started. EndStart does the rest.
        if (!session.m_gate.HoldsThisThread()) session.m_stop.Set();
        return;
    }
    Become(session, SessionState::Retiring);
    session.m_stop.Set();
    --m_useCount;
}

void SessionTable::Become(CBaseSession& session, SessionState state) {
    assert(MayBecome(session.m_state, state));
    session.m_state = state;
}

// Sees a retired session to its end, as far as the calling thread may wait.
void SessionTable::Complete(const SessionPtr& session) {
    if (CanJoinThreads()) {
        FinishAndWait(*session);
        return;
    }
    FinishLater(session);
    session->m_gate.Drain();
}

// Should no thread be had, the session stays retired until a logout or the clean-up finishes it.
void SessionTable::FinishLater(const SessionPtr& session) {
    CloseLater([this, session] { Finish(*session); });
}

void SessionTable::FinishAndWait(CBaseSession& session) {
    std::unique_lock lock(m_mutex);
    if (session.m_driver == std::this_thread::get_id()) return;  // called from its own Start or SessionStop
    if (!AwaitDriver(lock, session, [&] { return !IsStarting(session.m_state); })) {
        lock.unlock();
        // Its start waits for this thread: the finish is left to a closer, as for a callback.
        FinishLater(session.shared_from_this());
        session.m_gate.Drain();
        return;
    }
    lock.unlock();
    Finish(session);
    lock.lock();
    // A lingering session waits for a thread that may be waiting for this one.
    AwaitDriver(lock, session, [&] {
        return m_slots[session.m_handle].get() != &session || session.m_state == SessionState::Lingering;
    });
}

// Waits, through the wait-for chain, for what the session's driver brings about. False at once when the
// driver waits for the calling thread.
bool SessionTable::AwaitDriver(std::unique_lock<std::mutex>& lock, CBaseSession& session,
                               const std::function<bool()>& done) {
    while (!done()) {
        const ScopedWait wait(session.m_driving);
        if (!wait) return false;
        m_changed.wait(lock);
    }
    return true;
}

void SessionTable::Drive(CBaseSession& session) {
    session.m_driver = std::this_thread::get_id();
    const std::lock_guard lock(WaitChain::Lock());
    session.m_driving.waitsFor = &WaitChain::ThisThread();
}

void SessionTable::Release(CBaseSession& session) {
    session.m_driver = {};
    {
        const std::lock_guard lock(WaitChain::Lock());
        session.m_driving.waitsFor = nullptr;
    }
    m_changed.notify_all();
}

// Does nothing while the session starts, or when another thread got there first. A lingering one is
// taken up again, since its closer may never have run.
void SessionTable::Finish(CBaseSession& session) {
    bool alreadyStopped = false;
    {
        const std::lock_guard lock(m_mutex);
        if (session.m_state != SessionState::Retiring && session.m_state != SessionState::Lingering) return;
        alreadyStopped = session.m_state == SessionState::Lingering;
        Become(session, SessionState::Finishing);
        Drive(session);
    }
    if (!alreadyStopped) RunGuarded([&] { session.SessionStop(); });
    const bool joined = session.JoinWorkers();
    const bool drained = session.m_gate.Drain();

    {
        const std::lock_guard lock(m_mutex);
        if (joined && drained) {
            DestroySessionByIndex(session.m_handle);
            return Release(session);
        }
        // A worker or a callback waits for this thread: the slot, and the session with it, outlive them.
        Become(session, SessionState::Lingering);
        Release(session);
    }
    CloseLater([this, keep = session.shared_from_this()] { Finish(*keep); });
}

// The caller still holds the session, so its destructor does not run under the lock.
void SessionTable::DestroySessionByIndex(int32_t handle) {
    LogDebug("BaseEngine[%s / %d / %d / %" PRId64 "]::DestroySessionByIndex[%d] instance[%p]", m_name,
             m_capacity, m_occupied, m_useCount, handle, static_cast<void*>(m_slots[handle].get()));
    m_slots[handle].reset();
    --m_occupied;
    m_changed.notify_all();
}

}  // namespace quorvex
